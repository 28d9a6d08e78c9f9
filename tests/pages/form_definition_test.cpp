// The window definition as data: every name unique, every parent present, every field that
// page logic types into reachable by the keyboard, and a few rows pinned as the page tables
// print them.
#include "pages/form_definition.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace steel {
namespace {

// set::insert reports false in .second when the name was already present, so every duplicate fails
// with its name.
TEST(FormDefinition, NamesAreUnique) {
    std::set<std::string_view> seen;
    for (const ControlDef& control : controlDefinitions()) {
        EXPECT_TRUE(seen.insert(control.name).second) << control.name;
    }
    // On a set, count is only 0 or 1, so this pins that 选择夹6 is among the definitions.
    EXPECT_EQ(seen.count("选择夹6"), 1u);
}

// Definitions are checked in their stored order, with `built` holding the names seen so far. A
// control is accepted only if its parent appeared earlier, so creating controls in this order
// always finds the parent. Top-level controls carry page −1, page children hang on a tab control,
// and page −1 children hang on a group box.
TEST(FormDefinition, EveryParentExistsAndComesFirst) {
    std::set<std::string_view> built;
    for (const ControlDef& control : controlDefinitions()) {
        SCOPED_TRACE(std::string(control.name));
        if (control.parent.empty()) {
            EXPECT_EQ(control.page, -1);
        } else if (control.page >= 0) {
            const ControlDef* parent = findControl(control.parent);
            // ASSERT ends the test on a missing parent, so the dereference on the next line only
            // happens for a parent that was found.
            ASSERT_NE(parent, nullptr);
            EXPECT_EQ(parent->kind, ControlKind::TabControl);
            // Page indices run from 0 to one less than the tab's page count; 选择夹1 has 14 pages, so
            // 0..13.
            EXPECT_LT(control.page, int(tabPagesOf(control.parent).size()));
        } else {
            const ControlDef* parent = findControl(control.parent);
            ASSERT_NE(parent, nullptr);
            EXPECT_EQ(parent->kind, ControlKind::GroupBox);
        }
        EXPECT_TRUE(control.parent.empty() || built.count(control.parent) == 1);
        built.insert(control.name);
    }
}

// Edit boxes must use an input look (E1..E4) or an output look (O1..O6). The role is Output
// exactly for output looks, and read-only follows the same split. Only inputs take the focus, with
// 编辑框42 the one output that does; it is pinned below with look O6, whose style takes the focus.
// Every other kind has role None and takes focus only as a list view or a choice.
TEST(FormDefinition, RolesMatchLooksAndFocus) {
    for (const ControlDef& control : controlDefinitions()) {
        SCOPED_TRACE(std::string(control.name));
        // These range tests hold only while E1..E4 and O1..O6 are declared consecutively in Look.
        const bool isInput = control.look >= Look::E1 && control.look <= Look::E4;
        const bool isOutput = control.look >= Look::O1 && control.look <= Look::O6;
        if (control.kind == ControlKind::EditBox) {
            EXPECT_TRUE(isInput || isOutput);
            EXPECT_EQ(control.role == Role::Output, isOutput);
            EXPECT_EQ(takesFocus(control), isInput || control.name == "编辑框42");
            EXPECT_EQ(effectiveStyle(control).readOnly, isOutput);
        } else {
            EXPECT_EQ(control.role, Role::None);
            EXPECT_EQ(takesFocus(control),
                      control.kind == ControlKind::ListView || control.kind == ControlKind::Choice);
        }
    }
}

// Comparing whole sets makes order irrelevant and fails on an extra Role::Length field as well as
// on a missing one; there are 15.
TEST(FormDefinition, LengthFieldsAreTheEvaluatedOnes) {
    const std::set<std::string_view> expected{"编辑框63", "编辑框69", "编辑框70",  "编辑框77",
                                              "编辑框85", "编辑框81", "编辑框100", "编辑框89",
                                              "编辑框95", "编辑框12", "编辑框57",  "编辑框49",
                                              "编辑框45", "编辑框56", "编辑框111"};
    std::set<std::string_view> found;
    for (const ControlDef& control : controlDefinitions()) {
        if (control.role == Role::Length) {
            found.insert(control.name);
        }
    }
    EXPECT_EQ(found, expected);
}

// Every field of each of the 19 cycles must exist, take the focus and sit on that cycle's tab
// page. focusCycleContaining must return that very cycle by address, so a field listed in two
// cycles would fail.
TEST(FormDefinition, FocusCyclesHoldFocusableControlsOfTheirPage) {
    EXPECT_EQ(focusCycles().size(), 19u);
    for (const FocusCycle& cycle : focusCycles()) {
        ASSERT_FALSE(cycle.fields.empty());
        for (std::string_view field : cycle.fields) {
            SCOPED_TRACE(std::string(field));
            const ControlDef* control = findControl(field);
            ASSERT_NE(control, nullptr);
            EXPECT_TRUE(takesFocus(*control));
            EXPECT_EQ(pageOf(field).tabControl, cycle.tabControl);
            EXPECT_EQ(pageOf(field).page, cycle.page);
            EXPECT_EQ(focusCycleContaining(field), &cycle);
        }
        EXPECT_EQ(focusCycleOfPage({cycle.tabControl, cycle.page}), &cycle);
    }
    // Every input belongs to the cycle of its page.
    for (const ControlDef& control : controlDefinitions()) {
        if (control.role == Role::Input || control.role == Role::Length) {
            EXPECT_NE(focusCycleContaining(control.name), nullptr) << control.name;
        }
    }
    // 编辑框5 is in no cycle, but its page maps to the cycle holding 编辑框1. That is how Tab from 编辑框5
    // enters the cycle at 编辑框1.
    EXPECT_EQ(focusCycleContaining("编辑框5"), nullptr);
    EXPECT_EQ(focusCycleOfPage(pageOf("编辑框5")), focusCycleContaining("编辑框1"));
}

// Each row gives a tab control, its page count, a page index and that page's title. Titles are
// compared as stored, and an unknown tab control yields no pages.
TEST(FormDefinition, TabPagesInOrder) {
    const struct {
        std::string_view tab;
        std::size_t count;
        int page;
        std::string_view title;
    } cases[] = {
        {"选择夹1", 14, 0, "板材"},     {"选择夹1", 14, 11, "C型钢"},
        {"选择夹1", 14, 13, "关于"},    {"选择夹2", 2, 1, "不等边角钢"},
        {"选择夹3", 2, 0, "查表法"},    {"选择夹4", 2, 1, "花纹钢板"},
        {"选择夹5", 4, 0, "±磅差计算"}, {"选择夹5", 4, 2, "报价清单"},
        {"选择夹5", 4, 3, "型钢查询"},  {"选择夹6", 4, 3, "使用帮助"},
    };
    for (const auto& c : cases) {
        const auto pages = tabPagesOf(c.tab);
        ASSERT_EQ(pages.size(), c.count) << c.tab;
        // Pages are stored in index order, so position and index must agree.
        EXPECT_EQ(pages[std::size_t(c.page)].index, c.page);
        EXPECT_EQ(pages[std::size_t(c.page)].title, c.title);
    }
    EXPECT_TRUE(tabPagesOf("选择夹9").empty());
}

// Pins exact values for a sample of rows. The rect is left, top, width, height, and negative tops
// such as −1 and −7 are kept as stored.
TEST(FormDefinition, PinnedRows) {
    struct Pin {
        std::string_view name;
        ControlKind kind;
        std::string_view parent;
        int page;
        Rect rect;
        std::string_view text;
        Look look;
        Role role;
        Align align;
    };
    const Pin pins[] = {
        {"选择夹1",
         ControlKind::TabControl,
         "",
         -1,
         {0, -1, 582, 409},
         "",
         Look::Custom,
         Role::None,
         Align::Left},
        {"选择夹3",
         ControlKind::TabControl,
         "选择夹1",
         4,
         {12, 41, 568, 365},
         "",
         Look::Custom,
         Role::None,
         Align::Left},
        {"编辑框1",
         ControlKind::EditBox,
         "选择夹4",
         0,
         {99, 72, 57, 24},
         "10",
         Look::E1,
         Role::Input,
         Align::Centre},
        {"编辑框4",
         ControlKind::EditBox,
         "选择夹4",
         0,
         {224, 72, 57, 24},
         "2.2",
         Look::E1,
         Role::Input,
         Align::Centre},
        {"编辑框7",
         ControlKind::EditBox,
         "选择夹4",
         0,
         {453, 129, 91, 24},
         "",
         Look::O2,
         Role::Output,
         Align::Left},
        {"超级列表框8",
         ControlKind::ListView,
         "选择夹1",
         11,
         {1, 49, 265, 328},
         "",
         Look::Custom,
         Role::None,
         Align::Left},
        {"标签44",
         ControlKind::Label,
         "分组框5",
         -1,
         {16, -7, 70, 32},
         "矩形管",
         Look::L3,
         Role::None,
         Align::Left},
        {"标签99",
         ControlKind::Label,
         "选择夹1",
         7,
         {384, 84, 156, 49},
         "普通焊接钢管\r\n重量计算",
         Look::L3,
         Role::None,
         Align::Centre},
        {"标签117",
         ControlKind::Label,
         "选择夹3",
         1,
         {31, 254, 315, 24},
         "理论重量=[(H-t2-t2）×t1 + 2B×t2]×0.00785",
         Look::L5,
         Role::None,
         Align::Left},
        {"编辑框95",
         ControlKind::EditBox,
         "选择夹3",
         1,
         {442, 189, 80, 28},
         "",
         Look::E3,
         Role::Length,
         Align::Centre},
        {"编辑框57",
         ControlKind::EditBox,
         "分组框8",
         -1,
         {438, 42, 56, 24},
         "",
         Look::E1,
         Role::Length,
         Align::Centre},
        {"编辑框42",
         ControlKind::EditBox,
         "选择夹5",
         1,
         {152, 141, 313, 32},
         "",
         Look::O6,
         Role::Output,
         Align::Centre},
        {"按钮_复制",
         ControlKind::Button,
         "选择夹5",
         1,
         {481, 70, 71, 98},
         "复制",
         Look::Custom,
         Role::None,
         Align::Left},
        {"选择框1",
         ControlKind::CheckBox,
         "",
         -1,
         {41, 380, 80, 16},
         "总在最前",
         Look::Custom,
         Role::None,
         Align::Left},
    };
    for (const Pin& pin : pins) {
        SCOPED_TRACE(std::string(pin.name));
        // ASSERT inside the loop ends the whole test at the first missing name, and the remaining
        // pins are not checked.
        const ControlDef* control = findControl(pin.name);
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->kind, pin.kind);
        EXPECT_EQ(control->parent, pin.parent);
        EXPECT_EQ(control->page, pin.page);
        EXPECT_EQ(control->rect.left, pin.rect.left);
        EXPECT_EQ(control->rect.top, pin.rect.top);
        EXPECT_EQ(control->rect.width, pin.rect.width);
        EXPECT_EQ(control->rect.height, pin.rect.height);
        // Texts compare byte for byte, including the "\r\n" line break stored in 标签99.
        EXPECT_EQ(control->text, pin.text);
        EXPECT_EQ(control->look, pin.look);
        EXPECT_EQ(control->role, pin.role);
        EXPECT_EQ(control->align, pin.align);
    }
}

