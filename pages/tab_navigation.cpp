// Clicking a tab moves the keyboard focus to the entry field of the page now shown, so the
// user can type at once. Each tab control tests its pages one by one; between two tests the
// focus goes to the plate thickness 编辑框1, which is also where it ends when no page matches.
// Because setFocus on the focused control raises nothing, only the first of those moves runs
// 编辑框1's focus handler (a plate recompute) before the entry field's own.
#include "bindings.h"
#include "plate_pages.h"

#include <array>
#include <cstddef>
#include <span>
#include <utility>

namespace steel {
namespace {

constexpr ControlName kFallback = "编辑框1";

struct EntryStep {
    int page;
    ControlName field;
    Handler then = nullptr; // runs after the focus has moved
};

struct TabChain {
    ControlName tabControl;
    std::span<const EntryStep> steps; // tested in this order
};

constexpr EntryStep kTopLevelSteps[] = {
    {1, "编辑框63"},   // 工字钢
    {2, "编辑框69"},   // 角钢: always the equal-angle length
    {3, "编辑框77"},   // 槽钢
    {4, "编辑框89"},   // H型钢: always the look-up length
    {5, "编辑框8"},    // 矩形管
    {6, "编辑框55"},   // 圆管
    {7, "编辑框81"},   // 焊接钢管
    {8, "编辑框48"},   // 圆钢
    {9, "编辑框61"},   // 扁钢
    {10, "编辑框85"},  // 钢轨
    {11, "编辑框100"}, // C型钢
    {12, "编辑框40"},  // 辅助功能: always the weighing difference
};
constexpr EntryStep kAngleSteps[] = {{0, "编辑框69"}, {1, "编辑框70"}};
constexpr EntryStep kHBeamSteps[] = {{1, "编辑框96"}, {0, "编辑框89"}};
constexpr EntryStep kPlateSteps[] = {{0, kFallback, &recomputePlate}, {1, "编辑框12"}};
constexpr EntryStep kToolSteps[] = {{0, "编辑框40"}, {1, "编辑框41"}};

constexpr std::array<TabChain, 5> kChains{{
    {"选择夹1", kTopLevelSteps},
    {"选择夹2", kAngleSteps},
    {"选择夹3", kHBeamSteps},
    {"选择夹4", kPlateSteps},
    {"选择夹5", kToolSteps},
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
            form.setFocus(step.field);
            if (step.then != nullptr) {
                step.then(form);
            }
            return;
        }
    }
    form.setFocus(kFallback);
}

template <std::size_t Chain> void onTabClicked(FormInterface& form) {
    followChain(form, kChains[Chain]);
}

template <std::size_t... Chain> constexpr auto bindingsOfChains(std::index_sequence<Chain...>) {
    return std::array<Binding, sizeof...(Chain)>{{
        {kChains[Chain].tabControl, Event::TabClicked, &onTabClicked<Chain>}...,
    }};
}

constexpr auto kBindings = bindingsOfChains(std::make_index_sequence<kChains.size()>{});

} // namespace

std::span<const Binding> tabBindings() {
    return kBindings;
}

} // namespace steel
