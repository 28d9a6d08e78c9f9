#include "bindings.h"

#include <array>

namespace steel {

Handler findHandler(ControlName control, Event event) {
    const std::array families{plateBindings(),     barTubeBindings(), sectionBindings(),
                              hBeamCalcBindings(), toolBindings(),    tabBindings(),
                              windowBindings()};
    for (const auto& family : families) {
        for (const Binding& row : family) {
            if (row.event == event && row.control == control) {
                return row.handler;
            }
        }
    }
    return nullptr;
}

void dispatch(FormInterface& form, ControlName control, Event event) {
    if (Handler handler = findHandler(control, event)) {
        handler(form);
    }
}

} // namespace steel
