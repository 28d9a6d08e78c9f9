#include "focus_cycles.h"

#include "controls.h"
#include "form_definition.h"

#include <array>

namespace steel {
namespace {

using namespace control;

constexpr std::array kChequerPlateFields{chequer::table, chequer::area};
constexpr std::array kIBeamFields{iBeam::table, iBeam::length};
constexpr std::array kEqualAngleFields{equalAngle::table, equalAngle::length};
constexpr std::array kUnequalAngleFields{unequalAngle::table, unequalAngle::length};
constexpr std::array kChannelFields{channel::table, channel::length};
constexpr std::array kHBeamTableFields{hBeamTable::table, hBeamTable::length};
constexpr std::array kWeldedPipeFields{weldedPipe::table, weldedPipe::length};
constexpr std::array kRailFields{rail::table, rail::length};
constexpr std::array kCSectionFields{cSection::table, cSection::length};
constexpr std::array kCapitalsFields{capitals::amount, capitals::inCapitals};
constexpr std::array kQuoteFields{quotePage::list, quotePage::count, quotePage::price,
                                  quotePage::priceForAll};
constexpr std::array kSectionSearchFields{sectionSearch::query, sectionSearch::results,
                                          sectionSearch::properties, sectionSearch::length};

// Pages with a section table enter at the length; "计算法" at the height, its last field.
constexpr FocusCycle kFocusCycles[] = {
    {plate::inputs, plateTabs, 0},          {kChequerPlateFields, plateTabs, 1, 1},
    {kIBeamFields, mainTabs, 1, 1},         {kEqualAngleFields, angleTabs, 0, 1},
    {kUnequalAngleFields, angleTabs, 1, 1}, {kChannelFields, mainTabs, 3, 1},
    {kHBeamTableFields, hBeamTabs, 0, 1},   {hBeam::inputs, hBeamTabs, 1, hBeam::inputs.size() - 1},
    {rectTube::inputs, mainTabs, 5},        {roundPipe::inputs, mainTabs, 6},
    {kWeldedPipeFields, mainTabs, 7, 1},    {roundBar::inputs, mainTabs, 8},
    {flatBar::inputs, mainTabs, 9},         {kRailFields, mainTabs, 10, 1},
    {kCSectionFields, mainTabs, 11, 1},     {weighing::inputs, toolTabs, 0},
    {kCapitalsFields, toolTabs, 1},         {kQuoteFields, toolTabs, 2, 1},
    {kSectionSearchFields, toolTabs, 3},
};

// The tab control lying on the page, if any.
const ControlDef* nestedTabControl(PageRef page) {
    for (const ControlDef& control : controlDefinitions()) {
        if (control.kind == ControlKind::TabControl && control.parent == page.tabControl &&
            control.page == page.page) {
            return &control;
        }
    }
    return nullptr;
}

} // namespace

std::span<const FocusCycle> focusCycles() {
    return kFocusCycles;
}

const FocusCycle* focusCycleContaining(std::string_view name) {
    for (const FocusCycle& cycle : focusCycles()) {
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
        page = {nested->name, 0};
    }
    return {};
}

} // namespace steel
