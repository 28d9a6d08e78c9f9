#include "event_model.h"

#include "number/text_units.h"

#include <algorithm>
#include <utility>

namespace steel {

bool takesFocus(ControlKind kind) {
    return kind == ControlKind::EditBox || kind == ControlKind::ListView;
}

bool takesFocus(ControlName control) {
    const ControlDef* definition = findControl(control);
    return definition != nullptr && takesFocus(definition->kind);
}

ControlName focusTarget(ControlName focused, FocusKey key) {
    const int direction = key == FocusKey::ShiftTab ? -1 : +1;
    if (const FocusCycle* cycle = focusCycleContaining(focused)) {
        const auto fields = cycle->fields;
        const auto count = static_cast<std::ptrdiff_t>(fields.size());
        const auto at = std::find(fields.begin(), fields.end(), focused) - fields.begin();
        return fields[static_cast<std::size_t>((at + direction + count) % count)];
    }
    const FocusCycle* cycle = focused.empty() ? nullptr : focusCycleOfPage(pageOf(focused));
    if (cycle == nullptr || cycle->fields.empty()) {
        return {};
    }
    return direction > 0 ? cycle->fields.front() : cycle->fields.back();
}

ByteRange selectedBytes(std::string_view text, int start, int length) {
    const long long from = std::max(start, 0);
    const long long to = from + std::max(length, 0);
    const std::size_t begin = byteOffsetOfUnits(text, from, InsideCharacter::Before);
    return {begin, std::max(begin, byteOffsetOfUnits(text, to, InsideCharacter::After))};
}

TextSelection selectionInUnits(std::string_view text, std::size_t anchor, std::size_t caret) {
    const int start = unitsBefore(text, std::min(anchor, caret));
    return {start, unitsBefore(text, std::max(anchor, caret)) - start};
}

EventModel::EventModel(EventRoute route) : route_(std::move(route)) {
    if (!route_) {
        route_ = [](FormInterface& form, ControlName control, Event event) {
            dispatch(form, control, event);
        };
    }
}

void EventModel::raise(FormInterface& form, ControlName control, Event event) {
    if (ended_ || nesting_ >= kMaxNesting) {
        return;
    }
    ++nesting_;
    deepest_ = std::max(deepest_, nesting_);
    route_(form, control, event);
    --nesting_;
}

void EventModel::userMovedFocus(FormInterface& form, ControlName control) {
    if (focusQuiet_ == 0) {
        raise(form, control, Event::FocusGained);
    }
}

void EventModel::userMovedWindow(FormInterface& form) {
    if (windowQuiet_ == 0) {
        raise(form, kMainWindow, Event::WindowMoved);
    }
}

void EventModel::pressFocusKey(FormInterface& form, ControlName focused, FocusKey key) {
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
    if (form.isEnabled(button->name)) {
        raise(form, button->name, Event::Clicked);
    }
    return true;
}

void EventModel::windowShown(FormInterface& form) {
    form.setFocus(kFirstFocus);
}

} // namespace steel
