// The H-beam calculation page: the area in single precision, the web as one extended-precision
// difference, the total from the weight as displayed, and the focus handling of its inputs.
#include "pages/bindings.h"
#include "pages/hbeam_calc_page.h"
#include "tests/support/headless_form.h"
#include "tests/support/recording_form.h"
#include "tests/support/user_story.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace steel {
namespace {

using namespace steel::testing;

constexpr ControlName kInputs[] = {"编辑框96", "编辑框92", "编辑框93", "编辑框94", "编辑框95"};

// H, B, t1, t2 in mm, length in m → weight per metre and total, worked by hand:
// area = (H − 2·t2)·t1 + 2·B·t2 in single precision, weight = area × 0.00785.
struct HBeamCase {
    std::string_view height, width, web, flange, length, perMetre, total;
};

TEST(RecomputeHBeam, WeightFromTheSectionAndTotalFromTheWeightShown) {
    const HBeamCase cases[] = {
        {"200", "200", "8", "12", "6", "48.733", "292.40"},       // 6208 mm²
        {"200", "200", "8", "12", "100", "48.733", "4873.30"},    // not 100 × 48.7328
        {"657", "477", "10.5", "33.4", "1", "298.777", "298.78"}, // 38060.703125 mm² as single
        {"100", "100", "6", "8", "12", "16.516", "198.19"},       // 2104 mm²
        {"300", "300", "10", "15", "6", "91.845", "551.07"},      // 11700 mm²
        {"194", "150", "6", "9", "2.5", "29.485", "73.71"},       // 3756 mm²
        {"２００", "200", "8", "12", "6", "48.733", "292.40"},    // full-width digits
        {"200", "200", "8", "12", "3*6", "48.733", "146.20"},     // unevaluated: counts as 3
        {"10", "0", "8", "12", "1", "-0.879", "-0.88"},           // web −14 mm: no validation
        {"", "", "", "", "", "0.000", "0.00"},
        {"abc", "x", "", "-", "?", "0.000", "0.00"},
        // 1e40 overflows single precision: the area is infinite, and so is the total.
        {"1e40", "0", "1", "0", "2", "1.#INF", "1.#INF"},
        // Just past the largest single the web rounds down to it (area about 3.40 mm² with
        // t1 = 1e-38); past the halfway point to 2^128 it becomes infinite.
        {"3.4028235e38", "0", "1e-38", "0", "1", "0.027", "0.03"},
        {"3.5e38", "0", "1e-38", "0", "1", "1.#INF", "1.#INF"},
        // Infinity times a zero web thickness is undefined, and so is the total.
        {"1e40", "0", "0", "0", "2", "-1.#IND", "-1.#IND"},
    };
    for (const HBeamCase& c : cases) {
        RecordingForm form;
        const std::string_view values[] = {c.height, c.width, c.web, c.flange, c.length};
        for (std::size_t i = 0; i < std::size(kInputs); ++i) {
            form.texts[std::string(kInputs[i])] = values[i];
        }
        recomputeHBeam(form);
        SCOPED_TRACE(std::string(c.height) + " " + std::string(c.width) + " " + std::string(c.web) +
                     " " + std::string(c.flange) + " " + std::string(c.length));
        EXPECT_EQ(form.readText("编辑框90"), c.perMetre);
        EXPECT_EQ(form.readText("编辑框91"), c.total);
        const std::vector<std::string> order{"write 编辑框90 " + std::string(c.perMetre),
                                             "write 编辑框91 " + std::string(c.total)};
        EXPECT_EQ(form.log, order);
    }
}

TEST(HBeamHandlers, EnteringAnyInputEvaluatesTheLengthSelectsAndRecomputes) {
    for (ControlName input : kInputs) {
        RecordingForm form;
        form.focus = input;
        form.texts = {{"编辑框96", "200"},
                      {"编辑框92", "200"},
                      {"编辑框93", "8"},
                      {"编辑框94", "12"},
                      {"编辑框95", "3*6"}};
        dispatch(form, input, Event::FocusGained);
        const std::string selected = std::to_string(form.readText(input).size());
        const std::vector<std::string> expected{"write 编辑框95 18",
                                                "select " + std::string(input) + " 0 " + selected,
                                                "write 编辑框90 48.733", "write 编辑框91 877.19"};
        EXPECT_EQ(form.log, expected) << input;
    }
}

TEST(HBeamHandlers, TextChangesRecomputeOnlyInTheFocusedField) {
    std::vector<ControlName> guarded(std::begin(kInputs), std::end(kInputs));
    guarded.push_back("编辑框90");
    for (ControlName field : guarded) {
        for (bool focused : {true, false}) {
            RecordingForm form;
            form.focus = focused ? field : "编辑框1";
            dispatch(form, field, Event::TextChanged);
            EXPECT_EQ(form.log.size(), focused ? 2u : 0u) << field << " focused " << focused;
        }
    }
    EXPECT_EQ(findHandler("编辑框91", Event::TextChanged), nullptr);
}

class HBeamStory : public ::testing::TestWithParam<Story> {};

TEST_P(HBeamStory, EndsWithTheTextsTheSalespersonExpects) {
    HeadlessForm form;
    runStory(form, GetParam());
}

// Opens the calculation page and types the four dimensions of a 200 × 200 beam.
std::vector<Step> with200Beam(std::vector<Step> more) {
    std::vector<Step> steps{
        clickTab("选择夹1", 4),       clickTab("选择夹3", 1),     expectFocus("编辑框96"),
        expect("编辑框90", "0.000"),  expect("编辑框91", "0.00"), type("编辑框96", "200"),
        clickField("编辑框92"),       type("编辑框92", "200"),    clickField("编辑框93"),
        type("编辑框93", "8"),        clickField("编辑框94"),     type("编辑框94", "12"),
        expect("编辑框90", "48.733"), expect("编辑框91", "0.00")};
    steps.insert(steps.end(), more.begin(), more.end());
    return steps;
}

INSTANTIATE_TEST_SUITE_P(
    Stories, HBeamStory,
    ::testing::Values(
        Story{"a 200 beam of 6 m",
              with200Beam({clickField("编辑框95"), type("编辑框95", "6"),
                           expect("编辑框90", "48.733"), expect("编辑框91", "292.40")})},
        Story{"100 m from the rounded weight",
              with200Beam({clickField("编辑框95"), type("编辑框95", "100"),
                           expect("编辑框91", "4873.30")})},
        Story{"3*6 turns into 18 when the H field is clicked",
              with200Beam({clickField("编辑框95"), type("编辑框95", "3*6"),
                           expect("编辑框91", "146.20"), clickField("编辑框96"),
                           expect("编辑框95", "18"), expect("编辑框91", "877.19")})},
        Story{"3*6 stays when a tab is clicked",
              with200Beam({clickField("编辑框95"), type("编辑框95", "3*6"), clickTab("选择夹1", 1),
                           expect("编辑框95", "3*6"), expect("编辑框91", "146.20")})},
        Story{"Tab steps through the inputs and evaluates the length",
              with200Beam({clickField("编辑框95"), type("编辑框95", "2*3"),
                           expect("编辑框91", "97.47"), press(kTab), expectFocus("编辑框96"),
                           expect("编辑框95", "6"), expect("编辑框91", "292.40"), press(kShiftTab),
                           expectFocus("编辑框95"), press(kEnter), expectFocus("编辑框96"),
                           expect("编辑框91", "292.40")})},
        Story{"the single-precision area",
              {clickTab("选择夹1", 4), clickTab("选择夹3", 1), type("编辑框96", "657"),
               clickField("编辑框92"), type("编辑框92", "477"), clickField("编辑框93"),
               type("编辑框93", "10.5"), clickField("编辑框94"), type("编辑框94", "33.4"),
               clickField("编辑框95"), type("编辑框95", "1"), expect("编辑框90", "298.777"),
               expect("编辑框91", "298.78")}},
        Story{"the look-up tab of 选择夹3 goes to its length",
              {clickTab("选择夹1", 4), clickTab("选择夹3", 1), expectFocus("编辑框96"),
               clickTab("选择夹3", 0), expectFocus("编辑框89")}}));

} // namespace
} // namespace steel
