#include "bindings.h"

#include <vector>

namespace steel {
namespace {

std::vector<Binding> joinFamilies() {
    std::vector<Binding> all;
    for (const auto family :
         {plateBindings(), barTubeBindings(), sectionBindings(), hBeamCalcBindings(),
          toolBindings(), quoteBindings(), sectionSearchBindings(), tabBindings(), windowBindings(),
          materialBindings()}) {
        all.insert(all.end(), family.begin(), family.end());
    }
    return all;
}

} // namespace

std::span<const Binding> allBindings() {
    static const std::vector<Binding> all = joinFamilies();
    return all;
}

const Binding* findBinding(ControlName control, Event event) {
    for (const Binding& row : allBindings()) {
        if (row.event == event && row.control == control) {
            return &row;
        }
    }
    return nullptr;
}

Handler findHandler(ControlName control, Event event) {
    const Binding* row = findBinding(control, event);
    return row != nullptr ? row->handler : nullptr;
}

bool isBound(ControlName control, Event event) {
    return findBinding(control, event) != nullptr;
}

void dispatch(FormInterface& form, ControlName control, Event event) {
    if (const Binding* row = findBinding(control, event)) {
        row->handler(form, *row);
    }
}

} // namespace steel
