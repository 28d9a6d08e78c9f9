// Each tab control tests its pages one by one; between two tests the focus goes to the plate
// thickness, which is also where it ends when no page matches. Because setFocus on the focused
// control raises nothing, only the first of those moves runs the thickness field's focus
// handler (a plate recompute) before the entry field's own. The field of each page is the
// entry field of its focus cycle; a page holding a tab control of its own always gives the
// entry field of that control's first page.
#include "tab_navigation.h"

#include "bindings.h"
#include "controls.h"
#include "focus_cycles.h"
#include "plate_pages.h"
#include "quote_page.h"
#include "section_search_page.h"

#include <array>
#include <span>

namespace steel {
namespace {

constexpr ControlName kFallback = control::plate::thickness;

struct EntryStep {
    int page;
    void (*then)(FormInterface&) = nullptr; // runs after the focus has moved
};

struct TabChain {
    ControlName tabControl;
    std::span<const EntryStep> steps; // tested in this order
};

// Opening the quote list shows its rows and totals as they are now.
void showWholeQuoteList(FormInterface& form) {
    showQuoteList(form);
}

// "板材" is no step: its tests all fail and the focus ends on the thickness, its entry field.
constexpr EntryStep kTopLevelSteps[] = {{1}, {2}, {3}, {4},  {5},  {6},
                                        {7}, {8}, {9}, {10}, {11}, {12, &showWholeQuoteList}};
constexpr EntryStep kAngleSteps[] = {{0}, {1}};
constexpr EntryStep kHBeamSteps[] = {{1}, {0}};
constexpr EntryStep kPlateSteps[] = {{0, &recomputePlate}, {1}};
constexpr EntryStep kToolSteps[] = {{0}, {1}, {2, &showWholeQuoteList}, {3, &showSectionSearch}};

constexpr std::array<TabChain, 5> kChains{{
    {control::mainTabs, kTopLevelSteps},
    {control::angleTabs, kAngleSteps},
    {control::hBeamTabs, kHBeamSteps},
    {control::plateTabs, kPlateSteps},
    {control::toolTabs, kToolSteps},
}};

// The current page is read again before every test: a focus handler run by the previous
// step may, in principle, have changed it.
void followChain(FormInterface& form, const TabChain& chain) {
    bool first = true;
    for (const EntryStep& step : chain.steps) {
        if (!first) {
            form.setFocus(kFallback);
        }
        first = false;
        if (form.currentTab(chain.tabControl) == step.page) {
            form.setFocus(entryFieldOfPage({chain.tabControl, step.page}));
            if (step.then != nullptr) {
                step.then(form);
            }
            return;
        }
    }
    form.setFocus(kFallback);
}

// Whatever page the click shows, 加入清单 follows it.
void onTabClicked(FormInterface& form, const Binding& row) {
    followChain(form, row.pageData<TabChain>());
    updateAddButton(form);
}

std::vector<Binding> bindChains() {
    std::vector<Binding> rows;
    for (const TabChain& chain : kChains) {
        rows.push_back({chain.tabControl, Event::TabClicked, &onTabClicked, &chain});
    }
    return rows;
}

} // namespace

std::vector<TabStep> tabNavigationSteps() {
    std::vector<TabStep> steps;
    for (const TabChain& chain : kChains) {
        for (const EntryStep& step : chain.steps) {
            steps.push_back(
                {chain.tabControl, step.page, entryFieldOfPage({chain.tabControl, step.page})});
        }
    }
    return steps;
}

std::span<const Binding> tabBindings() {
    static const std::vector<Binding> rows = bindChains();
    return rows;
}

} // namespace steel
