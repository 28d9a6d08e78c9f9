// The same user stories on the headless form and on the real window, driven with Qt's own
// mouse and key events: after every step every edit box holds the same text in both, and the
// same control holds the keyboard focus, and the quote list shows the same rows.
#include "tests/support/parity_stories.h"
#include "tests/support/side_by_side.h"
#include "tests/support/user_story.h"
#include "tests/support/window_steps.h"

#include "pages/controls.h"
#include "pages/form_definition.h"
#include "quote/quote_texts.h"
#include "tests/support/headless_form.h"

#include <gtest/gtest.h>

#include <string>

namespace steel {
namespace {

using namespace testing;

// The quote list's stories: played on this window and the headless form (the native
// window of the other platform has no quote list yet).
// clang-format off
const std::vector<Story>& quoteStories() {
    static const std::vector<Story> all{
        // 加入清单 and the quote list
        {"加入清单 on the plate by click and by key, then the list's boxes and buttons", {
            clickButton("按钮1"), press(kTab), press(kTab), press(kTab), type("2"),
            pressAddKey(), clickTab("选择夹1", 12), clickTab("选择夹5", 2),
            expectCell("超级列表框10", 1, 3, "2"), clickRow("超级列表框10", 0), press(kTab),
            type("3"), press(kTab), type("4000"), press(kTab), type("3850"),
            clickButton("按钮8"), clickButton("按钮5"), clickRow("超级列表框10", 1),
            clickButton("按钮2"), clickButton("按钮4"), clickButton("按钮3"),
            clickButton("按钮4"), expectCell("超级列表框10", 0, 5, "3850.00"),
            clickRow("超级列表框10", 5), clickButton("按钮2"), clickButton("按钮6"),
            clickButton("按钮7")}},
        {"加入清单 refuses a weight of zero and is disabled on 辅助功能 and 关于", {
            clickTab("选择夹1", 8), pressAddKey(), clickButton("按钮1"), type("20"),
            press(kTab), type("6"), pressAddKey(), clickTab("选择夹1", 12), pressAddKey(),
            clickButton("按钮1"), clickTab("选择夹5", 2), expectCell("超级列表框10", 0, 1, "Φ20"),
            expectCell("超级列表框10", 1, 1, ""), clickTab("选择夹1", 13), pressAddKey()}},
        {"加入清单 from the I-beam table with a length expression and the H-beam by size", {
            clickTab("选择夹1", 1), clickRow("超级列表框1", 3), clickField("编辑框63"),
            type("2*6"), clickButton("按钮1"), clickTab("选择夹1", 4), clickTab("选择夹3", 1),
            type("200"), press(kTab), type("100"), press(kTab), type("5.5"), press(kTab),
            type("8"), press(kTab), type("12"), pressAddKey(), clickTab("选择夹1", 12),
            clickTab("选择夹5", 2), expectCell("超级列表框10", 0, 2, "12"),
            clickRow("超级列表框10", 1), press(kTab), type("x"), press(kShiftTab)}},
        {"the quote list's empty part, an arrow key, then delete", {
            clickButton("按钮1"), clickTab("选择夹1", 12), clickTab("选择夹5", 2),
            clickRow("超级列表框10", 0), clickRow("超级列表框10", 94), type("0E）"),
            arrow("超级列表框10", -1), clickButton("按钮2")}},
    };
    return all;
}
// clang-format on

// The quote list's rows, 加入清单's state and tip, and the undo button's state.
void expectSameQuoteList(const QtForm& window, const HeadlessForm& headless) {
    const ControlName list = control::quotePage::list;
    ASSERT_EQ(window.rowCount(list), headless.rowCount(list));
    for (int row = 0; row < headless.rowCount(list); ++row) {
        for (int column = 0; column < int(quote::kColumnCount); ++column) {
            EXPECT_EQ(window.itemText(list, row, column), headless.itemText(list, row, column))
                << "row " << row << ", column " << column;
        }
    }
    for (const ControlName button : {control::addToQuote, control::quotePage::undoButton}) {
        EXPECT_EQ(window.isEnabled(button), headless.isEnabled(button)) << button;
    }
    EXPECT_EQ(window.tipOf(control::addToQuote), headless.tipOf(control::addToQuote));
}

class Parity : public ::testing::TestWithParam<Story> {};

TEST_P(Parity, EveryFieldHoldsTheSameTextAfterEveryStep) {
    HeadlessForm headless;
    headless.show();
    WindowDriver window;
    ASSERT_TRUE(window.start());

    playSideBySide(headless, window, GetParam(), [&](const Step& step) {
        expectSameQuoteList(window.form, headless);
        const bool copies =
            step.kind == Step::Button &&
            (step.control == kCopyButton || step.control == control::quotePage::copyButton);
        if (copies && !headless.recordedClipboard().texts.empty()) {
            EXPECT_EQ(toUtf8(QGuiApplication::clipboard()->text()),
                      headless.recordedClipboard().texts.back());
        }
    });
}

INSTANTIATE_TEST_SUITE_P(Stories, Parity, ::testing::ValuesIn(parityStories()),
                         [](const ::testing::TestParamInfo<Story>& info) {
                             return "story" + std::to_string(info.index);
                         });
INSTANTIATE_TEST_SUITE_P(QuoteStories, Parity, ::testing::ValuesIn(quoteStories()),
                         [](const ::testing::TestParamInfo<Story>& info) {
                             return "story" + std::to_string(info.index);
                         });

} // namespace
} // namespace steel
