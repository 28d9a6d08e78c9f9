// What an edit box shows of a text wider than itself: a result the page writes shows its first
// character (as a native edit box does), while typing still goes where the page model puts it.
#include "tests/support/window_driver.h"

#include <QLineEdit>

#include <gtest/gtest.h>

#include <string_view>
#include <utility>
#include <vector>

namespace steel {
namespace {

using testing::WindowDriver;

class ShownText : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(driver.start()); }

    // Whether the box shows the text from its first character: the caret sits before it, and
    // the caret is always inside the box, so the first character is too. The box scrolls when
    // it is painted.
    static void expectShowsItsStart(QLineEdit& edit) {
        edit.grab();
        EXPECT_GT(edit.fontMetrics().horizontalAdvance(edit.text()), edit.width())
            << "the case needs a text wider than its box";
        EXPECT_EQ(edit.cursorPosition(), 0);
        EXPECT_LT(edit.inputMethodQuery(Qt::ImCursorRectangle).toRect().left(), edit.width() / 4)
            << "the start is scrolled away";
    }

    WindowDriver driver;
};

struct WideResult {
    std::string_view what;
    std::vector<std::pair<std::string_view, int>> pages; // tab control, page
    std::string_view table;                              // a row to click first, or none
    std::vector<std::pair<std::string_view, std::string_view>> typed; // field, text
    std::string_view result;
    std::string_view starts;
};

TEST_F(ShownText, AResultWiderThanItsBoxShowsItsStart) {
    const WideResult cases[] = {
        {"the amount's leading 壹",
         {{"选择夹1", 12}, {"选择夹5", 1}},
         {},
         {{"编辑框41", "12345678.91"}},
         "编辑框42",
         "壹仟贰佰"},
        {"the amount's 壹亿",
         {{"选择夹1", 12}, {"选择夹5", 1}},
         {},
         {{"编辑框41", "123456789.12"}},
         "编辑框42",
         "壹亿"},
        {"the minus of a weighing difference",
         {{"选择夹1", 12}, {"选择夹5", 0}},
         {},
         {{"编辑框40", "1"}, {"编辑框39", "123456789012"}},
         "编辑框37",
         "-"},
        {"a welded pipe's total",
         {{"选择夹1", 7}},
         "超级列表框7",
         {{"编辑框81", "987654321"}},
         "编辑框79",
         ""},
    };
    for (const WideResult& wide : cases) {
        SCOPED_TRACE(std::string(wide.what));
        for (const auto& [tabs, page] : wide.pages) {
            driver.showPage(tabs, page);
        }
        if (!wide.table.empty()) {
            driver.clickRow(wide.table, 3);
        }
        for (const auto& [field, text] : wide.typed) {
            driver.clickField(field);
            driver.press(Qt::Key_A, Qt::ControlModifier);
            driver.typeText(text);
        }
        auto* edit = driver.control<QLineEdit>(wide.result);
        ASSERT_NE(edit, nullptr);
        EXPECT_TRUE(edit->text().startsWith(toQt(wide.starts))) << edit->text().toStdString();
        expectShowsItsStart(*edit);
    }
}

TEST_F(ShownText, AWrittenInputShowsItsStartAndTypingStillGoesToTheEnd) {
    driver.showPage("选择夹1", 12);
    driver.showPage("选择夹5", 1);
    const std::string wide = "1234567890123456789012345678901234567890";
    driver.clickField("编辑框42"); // the focus elsewhere: the box is not being typed in
    driver.form.writeText("编辑框41", wide);
    auto* edit = driver.control<QLineEdit>("编辑框41");
    ASSERT_NE(edit, nullptr);
    expectShowsItsStart(*edit);

    // The page model's caret stands at the end of a written text: a key typed into the box
    // (the focus moved there without a click or a focus handler) goes there.
    edit->setFocus(Qt::OtherFocusReason);
    driver.typeText("5");
    EXPECT_EQ(driver.form.readText("编辑框41"), wide + "5");
    driver.press(Qt::Key_Backspace);
    EXPECT_EQ(driver.form.readText("编辑框41"), wide);
}

TEST_F(ShownText, TypingKeepsTheCaretWhereTheUserPutIt) {
    driver.showPage("选择夹1", 12);
    driver.showPage("选择夹5", 1);
    driver.clickField("编辑框41");
    driver.typeText("123");
    driver.press(Qt::Key_Left);
    driver.typeText("9");
    EXPECT_EQ(driver.form.readText("编辑框41"), "1293");
    EXPECT_EQ(driver.control<QLineEdit>("编辑框41")->cursorPosition(), 3);
}

} // namespace
} // namespace steel
