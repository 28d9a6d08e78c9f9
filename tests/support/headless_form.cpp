/*
 * Implements the windowless form's side of FormInterface. The constructor walks every control
 * definition once and seeds per-kind maps: edit texts, list selections, current tabs, label
 * colours, check marks and choices. The interface methods then read and write those maps instead
 * of widgets. Writes that a window would report, such as writeText, raise their event through the
 * EventModel held in events_. Names never seeded give neutral answers (empty text, -1, nullptr),
 * and platform requests such as exports, started programs and the exit code are recorded for tests
 * to inspect.
 */
#include "tests/support/headless_form.h"

#include "pages/controls.h"
#include "quote/quote_texts.h"
#include "sections/section_tables.h"

#include <utility>

namespace steel {

// Delegates with a default-constructed route, the one that sends each event through the program's
// bindings.
HeadlessForm::HeadlessForm() : HeadlessForm(EventRoute{}) {}

HeadlessForm::HeadlessForm(EventRoute route) : events_(std::move(route)) {
    // Only the kinds listed get state; any other kind falls to default and has no entry, so
    // lookups on it return the not-found values below.
    for (const ControlDef& control : controlDefinitions()) {
        const std::string name(control.name);
        switch (control.kind) {
        case ControlKind::EditBox: {
            EditState& box = edits_[name];
            box.text = std::string(control.text);
            // A new box starts with an empty selection at the end of its text, where a click
            // leaves the caret; for an initial text "12", anchor = caret = 2.
            box.anchor = box.caret = box.text.size();
            // Read-only comes from the resolved style, so focusedEditable refuses keys for this
            // box while writeText can still set its text.
            box.readOnly = effectiveStyle(control).readOnly;
            break;
        }
        case ControlKind::ListView:
            // -1 means no row is selected; currentItem hands it back unchanged.
            selectedRows_[name] = -1;
            break;
        case ControlKind::TabControl:
            currentTabs_[name] = 0;
            break;
        case ControlKind::Label:
            labelColours_[name] = effectiveStyle(control).colour;
            break;
        case ControlKind::CheckBox:
            checked_[name] = false;
            break;
        case ControlKind::Choice:
            // An empty item list with chosen -1 until showChoices fills it.
            choices_[name] = {};
            break;
        default:
            break;
        }
    }
}

// Returns a pointer into edits_, or nullptr for a name not seeded as an edit box; the const
// overload below does the same for read-only callers.
HeadlessForm::EditState* HeadlessForm::editBox(ControlName box) {
    const auto found = edits_.find(box);
    return found == edits_.end() ? nullptr : &found->second;
}

const HeadlessForm::EditState* HeadlessForm::editBox(ControlName box) const {
    const auto found = edits_.find(box);
    return found == edits_.end() ? nullptr : &found->second;
}

// The focus may be on a list, a tab control or nothing, and only a writable edit box qualifies;
// this is how typing, pasting and backspace skip read-only outputs.
HeadlessForm::EditState* HeadlessForm::focusedEditable() {
    EditState* box = editBox(focus_);
    return box != nullptr && !box->readOnly ? box : nullptr;
}

// --- FormInterface ---

std::string HeadlessForm::readText(ControlName box) const {
    const EditState* state = editBox(box);
    return state != nullptr ? state->text : std::string();
}

// Replaces the whole text, puts the caret at its end, then raises TextChanged; a name that is not
// an edit box is ignored, with no event.
void HeadlessForm::writeText(ControlName box, std::string_view text) {
    EditState* state = editBox(box);
    if (state == nullptr) {
        return;
    }
    state->text = std::string(text);
    state->anchor = state->caret = state->text.size();
    raise(box, Event::TextChanged);
}

bool HeadlessForm::hasFocus(ControlName control) const {
    // An empty focus_ means nothing is focused, so asking about an empty name gives false rather
    // than true.
    return !focus_.empty() && focus_ == control;
}

void HeadlessForm::setFocus(ControlName control) {
    // The change is handed to the event model as a callback, which decides when focus_ is updated
    // relative to the handlers it runs.
    events_.setFocus(*this, control, [&] { focus_ = std::string(control); });
}

void HeadlessForm::setSelection(ControlName box, int start, int length) {
    EditState* state = editBox(box);
    if (state == nullptr) {
        return;
    }
    // selectedBytes maps start and length onto byte offsets in the stored UTF-8 text; the anchor
    // takes the range's begin and the caret its end.
    const ByteRange bytes = selectedBytes(state->text, start, length);
    state->anchor = bytes.begin;
    state->caret = bytes.end;
}

int HeadlessForm::currentTab(ControlName tabControl) const {
    const auto found = currentTabs_.find(tabControl);
    // -1 for a name that is not a tab control.
    return found == currentTabs_.end() ? -1 : found->second;
}

int HeadlessForm::currentItem(ControlName table) const {
    const auto found = selectedRows_.find(table);
    return found == selectedRows_.end() ? -1 : found->second;
}

std::string HeadlessForm::itemText(ControlName table, int row, int column) const {
    // The quote list is read live from quoteBook_, so its rows follow the book without a showRows
    // call. Negative indices are rejected before the size_t cast would turn them into huge values.
    if (table == control::quotePage::list) {
        if (row < 0 || column < 0) {
            return {};
        }
        return quote::listCellText(quoteBook_.list(), std::size_t(row), std::size_t(column));
    }
    // Rows given by showRows come next and take precedence over the section table for the same
    // name; empty text when neither matches.
    if (const auto provided = providedRows_.find(table); provided != providedRows_.end()) {
        return std::string(provided->second.cell(row, column));
    }
    const SectionTable* data = sectionTableOf(table);
    return data != nullptr ? std::string(data->cell(row, column)) : std::string();
}

// The mask keeps the low 24 bits, so 0xFF123456 is stored as 0x123456.
void HeadlessForm::setTextColour(ControlName label, std::uint32_t rgb) {
    // Kept for any name, so that labels of pages defined later can be recoloured already.
    labelColours_[std::string(label)] = rgb & 0xFFFFFFu;
}

bool HeadlessForm::isVisible() const {
    return visible_;
}

void HeadlessForm::setVisible(bool visible) {
    visible_ = visible;
}

int HeadlessForm::windowState() const {
    return windowState_;
}

void HeadlessForm::setWindowState(int state) {
    // 1 is "normal, centred on the screen": a position, not a state that reads back.
    if (state >= kStateNormal && state <= kStateMaximised) {
        // A centred request is stored as normal, so windowState reads back normal; values outside
        // kStateNormal..kStateMaximised change nothing.
        windowState_ = state == kStateCentred ? kStateNormal : state;
    }
}

void HeadlessForm::setAlwaysOnTop(bool onTop) {
    onTop_ = onTop;
}

// disabled_ holds only disabled names, so isEnabled is true for any name never disabled, unknown
// names included.
void HeadlessForm::setEnabled(ControlName button, bool enabled) {
    if (enabled) {
        disabled_.erase(std::string(button));
    } else {
        disabled_.emplace(button);
    }
}

// Only the selection is adjusted. rowCount reads quoteBook_ for the quote list, so a selection
// past the new end becomes -1; names that are not lists are ignored.
void HeadlessForm::quoteRowsChanged(ControlName list, int selectedRow) {
    const auto found = selectedRows_.find(list);
    if (found != selectedRows_.end()) {
        found->second = selectedRow >= 0 && selectedRow < rowCount(list) ? selectedRow : -1;
    }
}

// Ignored for names not seeded as list views. Otherwise the rows are stored and override the
// section table for itemText and rowCount; 3 rows with selectedRow 5 leave no selection (-1).
void HeadlessForm::showRows(ControlName list, const RowTable& rows, int selectedRow) {
    const auto found = selectedRows_.find(list);
    if (found == selectedRows_.end()) {
        return;
    }
    providedRows_[std::string(list)] = rows;
    found->second = selectedRow >= 0 && selectedRow < rows.rowCount() ? selectedRow : -1;
}

void HeadlessForm::showFigure(ControlName drawing, const Figure& figure) {
    figures_[std::string(drawing)] = figure;
}

// The items are copied and no Chosen event is raised here. A chosen index outside them becomes -1,
// so 2 items with chosen 2 give -1.
void HeadlessForm::showChoices(ControlName choice, std::span<const std::string> items, int chosen) {
    const auto found = choices_.find(choice);
    if (found == choices_.end()) {
        return;
    }
    found->second.items.assign(items.begin(), items.end());
    found->second.chosen = chosen >= 0 && std::size_t(chosen) < items.size() ? chosen : -1;
}

int HeadlessForm::chosenItem(ControlName choice) const {
    const auto found = choices_.find(choice);
    return found == choices_.end() ? -1 : found->second.chosen;
}

std::vector<std::string> HeadlessForm::choicesOf(ControlName choice) const {
    const auto found = choices_.find(choice);
    return found == choices_.end() ? std::vector<std::string>{} : found->second.items;
}

const Figure& HeadlessForm::figureOf(ControlName drawing) const {
    // A function-local static gives a lasting empty object to return by reference for unknown
    // names.
    static const Figure none;
    const auto found = figures_.find(drawing);
    return found == figures_.end() ? none : found->second;
}

const RowTable& HeadlessForm::rowsOf(ControlName list) const {
    static const RowTable none;
    const auto found = providedRows_.find(list);
    return found == providedRows_.end() ? none : found->second;
}

// Every call is recorded, cancelled ones included. A cancel returns a default Exported; any other
// outcome comes back with kExportFolder followed by the suggested name.
Exported HeadlessForm::exportFile(std::string_view suggestedName, std::string_view bytes) {
    exported_.push_back({std::string(suggestedName), std::string(bytes)});
    if (exportOutcome_ == Exported::Outcome::Cancelled) {
        return {};
    }
    return {exportOutcome_, std::string(kExportFolder).append(suggestedName)};
}

bool HeadlessForm::startProgram(ExternalProgram program) {
    // Recorded even when programsInstalled_ is false, so tests see the attempt that failed.
    startedPrograms_.push_back(program);
    return programsInstalled_;
}

std::string HeadlessForm::labelText(ControlName label) const {
    // Text set by setLabelText wins over the definition's text; an unknown label gives empty text.
    if (const auto found = labelTexts_.find(label); found != labelTexts_.end()) {
        return found->second;
    }
    const ControlDef* definition = findControl(label);
    return definition != nullptr ? std::string(definition->text) : std::string();
}

std::string HeadlessForm::tabTitle(ControlName tabControl, int page) const {
    // Overrides are keyed by control name and page index together; without one, pageTitle supplies
    // the definition's title.
    const auto found = tabTitles_.find({std::string(tabControl), page});
    return found != tabTitles_.end() ? found->second : std::string(pageTitle({tabControl, page}));
}

void HeadlessForm::popupTrayMenu() {
    ++trayMenuPopups_;
}

void HeadlessForm::endProgram(int exitCode) {
    // Only the first exit code is kept, but each call still tells the event model the program is
    // ending.
    if (!exitCode_.has_value()) {
        exitCode_ = exitCode;
    }
    events_.endProgram();
}

} // namespace steel
