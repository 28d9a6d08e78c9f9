// Clicking a tab moves the keyboard focus to the entry field of the page now shown.
#pragma once

#include "form_interface.h"

#include <vector>

namespace steel {

// One page a tab click tests for, in the order tested, and the field it then focuses.
struct TabStep {
    ControlName tabControl;
    int page;
    ControlName field;
};

std::vector<TabStep> tabNavigationSteps();

} // namespace steel
