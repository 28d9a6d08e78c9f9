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
#include "material_choice.h"
#include "page_table.h"
#include "quote_page.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace steel {
namespace {

constexpr ControlName kFallback = control::plate::thickness;

struct EntryStep {
    int page;
    void (*then)(FormInterface&) = nullptr; // runs after the focus has moved
};

struct TabChain {
    ControlName tabControl;
    std::vector<EntryStep> steps; // tested in this order
};

// Each tab control with a page a click tests, its pages in their click order (page_table.h).
std::vector<TabChain> makeChains() {
    std::vector<TabChain> chains;
    for (const PageEntry& entry : pageTable()) {
        if (chains.empty() || chains.back().tabControl != entry.page.tabControl) {
            chains.push_back({entry.page.tabControl, {}});
        }
    }
    std::erase_if(chains, [](TabChain& chain) {
        std::vector<std::pair<int, EntryStep>> ordered;
        for (const PageEntry& entry : pageTable()) {
            if (entry.page.tabControl == chain.tabControl && entry.clickOrder >= 0) {
                ordered.push_back({entry.clickOrder, {entry.page.page, entry.afterEntry}});
            }
        }
        std::ranges::sort(ordered, {}, &std::pair<int, EntryStep>::first);
        for (const auto& [order, step] : ordered) {
            chain.steps.push_back(step);
        }
        return chain.steps.empty();
    });
    return chains;
}

const std::vector<TabChain>& chains() {
    static const std::vector<TabChain> all = makeChains();
    return all;
}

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

// Whatever page the click shows, 加入清单 follows it; a section table's page says it keeps
// carbon steel's weights while another material is chosen.
void onTabClicked(FormInterface& form, const Binding& row) {
    followChain(form, row.pageData<TabChain>());
    updateAddButton(form);
    noteTablesKeepSteel(form);
}

std::vector<Binding> bindChains() {
    std::vector<Binding> rows;
    for (const TabChain& chain : chains()) {
        rows.push_back({chain.tabControl, Event::TabClicked, &onTabClicked, &chain});
    }
    return rows;
}

} // namespace

std::vector<TabStep> tabNavigationSteps() {
    std::vector<TabStep> steps;
    for (const TabChain& chain : chains()) {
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