// Per-control settings that go beyond the shared look: wrapping, font size, the side the tab
// headers sit on, and picture placement.
TEST(FormDefinition, Refinements) {
    EXPECT_TRUE(findControl("标签99")->wrap);
    EXPECT_EQ(findControl("选择夹3")->pixelSize, 16);
    EXPECT_EQ(findControl("选择夹3")->headers, HeaderSide::Left);
    EXPECT_EQ(findControl("选择夹1")->headers, HeaderSide::Top);

    // effectiveStyle is the style the control ends up with, checked here for colour, size and
    // weight.
    const LookStyle label12 = effectiveStyle(*findControl("标签12"));
    EXPECT_EQ(label12.colour, 0x5830E0u);
    EXPECT_EQ(label12.pixelSize, 12);
    EXPECT_FALSE(label12.bold);
    const LookStyle label23 = effectiveStyle(*findControl("标签23"));
    EXPECT_EQ(label23.colour, 0x008000u);
    EXPECT_EQ(label23.pixelSize, 14);
    EXPECT_TRUE(label23.bold);
    const LookStyle button = effectiveStyle(*findControl("按钮_复制"));
    EXPECT_EQ(button.pixelSize, 16);
    EXPECT_TRUE(button.bold);
    const LookStyle table = effectiveStyle(*findControl("超级列表框1"));
    EXPECT_EQ(table.pixelSize, 19);
    EXPECT_EQ(table.background, 0xFFFFFFu);
    EXPECT_EQ(table.border, Border::Sunken);

    // Each picture control must keep its placement mode, its pixel size and non-empty picture
    // data.
    const struct {
        std::string_view name;
        PictureMode mode;
        int width;
        int height;
    } pictures[] = {
        {"图片框5", PictureMode::Centred, 94, 67},    {"图片框10", PictureMode::TopLeft, 80, 68},
        {"图片框11", PictureMode::Centred, 385, 280}, {"图片框4", PictureMode::TopLeft, 73, 65},
        {"计算器", PictureMode::Centred, 17, 17},
    };
    for (const auto& p : pictures) {
        const ControlDef* control = findControl(p.name);
        ASSERT_NE(control, nullptr) << p.name;
        EXPECT_EQ(control->pictureMode, p.mode) << p.name;
        EXPECT_EQ(control->pictureWidth, p.width) << p.name;
        EXPECT_EQ(control->pictureHeight, p.height) << p.name;
        EXPECT_FALSE(control->picture.empty()) << p.name;
    }
}

