// The user's actions on the headless form, as the window's widgets perform them, and what the
// user then sees.
#include "tests/support/headless_form.h"

#include "number/text_units.h"
#include "pages/controls.h"
#include "sections/section_tables.h"

#include <algorithm>

namespace steel {

// --- the user's actions ---

void HeadlessForm::show() {
    // Visibility is set before the event model hears of the shown window, so the handlers it runs
    // already see isVisible true.
    setVisible(true);
    events_.windowShown(*this);
}

// Works on byte offsets in either order of anchor and caret: anchor 5, caret 2 and text "ab"
// replace bytes 2..5 and leave the caret at 4 with no selection.
void HeadlessForm::replaceSelection(EditState& box, std::string_view text) {
    const std::size_t from = std::min(box.anchor, box.caret);
    const std::size_t to = std::max(box.anchor, box.caret);
    box.text.replace(from, to - from, text);
    box.anchor = box.caret = from + text.size();
}

void HeadlessForm::typeText(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        // nextCharacter gives the byte after the UTF-8 character starting at at, so a multi-byte
        // character is inserted whole with a single TextChanged.
        const std::size_t next = nextCharacter(text, at);
        // Handlers run between keys and may move the focus: each key goes to the focus of
        // its moment.
        if (EditState* box = focusedEditable()) {
            replaceSelection(*box, text.substr(at, next - at));
            raise(focus_, Event::TextChanged);
        }
        at = next;
    }
}

void HeadlessForm::paste(std::string_view text) {
    EditState* box = focusedEditable();
    // An empty paste changes nothing and raises nothing, even over a selection.
    if (box == nullptr || text.empty()) {
        return;
    }
    replaceSelection(*box, text);
    raise(focus_, Event::TextChanged);
}

void HeadlessForm::pressBackspace() {
    EditState* box = focusedEditable();
    if (box == nullptr) {
        return;
    }
    // With no selection, the anchor is moved back over one whole UTF-8 character so
    // replaceSelection deletes it; with a selection, only the selection is deleted.
    if (box->anchor == box->caret) {
        if (box->caret == 0) {
            return; // nothing before the caret: no change, no event
        }
        box->anchor = previousCharacter(box->text, box->caret);
    }
    replaceSelection(*box, {});
    raise(focus_, Event::TextChanged);
}

void HeadlessForm::clickField(ControlName box) {
    // A name that is not an edit box does nothing, not even move the focus.
    if (editBox(box) == nullptr) {
        return;
    }
    setFocus(box);
    // The click itself comes after the focus handler: it drops the handler's selection.
    if (EditState* state = editBox(box)) {
        state->anchor = state->caret = state->text.size();
    }
}

void HeadlessForm::clickRow(ControlName table, int row) {
    const auto found = selectedRows_.find(table);
    if (found == selectedRows_.end()) {
        return;
    }
    setFocus(table);
    // A row outside the table, such as -1 or rowCount, clears the selection, yet RowClicked is
    // still raised, as for a click on the empty part. The focus moves first.
    found->second = row >= 0 && row < rowCount(table) ? row : -1;
    raise(table, Event::RowClicked);
}

// Callers pass a seeded choice name, since found is dereferenced unchecked. The previous index
// goes to the event model, which raises Chosen only where it changed.
void HeadlessForm::changeChoice(ControlName choice, int index) {
    const auto found = choices_.find(choice);
    const int before = found->second.chosen;
    found->second.chosen = index;
    events_.userChose(*this, choice, before);
}

void HeadlessForm::chooseItem(ControlName choice, int index) {
    const auto found = choices_.find(choice);
    // A negative index or one past the items does nothing at all, not even take the focus.
    if (found == choices_.end() || index < 0 || std::size_t(index) >= found->second.items.size()) {
        return;
    }
    setFocus(choice);
    changeChoice(choice, index);
}

void HeadlessForm::pressArrow(ControlName table, int step) {
    if (const auto choice = choices_.find(table); choice != choices_.end()) {
        // Counting in long long keeps chosen + step from overflowing int. With 3 items, chosen -1
        // and step 1 clamp to 0, and step 10 from 0 clamps to 2; no focus change.
        const auto items = static_cast<long long>(choice->second.items.size());
        if (items > 0) {
            const long long moved = static_cast<long long>(choice->second.chosen) + step;
            changeChoice(table, static_cast<int>(std::clamp(moved, 0LL, items - 1)));
        }
        return;
    }
    const auto found = selectedRows_.find(table);
    const int rows = rowCount(table);
    if (found == selectedRows_.end() || rows == 0) {
        return;
    }
    int& selected = found->second;
    const int before = selected;
    // From no selection, any step picks the first row whatever its sign; otherwise the move is
    // clamped, so row 4 of 5 with step 3 stays at 4 and raises nothing.
    if (selected < 0) {
        selected = 0;
    } else {
        const long long moved = static_cast<long long>(selected) + step;
        selected = static_cast<int>(std::clamp<long long>(moved, 0, rows - 1));
    }
    // A list of provided rows tells page logic of a row the keys chose, as a click does.
    const ControlDef* list = findControl(table);
    // Only lists whose definition marks rows as Provided get RowClicked, and only when the row
    // really moved.
    if (list != nullptr && list->rows == ListRows::Provided && selected != before) {
        raise(table, Event::RowClicked);
    }
}

