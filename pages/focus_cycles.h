// The fields that Tab and Enter step through on each page, and the field a click on the page's
// tab gives the focus to.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

namespace steel {

// A page of a tab control; tabControl is empty for the window itself.
struct PageRef {
    std::string_view tabControl;
    int page = -1;
};

// The fields of one page in order; the step after the last returns to the first.
struct FocusCycle {
    std::span<const std::string_view> fields;
    std::string_view tabControl{}; // the page the cycle belongs to
    int page = -1;
    std::size_t entry = 0; // index in fields of the page's entry field

    std::string_view entryField() const { return fields[entry]; }
};

std::span<const FocusCycle> focusCycles();

// The cycle holding the control, or the cycle of a page; nullptr when none.
const FocusCycle* focusCycleContaining(std::string_view name);
const FocusCycle* focusCycleOfPage(PageRef page);

// The field a click on the page's tab focuses: the entry field of the page's cycle, or, for a
// page that holds a tab control of its own, that of the nested tab control's first page.
// Empty when the page has none.
std::string_view entryFieldOfPage(PageRef page);

} // namespace steel