// Shared styles per look. The input look E2 is editable and takes the focus, and the output look
// O3 is read-only and does not. O6 is read-only yet takes the focus, which matches the 编辑框42
// exception above.
TEST(FormDefinition, LookStyles) {
    const LookStyle& e2 = lookStyle(Look::E2);
    EXPECT_EQ(e2.colour, 0x0000FFu);
    EXPECT_EQ(e2.background, 0xFFFFFFu);
    EXPECT_EQ(e2.pixelSize, 16);
    EXPECT_TRUE(e2.bold);
    EXPECT_EQ(e2.align, Align::Left);
    EXPECT_EQ(e2.border, Border::Sunken);
    EXPECT_FALSE(e2.readOnly);
    EXPECT_TRUE(e2.takesFocus);
    const LookStyle& o3 = lookStyle(Look::O3);
    EXPECT_EQ(o3.background, 0xC0C0C0u);
    EXPECT_EQ(o3.border, Border::Sunken);
    EXPECT_TRUE(o3.readOnly);
    EXPECT_FALSE(o3.takesFocus);
    const LookStyle& o6 = lookStyle(Look::O6);
    EXPECT_TRUE(o6.readOnly);
    EXPECT_TRUE(o6.takesFocus);
    const LookStyle& l3 = lookStyle(Look::L3);
    EXPECT_EQ(l3.colour, 0xFF80C0u);
    EXPECT_EQ(l3.pixelSize, 19);
    EXPECT_TRUE(l3.bold);
    EXPECT_EQ(lookStyle(Look::L2).pixelSize, 14);
    EXPECT_FALSE(lookStyle(Look::L2).bold);
}

// Unknown or empty names give null or empty results rather than failing, and a default page
// selects no cycle.
TEST(FormDefinition, UnknownNames) {
    EXPECT_EQ(findControl("编辑框999"), nullptr);
    EXPECT_EQ(findControl(""), nullptr);
    EXPECT_TRUE(pageOf("nothing").tabControl.empty());
    EXPECT_EQ(focusCycleContaining(""), nullptr);
    EXPECT_EQ(focusCycleOfPage({}), nullptr);
}

} // namespace
} // namespace steel