void HeadlessForm::clickTab(ControlName tabControl, int page) {
    const auto found = currentTabs_.find(tabControl);
    // page is checked against the definition's pages, and out of range does nothing; a click on
    // the current page still raises TabClicked.
    if (found == currentTabs_.end() || page < 0 ||
        page >= static_cast<int>(tabPagesOf(tabControl).size())) {
        return;
    }
    found->second = page;
    raise(tabControl, Event::TabClicked);
}

void HeadlessForm::pressPageKey(testing::KeyName key) {
    // Ctrl+Tab and Ctrl+PageDown go forward; every other key goes back.
    const bool next = key == testing::kCtrlTab || key == testing::kCtrlPageDown;
    const PageRef choice = pageKeyChoice(*this, focus_, next ? PageKey::Next : PageKey::Previous);
    // An empty tab control in the result means there is no page to move to; otherwise it acts as a
    // click, with the same range check.
    if (!choice.tabControl.empty()) {
        clickTab(choice.tabControl, choice.page);
    }
}

void HeadlessForm::pressTab() {
    pressFocusKey(FocusKey::Tab);
}

void HeadlessForm::pressShiftTab() {
    pressFocusKey(FocusKey::ShiftTab);
}

void HeadlessForm::pressEnter() {
    pressFocusKey(FocusKey::Enter);
}

void HeadlessForm::pressCtrl(char letter) {
    events_.pressButtonKey(*this, letter);
}

void HeadlessForm::clickControl(ControlName control) {
    // Disabled controls and names absent from the definition ignore clicks; pressControl below
    // checks only the definition.
    if (findControl(control) != nullptr && isEnabled(control)) {
        raise(control, Event::Clicked);
    }
}

void HeadlessForm::pressControl(ControlName control) {
    if (findControl(control) != nullptr) {
        raise(control, Event::LeftPressed);
    }
}

void HeadlessForm::clickCheckBox(ControlName checkBox) {
    const auto found = checked_.find(checkBox);
    if (found == checked_.end()) {
        return;
    }
    // LeftPressed runs before the toggle, so its handlers still see the old check state.
    raise(checkBox, Event::LeftPressed);
    found->second = !found->second;
}

// No definition check here, so the window's surface name kMainWindow works as well.
void HeadlessForm::moveMouse(ControlName over) {
    raise(over, Event::MouseMoved);
}

void HeadlessForm::trayClick() {
    raise(kMainWindow, Event::TrayClicked);
}

// A double click delivers click, double click and click in that order, so single-click handlers
// run twice.
void HeadlessForm::trayDoubleClick() {
    raise(kMainWindow, Event::TrayClicked);
    raise(kMainWindow, Event::TrayDoubleClicked);
    raise(kMainWindow, Event::TrayClicked);
}

void HeadlessForm::trayRightClick() {
    raise(kMainWindow, Event::TrayContextMenu);
}

void HeadlessForm::chooseMenu(ControlName item) {
    raise(item, Event::MenuChosen);
}

// The frame's buttons exist only on a shown window. Minimising and maximising move the
// window, so the state is in place when the moved event arrives.
void HeadlessForm::changeWindowState(int state) {
    // On a hidden window nothing changes and no event is raised.
    if (!visible_) {
        return;
    }
    windowState_ = state;
    events_.userMovedWindow(*this);
}

void HeadlessForm::minimise() {
    changeWindowState(kStateMinimised);
}

void HeadlessForm::maximise() {
    changeWindowState(kStateMaximised);
}

void HeadlessForm::moveWindow() {
    // Passing the current state makes this a move alone.
    changeWindowState(windowState_);
}

// --- what the user sees ---

std::string HeadlessForm::focusedControl() const {
    return focus_;
}

std::uint32_t HeadlessForm::textColour(ControlName label) const {
    const auto found = labelColours_.find(label);
    return found == labelColours_.end() ? kNoColour : found->second;
}

bool HeadlessForm::alwaysOnTop() const {
    return onTop_;
}

bool HeadlessForm::isChecked(ControlName checkBox) const {
    const auto found = checked_.find(checkBox);
    return found != checked_.end() && found->second;
}

TextSelection HeadlessForm::selection(ControlName box) const {
    const EditState* state = editBox(box);
    if (state == nullptr) {
        return {};
    }
    // Stored byte offsets are converted back into the text units the selection is reported in.
    return selectionInUnits(state->text, state->anchor, state->caret);
}

int HeadlessForm::caretPosition(ControlName box) const {
    const EditState* state = editBox(box);
    // The caret is counted as units before it; 0 for an unknown box.
    return state != nullptr ? unitsBefore(state->text, state->caret) : 0;
}

int HeadlessForm::rowCount(ControlName table) const {
    // Same order as itemText: the quote book, then provided rows, then the section table, else 0.
    if (table == control::quotePage::list) {
        return static_cast<int>(quoteBook_.list().size());
    }
    if (const auto provided = providedRows_.find(table); provided != providedRows_.end()) {
        return provided->second.rowCount();
    }
    const SectionTable* data = sectionTableOf(table);
    return data != nullptr ? data->rowCount() : 0;
}

bool HeadlessForm::isOnCurrentPage(ControlName control) const {
    // The lambda lets the page test read current tabs from this form's own state.
    return findControl(control) != nullptr &&
           liesOnShownPages(control, [this](ControlName tabs) { return currentTab(tabs); });
}

} // namespace steel
