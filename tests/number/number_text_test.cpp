// Field texts to numbers and results back to texts: every worked example and edge case.
#include "number/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>

namespace steel {
namespace {

// The value textToNumber gives for a number too large for a double.
constexpr double kInf = std::numeric_limits<double>::infinity();

// Input text and the double that textToNumber must return for it. The sign of zero is part of the
// expectation.
struct TextCase {
    std::string text;
    double value;
};

// Quoting shows leading blanks and empty texts in failure output.
std::ostream& operator<<(std::ostream& out, const TextCase& c) {
    return out << '"' << c.text << '"';
}

class TextToNumber : public testing::TestWithParam<TextCase> {};

// EXPECT_EQ treats -0.0 and 0 as equal, so the signbit comparison is what tells the -0 cases from
// the +0 ones.
TEST_P(TextToNumber, ReadsTheNumberAtTheStart) {
    const TextCase& c = GetParam();
    const double read = textToNumber(c.text);
    EXPECT_EQ(read, c.value) << c.text;
    EXPECT_EQ(std::signbit(read), std::signbit(c.value)) << c.text;
}

// Only the number at the start is read, after leading blanks are skipped, so 1,234.5 gives 1 and
// 12.5abc gives 12.5. Full-width digits, signs, point and exponent letters read like ASCII ones,
// and D or d is an exponent letter like e. An exponent with no digits is ignored, so 1e gives 1.
// Rounding goes to the nearest double: 9007199254740993 ties to even and gives ...992, but a
// nonzero tail after it tips the result to ...994. inf and nan are not read as numbers.
INSTANTIATE_TEST_SUITE_P(
    WorkedExamplesAndEdges, TextToNumber,
    testing::Values(TextCase{"12.5abc", 12.5}, TextCase{"１２．５", 12.5}, TextCase{"－３", -3},
                    TextCase{"  7", 7}, TextCase{"1,234.5", 1}, TextCase{"2.5D2", 250},
                    TextCase{"3.5e-2x", 0.035}, TextCase{"", 0}, TextCase{"1e400", kInf},
                    TextCase{"-1e400", -kInf}, TextCase{"1e-400", 0}, TextCase{"-1e-400", -0.0},
                    // no number: positive zero
                    TextCase{"   ", 0}, TextCase{"　　", 0}, TextCase{"+", 0}, TextCase{"-", 0},
                    TextCase{".", 0}, TextCase{"-.", 0}, TextCase{"abc", 0}, TextCase{"-0", -0.0},
                    TextCase{"e5", 0},
                    // the number ends at the first character that cannot continue it
                    TextCase{"12.5.3", 12.5}, TextCase{"1 2", 1}, TextCase{"１　２", 1},
                    TextCase{"１ ２", 1}, TextCase{"0x10", 0}, TextCase{"1e", 1},
                    TextCase{"1e+", 1}, TextCase{"1E-", 1}, TextCase{"1d", 1},
                    TextCase{"12。5", 12}, TextCase{"1，5", 1}, TextCase{"7kg", 7},
                    TextCase{"12\xE4", 12},
                    TextCase{"1\xFF"
                             "2",
                             1},
                    TextCase{"inf", 0}, TextCase{"nan", 0},
                    TextCase{"\xC2\xA0"
                             "7",
                             0},
                    // forms of the mantissa and exponent
                    TextCase{".5", 0.5}, TextCase{"5.", 5}, TextCase{"+5", 5},
                    TextCase{"-.25", -0.25}, TextCase{"2.5d+2", 250}, TextCase{"2.5E2", 250},
                    TextCase{"25e-1", 2.5}, TextCase{"２．５Ｄ２", 250},
                    TextCase{"２．５ｅ－１", 0.25}, TextCase{"010", 10},
                    TextCase{"\t\n\v\f\r 7", 7}, TextCase{"　７．８５", 7.85},
                    // the nearest double, also for long and extreme texts
                    TextCase{"0.1", 0.1}, TextCase{"9007199254740993", 9007199254740992.0},
                    TextCase{"9007199254740993.0000000001", 9007199254740994.0},
                    TextCase{"1.7976931348623157e308", std::numeric_limits<double>::max()},
                    TextCase{"4.9406564584124654e-324", std::numeric_limits<double>::denorm_min()},
                    TextCase{"2e-324", 0}, TextCase{"1e99999999999999999999", kInf},
                    TextCase{"0.000000000000000000000000000001e30", 1},
                    TextCase{"100000000000000000000000000000e-28", 10}));

// Value, count of decimal places, whether commas group the thousands, and the exact text expected.
struct FormatCase {
    double value;
    int decimals;
    bool grouping;
    std::string text;
};

std::ostream& operator<<(std::ostream& out, const FormatCase& c) {
    return out << c.value << " with " << c.decimals;
}

class FormatNumber : public testing::TestWithParam<FormatCase> {};

// A positive decimal count always gives exactly that many places, padded with zeros.
TEST_P(FormatNumber, RoundsHalfAwayAndPads) {
    const FormatCase& c = GetParam();
    EXPECT_EQ(formatNumber(c.value, c.decimals, c.grouping), c.text)
        << c.value << " with " << c.decimals;
}

// 2.675 and 1.005 lie just below the half as doubles, yet both round up, so the rounding does not
// follow the raw binary value. 123456789012.3456 keeps 13 significant digits and fills the places
// after them with zeros. A negative count rounds to tens, hundreds and so on, so 1234.5 with -2
// gives 1200.
INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, FormatNumber,
    testing::Values(FormatCase{2.5, 3, false, "2.500"}, FormatCase{2, 3, false, "2.000"},
                    FormatCase{0, 3, false, "0.000"}, FormatCase{-1.25, 3, false, "-1.250"},
                    FormatCase{2.0005, 3, false, "2.001"}, FormatCase{0.0004, 3, false, "0.000"},
                    FormatCase{-0.0001, 3, false, "0.000"}, FormatCase{2.675, 2, false, "2.68"},
                    FormatCase{1.005, 2, false, "1.01"},
                    FormatCase{123456789012.3456, 3, false, "123456789012.300"},
                    FormatCase{1234567.891, 2, true, "1,234,567.89"},
                    FormatCase{1234.5, -2, false, "1200"}, FormatCase{kInf, 3, false, "1.#INF"}));

// A carry can run through every place: 99999.9995 with 3 decimals gives 100000.000. The exponent
// is written with at least three digits, as 1e+013, and the largest double keeps 13 significant
// digits. 1e-7 takes exponent form even with 8 places asked for, while 0.00012 stays plain. Any
// NaN, including inf minus inf, prints -1.#IND. Commas group only the integer part and never touch
// exponent form.
INSTANTIATE_TEST_SUITE_P(
    Edges, FormatNumber,
    testing::Values(
        // halves away from zero, also where the double lies just below the half
        FormatCase{0.0005, 3, false, "0.001"}, FormatCase{2.0035, 3, false, "2.004"},
        FormatCase{-2.675, 2, false, "-2.68"}, FormatCase{-0.0005, 3, false, "-0.001"},
        FormatCase{2.5, 0, false, "3"}, FormatCase{1250, -2, false, "1300"},
        FormatCase{40, -2, false, "0"}, FormatCase{-40, -2, false, "0"},
        // at every magnitude: computed products whose decimal form ends in 5
        FormatCase{11.261 * 25, 2, false, "281.53"}, FormatCase{38.105 * 5, 2, false, "190.53"},
        FormatCase{32.0025, 3, false, "32.003"}, FormatCase{8191.9995, 3, false, "8192.000"},
        FormatCase{123456.7895, 3, false, "123456.790"},
        FormatCase{99999.9995, 3, false, "100000.000"},
        // never a minus in front of a zero
        FormatCase{-0.0, 3, false, "0.000"}, FormatCase{-0.0004, 3, false, "0.000"},
        FormatCase{-0.004, 2, false, "0.00"}, FormatCase{5e-324, 3, false, "0.000"},
        // at most 13 significant digits; the missing places are zeros
        FormatCase{12345678901.235, 2, false, "12345678901.24"},
        FormatCase{12345678901.235, 3, false, "12345678901.240"},
        FormatCase{1234567890123.4, 2, false, "1234567890123.00"},
        FormatCase{9999999999999.4, 3, false, "9999999999999.000"},
        // from 1e13 on the exponent form, never padded and never infinity
        FormatCase{9999999999999.9, 2, false, "1e+013"}, FormatCase{1e306, 3, false, "1e+306"},
        FormatCase{-1.5e13, 3, false, "-1.5e+013"},
        FormatCase{std::numeric_limits<double>::max(), 3, false, "1.797693134862e+308"},
        FormatCase{1e-7, 8, false, "1e-007"}, FormatCase{0.00012, 5, false, "0.00012"},
        // values that are not numbers
        FormatCase{-kInf, 3, false, "-1.#INF"}, FormatCase{kInf, 2, true, "1.#INF"},
        FormatCase{std::numeric_limits<double>::quiet_NaN(), 3, false, "-1.#IND"},
        FormatCase{kInf - kInf, 2, false, "-1.#IND"},
        // grouping
        FormatCase{-123456, 0, true, "-123,456"}, FormatCase{-123456, 3, true, "-123,456.000"},
        FormatCase{123, 2, true, "123.00"}, FormatCase{1000, 0, true, "1,000"},
        FormatCase{-1000.5, 1, true, "-1,000.5"}, FormatCase{1e306, 3, true, "1e+306"}));

// A huge decimal count still gives a bounded text, the most negative count rounds 1.5 to 0, and
// -299 places leave 1e300 in exponent form.
TEST(FormatNumber, WildDecimalCountsGiveABoundedText) {
    EXPECT_LE(formatNumber(1.5, std::numeric_limits<int>::max()).size(), 410u);
    EXPECT_EQ(formatNumber(1.5, std::numeric_limits<int>::min()), "0");
    EXPECT_EQ(formatNumber(1e300, -299), "1e+300");
}

struct RoundCase {
    double value;
    double rounded;
};

// Rounds to a whole number, halves away from zero, judged on the value at 15 significant digits.
// 1.005 * 100 is just below 100.5 as a double but reads 100.5 at 15 digits, so it gives 101.
// Values too large to have a fraction come back unchanged, and 0.4999999999999 is still below the
// half.
TEST(NudgedRound, HalvesGoAwayFromZeroOnTheFifteenDigitValue) {
    const RoundCase cases[] = {{1.005 * 100, 101},
                               {0.49, 0},
                               {0.5, 1},
                               {2.5, 3},
                               {281.525 * 1000, 281525},
                               {-2.5, -3},
                               {0, 0},
                               {4503599627370497.0, 4503599627370497.0},
                               {1e300, 1e300},
                               {0.4999999999999, 0}};
    for (const RoundCase& c : cases) {
        EXPECT_EQ(nudgedRound(c.value), c.rounded) << c.value;
    }
}

struct LengthCase {
    std::string text;
    int length;
};

// Each ASCII byte counts one and each other whole character counts two. A byte that is not part of
// a valid sequence counts two on its own, so a stray byte after a counts 1 + 2 = 3, and the last
// case gives 4 for its two bytes.
TEST(TextLength, CountsAsciiOnceAndEveryOtherCharacterTwice) {
    const LengthCase cases[] = {{"", 0},     {"abc", 3}, {"中文", 4},    {"3*6中", 5},
                                {"１２", 4}, {"　", 2},  {"\xFF", 2},    {"a\xE4", 3},
                                {"😀", 2},    {"ü", 2},   {"\xC0\xAF", 4}};
    for (const LengthCase& c : cases) {
        EXPECT_EQ(textLength(c.text), c.length) << c.text;
    }
}

struct TrimCase {
    std::string text;
    std::string trimmed;
};

// Only ASCII and ideographic spaces are stripped; tabs and line ends stay. An incomplete character
// at the very end is cut off, but a space before it stays, as a \xE4\xB8 shows. Other stray bytes
// are kept, whether in the middle or at an end.
TEST(TrimSpaces, StripsBlanksAndIdeographicSpacesAtBothEnds) {
    const TrimCase cases[] = {{"", ""},
                              {"   ", ""},
                              {"　 　", ""},
                              {"  a b  ", "a b"},
                              {"　中 文　", "中 文"},
                              {"\ta\t", "\ta\t"},
                              {" a\r\n", "a\r\n"},
                              {"a\xE4", "a"},
                              {"a \xE4\xB8", "a "},
                              {" \xFF ", "\xFF"},
                              {"1\xFF"
                               "2",
                               "1\xFF"
                               "2"}};
    for (const TrimCase& c : cases) {
        EXPECT_EQ(trimSpaces(c.text), c.trimmed) << c.text;
    }
}

} // namespace
} // namespace steel

// A displayed result read back for a further figure: the special texts keep their meaning,
// everything else reads as textToNumber reads it.
TEST(ShownValue, ReadsBackWhatFormatNumberWrote) {
    // Each of the three special texts formatNumber writes maps back to its value. textToNumber
    // would read them as 1 or -1, because it stops at the #.
    EXPECT_EQ(steel::shownValue("1.#INF"), std::numeric_limits<double>::infinity());
    EXPECT_EQ(steel::shownValue("-1.#INF"), -std::numeric_limits<double>::infinity());
    EXPECT_TRUE(std::isnan(steel::shownValue("-1.#IND")));
    // For ordinary values, including the exponent form of 1e300, reading the displayed text back
    // must give exactly what textToNumber gives for it.
    for (double value : {0.0, 2.5, -1.25, 12345678901.24, 1e300}) {
        for (int decimals : {2, 3}) {
            const std::string text = steel::formatNumber(value, decimals);
            EXPECT_EQ(steel::shownValue(text), steel::textToNumber(text)) << text;
        }
    }
    EXPECT_EQ(steel::shownValue("1.#INFx"), 1.0); // only the exact texts are special
}
