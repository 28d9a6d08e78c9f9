/*
 * Builds each page's focus cycle once from the page table, skipping pages without fields, and
 * answers lookups by scanning the cycles in order. entryFieldOfPage descends from a page through
 * the tab controls lying on it until it reaches a page that has a cycle.
 */
#include "focus_cycles.h"

#include "controls.h"
#include "form_definition.h"
#include "page_table.h"

#include <vector>

namespace steel {
namespace {

using namespace control;

// The tab control lying on the page, if any.
const ControlDef* nestedTabControl(PageRef page) {
    for (const ControlDef& control : controlDefinitions()) {
        // Returns the first such tab control in definition order.
        if (control.kind == ControlKind::TabControl && control.parent == page.tabControl &&
            control.page == page.page) {
            return &control;
        }
    }
    return nullptr;
}

} // namespace

std::span<const FocusCycle> focusCycles() {
    // A function-local static, built on the first call and kept for the program's life.
    static const std::vector<FocusCycle> cycles = [] {
        std::vector<FocusCycle> pages;
        for (const PageEntry& entry : pageTable()) {
            if (!entry.fields.empty()) {
                pages.push_back(
                    {entry.fields, entry.page.tabControl, entry.page.page, entry.entry});
            }
        }
        return pages;
    }();
    return cycles;
}

const FocusCycle* focusCycleContaining(std::string_view name) {
    for (const FocusCycle& cycle : focusCycles()) {
        // When a name lies in several cycles, the first cycle found wins.
        for (std::string_view field : cycle.fields) {
            if (field == name) {
                return &cycle;
            }
        }
    }
    return nullptr;
}

const FocusCycle* focusCycleOfPage(PageRef page) {
    for (const FocusCycle& cycle : focusCycles()) {
        // A negative page never matches, so the empty PageRef finds no cycle.
        if (cycle.tabControl == page.tabControl && cycle.page == page.page && page.page >= 0) {
            return &cycle;
        }
    }
    return nullptr;
}

std::string_view entryFieldOfPage(PageRef page) {
    // Tab controls nest one level deep; the bound keeps a faulty table from looping.
    for (int depth = 0; depth < 8; ++depth) {
        if (const FocusCycle* cycle = focusCycleOfPage(page)) {
            return cycle->entryField();
        }
        const ControlDef* nested = nestedTabControl(page);
        if (nested == nullptr) {
            return {};
        }
        // Descends to the first page (index 0) of the nested tab control.
        page = {nested->name, 0};
    }
    return {};
}

} // namespace steel
