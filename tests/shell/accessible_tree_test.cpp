// The accessible tree a screen reader reads, asked of Qt directly: the window a frame with its
// title, each header a page tab list of its tabs, a tab's press action a click, the section
// tables named by their pages. (screen_reader.py reads the same through AT-SPI.)
#include "tests/support/window_driver.h"

#include "pages/form_definition.h"
#include "sections/section_tables.h"

#include <QAccessible>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace steel {
namespace {

using testing::WindowDriver;

class AccessibleTree : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(driver.start()); }

    QAccessibleInterface* tabListOf(std::string_view tabControl) {
        auto* tabs = driver.control<TabControl>(tabControl);
        return tabs != nullptr ? QAccessible::queryAccessibleInterface(tabs->header()) : nullptr;
    }

    std::vector<std::pair<std::string, Event>> raised;
    WindowDriver driver{[this](FormInterface& form, ControlName control, Event event) {
        raised.emplace_back(std::string(control), event);
        dispatch(form, control, event);
    }};
};

TEST_F(AccessibleTree, TheWindowIsAFrameNamedByItsTitle) {
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&driver.window);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->role(), QAccessible::Window);
    EXPECT_EQ(toUtf8(window->text(QAccessible::Name)), kWindowTitle);
}

TEST_F(AccessibleTree, EveryHeaderIsAPageTabListOfItsTabs) {
    for (const ControlDef& control : controlDefinitions()) {
        if (control.kind != ControlKind::TabControl) {
            continue;
        }
        SCOPED_TRACE(std::string(control.name));
        QAccessibleInterface* list = tabListOf(control.name);
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->role(), QAccessible::PageTabList);
        const auto pages = tabPagesOf(control.name);
        ASSERT_EQ(list->childCount(), int(pages.size()));
        for (const TabPageDef& page : pages) {
            QAccessibleInterface* tab = list->child(page.index);
            ASSERT_NE(tab, nullptr);
            EXPECT_EQ(tab->role(), QAccessible::PageTab);
            EXPECT_EQ(toUtf8(tab->text(QAccessible::Name)), page.title);
            EXPECT_EQ(tab->parent(), list);
            EXPECT_EQ(list->indexOfChild(tab), page.index);
            EXPECT_TRUE(tab->state().selectable);
            EXPECT_EQ(tab->state().selected, page.index == 0);
            EXPECT_NE(tab->actionInterface(), nullptr);
        }
    }
}

TEST_F(AccessibleTree, PressingATabIsAClickOnIt) {
    QAccessibleInterface* list = tabListOf("选择夹1");
    ASSERT_NE(list, nullptr);
    QAccessibleInterface* tab = list->child(1);
    ASSERT_NE(tab, nullptr);
    ASSERT_NE(tab->actionInterface(), nullptr);
    raised.clear();
    tab->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(driver.form.currentTab("选择夹1"), 1);
    EXPECT_TRUE(tab->state().selected);
    EXPECT_FALSE(list->child(0)->state().selected);
    EXPECT_TRUE(driver.control("超级列表框1")->isVisible());
    const std::pair<std::string, Event> click{"选择夹1", Event::TabClicked};
    EXPECT_NE(std::find(raised.begin(), raised.end(), click), raised.end())
        << "page logic heard no click";
}

TEST_F(AccessibleTree, SectionTablesAreNamedByTheirPages) {
    const std::pair<std::string_view, std::string_view> names[] = {
        {"超级列表框1", "工字钢"},   {"超级列表框2", "等边角钢"}, {"超级列表框3", "不等边角钢"},
        {"超级列表框4", "槽钢"},     {"超级列表框5", "查表法"},   {"超级列表框6", "钢轨"},
        {"超级列表框7", "焊接钢管"}, {"超级列表框8", "C型钢"},    {"超级列表框9", "花纹钢板"},
    };
    ASSERT_EQ(std::size(names), sectionTables().size());
    for (const auto& [table, name] : names) {
        QAccessibleInterface* view = QAccessible::queryAccessibleInterface(driver.control(table));
        ASSERT_NE(view, nullptr) << table;
        EXPECT_EQ(view->role(), QAccessible::Table) << table;
        EXPECT_EQ(toUtf8(view->text(QAccessible::Name)), name) << table;
    }
}

} // namespace
} // namespace steel
