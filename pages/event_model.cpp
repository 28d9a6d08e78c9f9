/*
 * Implements where the keyboard focus and page keys go, how selections convert between text units
 * and bytes, and how EventModel gates events before they reach page logic. The free functions work
 * on the focus cycles and page references of the form definition. EventModel::raise sends every
 * event through one route: it clears the status note before an outermost user action, counts
 * nesting, and refuses events once the program has ended. The user* methods drop quiet or
 * unchanged reports before raising. pressFocusKey and windowShown only move the focus through the
 * form and raise nothing themselves.
 */
#include "event_model.h"

#include "number/text_units.h"

#include <algorithm>
#include <utility>

namespace steel {

bool takesFocus(ControlKind kind) {
    return kind == ControlKind::EditBox || kind == ControlKind::ListView ||
           kind == ControlKind::Choice;
}

bool takesFocus(ControlName control) {
    // An unknown name gives nullptr here, and so false.
    const ControlDef* definition = findControl(control);
    return definition != nullptr && takesFocus(definition->kind);
}

ControlName focusTarget(ControlName focused, FocusKey key) {
    // Every key but ShiftTab steps forward, so Enter behaves as Tab.
    const int direction = key == FocusKey::ShiftTab ? -1 : +1;
    if (const FocusCycle* cycle = focusCycleContaining(focused)) {
        const auto fields = cycle->fields;
        const auto count = static_cast<std::ptrdiff_t>(fields.size());
        // The control is known to lie in this cycle, so the index is always within the fields.
        const auto at = std::find(fields.begin(), fields.end(), focused) - fields.begin();
        // Adding count keeps the left side non-negative before %. For example, with 5 fields, at 0
        // and Shift+Tab, (0 - 1 + 5) % 5 = 4, which wraps round to the last field.
        return fields[static_cast<std::size_t>((at + direction + count) % count)];
    }
    // An unknown control's pageOf has page -1, which focusCycleOfPage never matches, so the result
    // is empty.
    const FocusCycle* cycle = focused.empty() ? nullptr : focusCycleOfPage(pageOf(focused));
    if (cycle == nullptr || cycle->fields.empty()) {
        return {};
    }
    // Entering from the nearer end: forward takes the first field, backward takes the last.
    return direction > 0 ? cycle->fields.front() : cycle->fields.back();
}

namespace {

// Whether the event is an action of the user's on a control, after which the strip's note of
// the previous action no longer holds. Moving the pointer, the window or using the tray are not.
bool endsStatus(Event event) {
    switch (event) {
    case Event::FocusGained:
    case Event::TextChanged:
    case Event::RowClicked:
    case Event::TabClicked:
    case Event::Clicked:
    case Event::LeftPressed:
    case Event::Chosen:
        return true;
    default:
        return false;
    }
}

// The tab control shown on the page the tab control shows, if any.
ControlName tabControlOnShownPage(const FormInterface& form, ControlName tabs) {
    // Returns the first match in definition order.
    for (const ControlDef& control : controlDefinitions()) {
        const PageRef at = pageOf(control.name);
        if (control.kind == ControlKind::TabControl && at.tabControl == tabs &&
            at.page == form.currentTab(tabs)) {
            return control.name;
        }
    }
    return {};
}

// The tab control a page key changes: the one whose page holds the focus when that page is
// shown, else the innermost one shown.
ControlName tabControlForPageKey(const FormInterface& form, ControlName focused) {
    // Gives liesOnShownPages the page each tab control currently shows.
    const auto shownPage = [&form](ControlName tabs) { return form.currentTab(tabs); };
    const ControlName holding = focused.empty() ? ControlName{} : pageOf(focused).tabControl;
    if (!holding.empty() && liesOnShownPages(focused, shownPage)) {
        return holding;
    }
    // Descends from the main tabs through each tab control lying on the page its parent shows. For
    // example, main tabs showing page 0 leads to plateTabs, and the walk stops where the shown
    // page holds no further tab control.
    ControlName innermost = control::mainTabs;
    for (ControlName inner = tabControlOnShownPage(form, innermost); !inner.empty();
         inner = tabControlOnShownPage(form, inner)) {
        innermost = inner;
    }
    return innermost;
}

} // namespace

PageRef pageKeyChoice(const FormInterface& form, ControlName focused, PageKey key) {
    const ControlName tabs = tabControlForPageKey(form, focused);
    const auto count = static_cast<int>(tabPagesOf(tabs).size());
    // No pages, or no tab control, gives an empty PageRef (page -1).
    if (tabs.empty() || count == 0) {
        return {};
    }
    // Previous is count - 1 steps forward, which keeps % non-negative. For example, with 4 pages
    // and page 0 shown: (0 + 3) % 4 = 3.
    const int step = key == PageKey::Next ? 1 : count - 1;
    // The clamp treats an out-of-range current page, such as -1, as the nearest valid one before
    // stepping.
    return {tabs, (std::clamp(form.currentTab(tabs), 0, count - 1) + step) % count};
}

ByteRange selectedBytes(std::string_view text, int start, int length) {
    // long long keeps from + length from overflowing when both are near INT_MAX.
    const long long from = std::max(start, 0);
    const long long to = from + std::max(length, 0);
    // A start cut inside a two-unit character moves before it and an end moves after it, so the
    // cut character counts as selected.
    const std::size_t begin = byteOffsetOfUnits(text, from, InsideCharacter::Before);
    // The max keeps end at or after begin.
    return {begin, std::max(begin, byteOffsetOfUnits(text, to, InsideCharacter::After))};
}

TextSelection selectionInUnits(std::string_view text, std::size_t anchor, std::size_t caret) {
    // Uses the smaller offset for the start and the difference for the length, so anchor and caret
    // order does not matter.
    const int start = unitsBefore(text, std::min(anchor, caret));
    return {start, unitsBefore(text, std::max(anchor, caret)) - start};
}

EventModel::EventModel(EventRoute route) : route_(std::move(route)) {
    // An empty std::function falls back to dispatch.
    if (!route_) {
        route_ = [](FormInterface& form, ControlName control, Event event) {
            dispatch(form, control, event);
        };
    }
}

void EventModel::raise(FormInterface& form, ControlName control, Event event) {
    // Events are dropped silently after endProgram or at 64 nested handlers.
    if (ended_ || nesting_ >= kMaxNesting) {
        return;
    }
    // Only the outermost event clears the note, so nested events do not wipe a note a handler has
    // just shown.
    if (nesting_ == 0 && endsStatus(event)) {
        showStatus(form, {}); // the note spoke of the action before this one
    }
    ++nesting_;
    // Records the maximum depth reached, which deepestNesting reports.
    deepest_ = std::max(deepest_, nesting_);
    route_(form, control, event);
    --nesting_;
}

void EventModel::userMovedFocus(FormInterface& form, ControlName control) {
    // focusQuiet_ stays non-zero while any Quiet guard on it lives, such as the one inside
    // setFocus.
    if (focusQuiet_ == 0) {
        raise(form, control, Event::FocusGained);
    }
}

void EventModel::userChose(FormInterface& form, ControlName choice, int before) {
    // An unchanged choice raises nothing.
    if (form.chosenItem(choice) != before) {
        raise(form, choice, Event::Chosen);
    }
}

void EventModel::userMovedWindow(FormInterface& form) {
    if (windowQuiet_ == 0) {
        raise(form, kMainWindow, Event::WindowMoved);
    }
}

void EventModel::pressFocusKey(FormInterface& form, ControlName focused, FocusKey key) {
    // Only moves the focus through the form; any handler comes from the form's own report of the
    // move.
    const ControlName target = focusTarget(focused, key);
    if (!target.empty()) {
        form.setFocus(target);
    }
}

bool EventModel::pressButtonKey(FormInterface& form, char letter) {
    const ControlDef* button = findControlWithKey(letter);
    if (button == nullptr) {
        return false;
    }
    // A disabled button still consumes the key (true is returned), but no click is raised.
    if (form.isEnabled(button->name)) {
        raise(form, button->name, Event::Clicked);
    }
    return true;
}

void EventModel::windowShown(FormInterface& form) {
    form.setFocus(kFirstFocus);
}

} // namespace steel
