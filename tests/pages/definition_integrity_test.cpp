// Every name the page logic uses leads to a control of the window definition, of the kind the
// use needs: bindings, focus cycles, the tab steps, the section pages and tables, and the
// definition's own parents.
#include "pages/bindings.h"
#include "pages/controls.h"
#include "pages/form_definition.h"
#include "pages/section_pages.h"
#include "pages/tab_navigation.h"
#include "sections/section_tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <set>
#include <string>
#include <vector>

namespace steel {
namespace {

using Kinds = std::vector<ControlKind>;

bool hasKind(std::string_view name, const Kinds& kinds) {
    const ControlDef* control = findControl(name);
    return control != nullptr && std::ranges::find(kinds, control->kind) != kinds.end();
}

bool isEnterable(std::string_view name) {
    const ControlDef* control = findControl(name);
    return control != nullptr && control->kind == ControlKind::EditBox &&
           (control->role == Role::Input || control->role == Role::Length);
}

// The kinds of control an event can come from; the window's own events come from the names
// bindings.h gives them, not from a control of the definition.
struct EventSource {
    Event event;
    Kinds kinds;
    std::vector<ControlName> windowNames;
};

const std::vector<EventSource>& eventSources() {
    using enum ControlKind;
    static const std::vector<EventSource> sources{
        {Event::FocusGained, {EditBox, ListView, Choice}, {}},
        {Event::TextChanged, {EditBox}, {}},
        {Event::RowClicked, {ListView}, {}},
        {Event::TabClicked, {TabControl}, {}},
        {Event::Clicked, {Button, Picture, Label}, {}},
        {Event::LeftPressed, {CheckBox, Label, Picture}, {}},
        {Event::MouseMoved, {Label}, {kMainWindow}},
        {Event::WindowMoved, {}, {kMainWindow}},
        {Event::TrayClicked, {}, {kMainWindow}},
        {Event::TrayDoubleClicked, {}, {kMainWindow}},
        {Event::TrayContextMenu, {}, {kMainWindow}},
        {Event::MenuChosen, {}, {kMenuClose, kMenuOpen}},
        {Event::Chosen, {Choice}, {}},
    };
    return sources;
}

const EventSource& sourceOf(Event event) {
    const auto& sources = eventSources();
    return *std::ranges::find(sources, event, &EventSource::event);
}

TEST(DefinitionIntegrity, EveryEventHasItsSources) {
    std::set<Event> covered;
    for (const EventSource& source : eventSources()) {
        covered.insert(source.event);
    }
    EXPECT_EQ(covered.size(), std::size_t(Event::Chosen) + 1);
}

TEST(DefinitionIntegrity, EveryBindingNamesAControlOfTheKindItsEventComesFrom) {
    ASSERT_FALSE(allBindings().empty());
    for (const Binding& row : allBindings()) {
        SCOPED_TRACE(std::string(row.control) + " event " + std::to_string(int(row.event)));
        const EventSource& source = sourceOf(row.event);
        const bool windowName =
            std::ranges::find(source.windowNames, row.control) != source.windowNames.end();
        EXPECT_TRUE(windowName || hasKind(row.control, source.kinds));
        EXPECT_NE(row.handler, nullptr);
        EXPECT_EQ(findBinding(row.control, row.event), &row) << "shadowed by an earlier row";
        EXPECT_TRUE(isBound(row.control, row.event));
    }
}

TEST(DefinitionIntegrity, TextAndFocusBindingsOfEditBoxesServeFieldsTheUserEnters) {
    for (const Binding& row : allBindings()) {
        const ControlDef* control = findControl(row.control);
        if (control == nullptr || control->kind != ControlKind::EditBox) {
            continue;
        }
        SCOPED_TRACE(std::string(row.control));
        if (row.event == Event::FocusGained) {
            EXPECT_TRUE(isEnterable(row.control));
        }
        if (row.event == Event::TextChanged) {
            EXPECT_NE(control->role, Role::None);
        }
    }
}

TEST(DefinitionIntegrity, FocusCyclesEnterAtAFieldTheUserTypesInto) {
    for (const FocusCycle& cycle : focusCycles()) {
        SCOPED_TRACE(std::string(cycle.tabControl) + " page " + std::to_string(cycle.page));
        EXPECT_TRUE(hasKind(cycle.tabControl, {ControlKind::TabControl}));
        EXPECT_LT(std::size_t(cycle.page), tabPagesOf(cycle.tabControl).size());
        ASSERT_LT(cycle.entry, cycle.fields.size());
        EXPECT_TRUE(isEnterable(cycle.entryField()));
        for (const ControlName field : cycle.fields) {
            EXPECT_TRUE(hasKind(field, {ControlKind::EditBox, ControlKind::ListView})) << field;
        }
    }
}

// The field of a step lies on the step's page, or on the first page of a tab control there.
bool liesOnStepPage(const TabStep& step) {
    PageRef page = pageOf(step.field);
    if (page.tabControl != step.tabControl) {
        if (page.page != 0) {
            return false;
        }
        page = pageOf(page.tabControl);
    }
    return page.tabControl == step.tabControl && page.page == step.page;
}

TEST(DefinitionIntegrity, TabStepsFocusAnEnterableFieldOfTheirPage) {
    const std::vector<TabStep> steps = tabNavigationSteps();
    ASSERT_FALSE(steps.empty());
    for (const TabStep& step : steps) {
        SCOPED_TRACE(std::string(step.tabControl) + " page " + std::to_string(step.page));
        EXPECT_TRUE(hasKind(step.tabControl, {ControlKind::TabControl}));
        EXPECT_TRUE(isBound(step.tabControl, Event::TabClicked));
        EXPECT_LT(std::size_t(step.page), tabPagesOf(step.tabControl).size());
        EXPECT_TRUE(isEnterable(step.field)) << step.field;
        EXPECT_TRUE(liesOnStepPage(step)) << step.field;
    }
}

TEST(DefinitionIntegrity, SectionPagesNameTheirTableAndFieldsOnOnePage) {
    for (const SectionPage& page : sectionPages()) {
        SCOPED_TRACE(std::string(page.table));
        EXPECT_TRUE(hasKind(page.table, {ControlKind::ListView}));
        const SectionTable* table = sectionTableOf(page.table);
        ASSERT_NE(table, nullptr);
        const int columns = int(table->columns.size());
        EXPECT_TRUE(page.weightColumn >= 0 && page.weightColumn < columns);
        EXPECT_TRUE(page.designationColumn >= 0 && page.designationColumn < columns);
        const PageRef shown = pageOf(page.table);
        for (const ControlName field : {page.weight, page.total, page.model, page.length}) {
            EXPECT_TRUE(hasKind(field, {ControlKind::EditBox})) << field;
            EXPECT_EQ(pageOf(field).tabControl, shown.tabControl) << field;
            EXPECT_EQ(pageOf(field).page, shown.page) << field;
        }
    }
}

TEST(DefinitionIntegrity, EverySectionTableIsAListViewAndEveryListViewHasATable) {
    // Each table is shown by exactly one list view.
    for (const SectionTable& table : sectionTables()) {
        const ControlName view = listViewOf(table.id);
        EXPECT_TRUE(hasKind(view, {ControlKind::ListView})) << int(table.id);
        EXPECT_EQ(sectionTableOf(view), &table) << view;
        EXPECT_EQ(std::ranges::count_if(controlDefinitions(),
                                        [&](const ControlDef& control) {
                                            return sectionTableOf(control.name) == &table;
                                        }),
                  1)
            << view;
    }
    // A list view shows a handbook table unless it shows rows of its own: the quote list's or
    // those page logic provides.
    for (const ControlDef& control : controlDefinitions()) {
        if (control.kind == ControlKind::ListView) {
            EXPECT_EQ(sectionTableOf(control.name) == nullptr,
                      control.rows != ListRows::SectionTable)
                << control.name;
        }
    }
}

TEST(DefinitionIntegrity, NamesAreUniqueAndParentsHoldChildren) {
    std::set<std::string_view> names;
    for (const ControlDef& control : controlDefinitions()) {
        SCOPED_TRACE(std::string(control.name));
        EXPECT_TRUE(names.insert(control.name).second) << "defined twice";
        if (control.parent.empty()) {
            EXPECT_EQ(control.page, -1);
            continue;
        }
        EXPECT_TRUE(names.contains(control.parent)) << "parent defined later or not at all";
        if (hasKind(control.parent, {ControlKind::TabControl})) {
            EXPECT_LT(std::size_t(control.page), tabPagesOf(control.parent).size());
        } else {
            EXPECT_TRUE(hasKind(control.parent, {ControlKind::GroupBox}));
            EXPECT_EQ(control.page, -1);
        }
    }
}

TEST(DefinitionIntegrity, KeysBelongToButtonsOnePerLetter) {
    std::set<char> letters;
    for (const ControlDef& control : controlDefinitions()) {
        if (control.key != 0) {
            SCOPED_TRACE(std::string(control.name));
            EXPECT_EQ(control.kind, ControlKind::Button);
            EXPECT_TRUE(control.key >= 'A' && control.key <= 'Z');
            EXPECT_TRUE(letters.insert(control.key).second) << "one key, two buttons";
        }
    }
    EXPECT_EQ(findControlWithKey('J'), findControl(control::addToQuote));
}

TEST(DefinitionIntegrity, PictureBoxesWithAPictureKnowItsSize) {
    for (const ControlDef& control : controlDefinitions()) {
        if (control.kind == ControlKind::Picture && !control.picture.empty()) {
            EXPECT_GT(control.pictureWidth, 0) << control.name;
            EXPECT_GT(control.pictureHeight, 0) << control.name;
        }
    }
}

} // namespace
} // namespace steel
