// A choice control in the native window under Wine: it shows the items page logic hands it
// without a word to page logic; another item chosen in its dropped list or with an arrow key
// raises Chosen once, with the new item chosen; the same item again raises nothing.
#include "tests/win32/window_driver.h"

#include "pages/controls.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace steel {
namespace {

using namespace testing;

class Win32Choice : public ::testing::Test {
  protected:
    Win32Choice()
        : window([this](FormInterface& form, ControlName control, Event event) {
              if (event == Event::FocusGained || event == Event::Chosen) {
                  raised.push_back((event == Event::Chosen ? "chosen " : "focus ") +
                                   std::string(control) + " " +
                                   std::to_string(form.chosenItem(control)));
              }
          }) {}

    void SetUp() override {
        ASSERT_TRUE(window.start());
        raised.clear(); // the first field's focus at the start
    }

    const std::vector<std::string> items{"碳钢 7.85", "不锈钢 304/304L 7.93", "铝 6061 2.70"};
    std::vector<std::string> raised;
    Win32Driver window;
};

TEST_F(Win32Choice, ShowingItemsRaisesNothingAndTheyReadBack) {
    window.form.showChoices(control::material, items, 1);
    window.pump();
    EXPECT_EQ(window.form.choicesOf(control::material), items);
    EXPECT_EQ(window.form.chosenItem(control::material), 1);
    EXPECT_TRUE(raised.empty());
    window.form.showChoices(control::material, items, 9);
    EXPECT_EQ(window.form.chosenItem(control::material), -1);
    EXPECT_TRUE(raised.empty());
}

TEST_F(Win32Choice, AnotherItemRaisesChosenOnceByTheListOrTheArrows) {
    window.form.showChoices(control::material, items, 0);
    window.chooseItem(control::material, 2);
    EXPECT_EQ(raised, (std::vector<std::string>{"focus 组合框1 0", "chosen 组合框1 2"}));
    EXPECT_EQ(window.form.focusedControl(), control::material);
    raised.clear();
    window.chooseItem(control::material, 2);
    window.pressArrow(control::material, 1); // the last item already
    EXPECT_TRUE(raised.empty());
    window.pressArrow(control::material, -2);
    window.pressArrow(control::material, -1);
    EXPECT_EQ(raised, (std::vector<std::string>{"chosen 组合框1 1", "chosen 组合框1 0"}));
}

} // namespace
} // namespace steel
