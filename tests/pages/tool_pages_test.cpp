// The two tools of 辅助功能: the 3‰ weighing difference and the amount in capitals with its
// copy button, as the salesperson uses them.
#include "number/number_text.h"
#include "pages/bindings.h"
#include "pages/tool_pages.h"
#include "tests/support/headless_form.h"
#include "tests/support/recording_form.h"
#include "tests/support/user_story.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace steel {
namespace {

using namespace steel::testing;

constexpr ControlName kShipped = "编辑框40";
constexpr ControlName kReceived = "编辑框39";
constexpr ControlName kTolerance = "编辑框38";
constexpr ControlName kToSettle = "编辑框37";
constexpr ControlName kAmount = "编辑框41";
constexpr ControlName kCapitals = "编辑框42";
constexpr ControlName kCopyButton = "按钮_复制";

// The page's worked table: shipped and received tonnes typed in that order (an empty text is
// not typed), the tolerance and the weight to settle shown.
struct WeighingCase {
    std::string_view shipped;
    std::string_view received;
    std::string_view tolerance;
    std::string_view toSettle;
};

void PrintTo(const WeighingCase& c, std::ostream* out) {
    *out << "shipped \"" << c.shipped << "\", received \"" << c.received << "\"";
}

class WeighingTable : public ::testing::TestWithParam<WeighingCase> {};

TEST_P(WeighingTable, ShowsToleranceAndWeightToSettle) {
    const WeighingCase& c = GetParam();
    HeadlessForm form;
    std::vector<Step> steps{clickTab("选择夹1", 12), expectFocus(kShipped)};
    if (!c.shipped.empty()) {
        steps.push_back(type(kShipped, c.shipped));
    }
    steps.push_back(press(kTab));
    if (!c.received.empty()) {
        steps.push_back(type(kReceived, c.received));
    }
    steps.push_back(expect(kTolerance, c.tolerance));
    steps.push_back(expect(kToSettle, c.toSettle));
    runStory(form, {"weighing", steps});
}

INSTANTIATE_TEST_SUITE_P(WorkedExamples, WeighingTable,
                         ::testing::Values(WeighingCase{"100", "99.8", "0.300", "-0.100"},
                                           WeighingCase{"100", "", "0.300", "99.700"},
                                           WeighingCase{"32.56", "32.41", "0.098", "0.052"},
                                           WeighingCase{"25.5", "25.4", "0.077",
                                                        "0.024"}, // halves round up
                                           WeighingCase{"", "5", "0.000", "-5.000"}));

INSTANTIATE_TEST_SUITE_P(BadInput, WeighingTable,
                         ::testing::Values(WeighingCase{"-100", "", "-0.300", "-99.700"},
                                           WeighingCase{"abc", "1,5", "0.000", "-1.000"},
                                           WeighingCase{"1e400", "5", "1.#INF", "1.#INF"},
                                           WeighingCase{"1e400", "1e400", "1.#INF", "-1.#IND"}));

// The largest weights stay finite: written in exponent form, never as infinity.
TEST(WeighingPage, HugeWeightsStayFinite) {
    HeadlessForm form;
    form.clickTab("选择夹1", 12);
    form.typeText("1e308");
    EXPECT_EQ(form.readText(kTolerance), formatNumber(1e308 * 0.003, 3));
    EXPECT_EQ(form.readText(kToSettle), formatNumber(1e308 * 0.997, 3));
    EXPECT_DOUBLE_EQ(textToNumber(form.readText(kToSettle)), 9.97e307);
}

class ToolStory : public ::testing::TestWithParam<Story> {};

TEST_P(ToolStory, EndsWithTheTextsTheSalespersonExpects) {
    HeadlessForm form;
    runStory(form, GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Stories, ToolStory,
    ::testing::Values(
        Story{"choosing the pages computes nothing",
              {clickTab("选择夹1", 12), clickTab("选择夹5", 1), expectFocus(kAmount),
               clickTab("选择夹5", 0), expectFocus(kShipped), expect(kTolerance, ""),
               expect(kToSettle, ""), expect(kCapitals, "")}},
        Story{"every key recomputes",
              {clickTab("选择夹1", 12), type(kShipped, "1"), expect(kTolerance, "0.003"),
               expect(kToSettle, "0.997"), type(kShipped, "0"), expect(kTolerance, "0.030"),
               expect(kToSettle, "9.970")}},
        Story{"a write into an unfocused input recomputes nothing",
              {clickTab("选择夹1", 12), clickTab("选择夹5", 1), write(kShipped, "100"),
               write(kReceived, "99"), expect(kTolerance, ""), expect(kToSettle, ""),
               clickTab("选择夹5", 0), write(kAmount, "5"), expect(kCapitals, "")}},
        Story{"Tab back into the shipped weight selects it for retyping",
              {clickTab("选择夹1", 12), type(kShipped, "100"), press(kTab), type(kReceived, "99.8"),
               press(kShiftTab), type(kShipped, "200"), expect(kShipped, "200"),
               expect(kTolerance, "0.600"), expect(kToSettle, "99.600")}},
        Story{"1234.5 in capitals",
              {clickTab("选择夹1", 12), clickTab("选择夹5", 1), type(kAmount, "1234.5"),
               expect(kCapitals, "壹仟贰佰叁拾肆元伍角整")}},
        Story{"blanks around the amount",
              {clickTab("选择夹1", 12), clickTab("选择夹5", 1), type(kAmount, "\u3000 12 "),
               expect(kCapitals, "壹拾贰元整")}},
        Story{"full-width digits from a Chinese input method",
              {clickTab("选择夹1", 12), clickTab("选择夹5", 1), type(kAmount, "１２．５"),
               expect(kCapitals, "壹拾贰元伍角整")}},
        Story{"an amount too large",
              {clickTab("选择夹1", 12), clickTab("选择夹5", 1), type(kAmount, "10000000000000"),
               expect(kCapitals, "溢出")}},
        Story{"an amount beyond a double's range",
              {clickTab("选择夹1", 12), clickTab("选择夹5", 1), type(kAmount, "1e400"),
               expect(kCapitals, "溢出")}},
        Story{"not a number",
              {clickTab("选择夹1", 12), clickTab("选择夹5", 1), type(kAmount, "abc"),
               expect(kCapitals, "零")}},
        Story{"outputs are kept when the user leaves and returns",
              {clickTab("选择夹1", 12), type(kShipped, "100"), clickTab("选择夹5", 1),
               type(kAmount, "7"), clickTab("选择夹1", 0), clickTab("选择夹1", 12),
               expect(kTolerance, "0.300"), expect(kToSettle, "99.700"), clickTab("选择夹5", 1),
               expect(kCapitals, "柒元整")}}));

TEST(AmountPage, ClearingTheAmountGivesZero) {
    HeadlessForm form;
    form.clickTab("选择夹1", 12);
    form.clickTab("选择夹5", 1);
    form.typeText("12");
    form.pressBackspace();
    EXPECT_EQ(form.readText(kCapitals), "壹元整");
    form.pressBackspace();
    EXPECT_EQ(form.readText(kAmount), "");
    EXPECT_EQ(form.readText(kCapitals), "零");
}

TEST(AmountPage, CopyPutsTheCapitalsOnTheClipboard) {
    HeadlessForm form;
    form.clickTab("选择夹1", 12);
    form.clickTab("选择夹5", 1);
    form.typeText("1234.5");
    form.clickControl(kCopyButton);
    form.typeText("6");
    form.clickControl(kCopyButton);
    const std::vector<std::string> copied{"壹仟贰佰叁拾肆元伍角整", "壹仟贰佰叁拾肆元伍角陆分"};
    EXPECT_EQ(form.recordedClipboard().texts, copied);
    EXPECT_EQ(form.readText(kAmount), "1234.56");
}

TEST(AmountPage, CopyBeforeAnythingWasComputedLeavesAnEmptyText) {
    HeadlessForm form;
    form.clickControl(kCopyButton);
    EXPECT_EQ(form.recordedClipboard().texts, std::vector<std::string>{""});
}

TEST(ToolHandlers, InputsSelectOnFocusAndRecomputeOnlyWhileFocused) {
    for (ControlName input : {kShipped, kReceived, kAmount}) {
        RecordingForm form;
        form.focus = input;
        form.texts = {{std::string(input), "12.5"}};
        dispatch(form, input, Event::FocusGained);
        EXPECT_EQ(form.log, std::vector<std::string>{"select " + std::string(input) + " 0 4"});
        for (bool focused : {true, false}) {
            RecordingForm changed;
            changed.focus = focused ? input : "编辑框1";
            dispatch(changed, input, Event::TextChanged);
            EXPECT_EQ(changed.log.empty(), !focused) << input << " focused " << focused;
        }
    }
    for (ControlName output : {kTolerance, kToSettle, kCapitals}) {
        EXPECT_EQ(findHandler(output, Event::TextChanged), nullptr) << output;
        EXPECT_EQ(findHandler(output, Event::FocusGained), nullptr) << output;
    }
}

// Tolerance first, then both inputs read afresh; p = w × 0.997 is stored before subtracting.
TEST(ToolHandlers, WeighingWritesToleranceThenWeightToSettle) {
    RecordingForm form;
    form.focus = kReceived;
    form.texts = {{std::string(kShipped), "25.5"}, {std::string(kReceived), "25.4"}};
    dispatch(form, kReceived, Event::TextChanged);
    const std::vector<std::string> expected{"write 编辑框38 0.077", "write 编辑框37 0.024"};
    EXPECT_EQ(form.log, expected);
    EXPECT_EQ(weightToSettle(25.5, 25.4), 25.5 * 0.997 - 25.4);
    EXPECT_EQ(weighingTolerance(25.5), 25.5 * 0.003);
}

} // namespace
} // namespace steel
