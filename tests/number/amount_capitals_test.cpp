// The amount in capitals: every worked example, the edge cases and the mended rounding.
#include "number/amount_capitals.h"

#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <string>

namespace steel {
namespace {

struct AmountCase {
    double amount;
    std::string text;
};

// gtest prints each parameter through this operator; showing only the amount keeps the name of a
// failing row short, and the full expected text still appears in the EXPECT_EQ message.
std::ostream& operator<<(std::ostream& out, const AmountCase& c) {
    return out << c.amount;
}

// Holds no state; each INSTANTIATE_TEST_SUITE_P below feeds it a list of AmountCase rows.
class AmountToCapitals : public testing::TestWithParam<AmountCase> {};

// Compares the whole string, so one extra 零 or a missing 整 fails the row; the streamed amount
// names the row on failure.
TEST_P(AmountToCapitals, WritesTheChequeText) {
    EXPECT_EQ(amountToCapitals(GetParam().amount), GetParam().text) << GetParam().amount;
}

// Amounts are rounded to whole fen before they are written: 0.004 gives 零 while 0.005 gives 壹分. 整
// follows a text ending in yuan or jiao but never one ending in fen. One 零 stands for each run of
// zero digits, as 1.05 gives 壹元零伍分. 9999999999999.99 is the largest amount written in full, and
// 1e13 already gives 溢出. A negative amount that rounds to nothing gives 零 without 负.
INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, AmountToCapitals,
    testing::Values(
        AmountCase{0, "零"}, AmountCase{0.004, "零"}, AmountCase{0.005, "壹分"},
        AmountCase{0.05, "伍分"}, AmountCase{0.5, "伍角整"}, AmountCase{0.55, "伍角伍分"},
        AmountCase{1, "壹元整"}, AmountCase{1.5, "壹元伍角整"}, AmountCase{1.05, "壹元零伍分"},
        AmountCase{10.05, "壹拾元零伍分"}, AmountCase{100.1, "壹佰元零壹角整"},
        AmountCase{101.5, "壹佰零壹元伍角整"}, AmountCase{110, "壹佰壹拾元整"},
        AmountCase{10000, "壹万元整"}, AmountCase{101000, "壹拾万零壹仟元整"},
        AmountCase{10000001, "壹仟万零壹元整"}, AmountCase{101000000, "壹亿零壹佰万元整"},
        AmountCase{1000010000, "壹拾亿零壹万元整"},
        AmountCase{1234567890123.45, "壹万贰仟叁佰肆拾伍亿陆仟柒佰捌拾玖万零壹佰贰拾叁元肆角伍分"},
        AmountCase{9999999999999.99,
                   "玖万玖仟玖佰玖拾玖亿玖仟玖佰玖拾玖万玖仟玖佰玖拾玖元玖角玖分"},
        AmountCase{10000000000000, "溢出"}, AmountCase{-5, "负伍元整"}, AmountCase{-0.001, "零"}));

// As a double, 1.005 lies slightly below 1.005, yet it still gives one fen, so the rounding does
// not follow the raw binary value. 9999999999999.994 rounds down to the largest full amount. NaN
// gives 零, the same text as an amount that rounds to nothing.
INSTANTIATE_TEST_SUITE_P(
    Edges, AmountToCapitals,
    testing::Values(AmountCase{1.005, "壹元零壹分"}, AmountCase{1.50, "壹元伍角整"},
                    AmountCase{0.50, "伍角整"}, AmountCase{100.10, "壹佰元零壹角整"},
                    AmountCase{1000000000000, "壹万亿元整"}, AmountCase{100000000, "壹亿元整"},
                    AmountCase{1234.5, "壹仟贰佰叁拾肆元伍角整"}, AmountCase{20, "贰拾元整"},
                    AmountCase{100000.01, "壹拾万元零壹分"}, AmountCase{-0.0, "零"},
                    AmountCase{-1234.56, "负壹仟贰佰叁拾肆元伍角陆分"},
                    // halves away from zero at every magnitude
                    AmountCase{256.025, "贰佰伍拾陆元零叁分"},
                    AmountCase{10000.005, "壹万元零壹分"}, AmountCase{-0.005, "负壹分"},
                    AmountCase{9999999999999.994,
                               "玖万玖仟玖佰玖拾玖亿玖仟玖佰玖拾玖万玖仟玖佰玖拾玖元玖角玖分"},
                    // one fen more than the largest amount written in full
                    AmountCase{9999999999999.996, "溢出"}, AmountCase{1e300, "溢出"},
                    AmountCase{-1e300, "溢出"},
                    AmountCase{std::numeric_limits<double>::infinity(), "溢出"},
                    AmountCase{-std::numeric_limits<double>::infinity(), "溢出"},
                    AmountCase{std::numeric_limits<double>::quiet_NaN(), "零"}));

} // namespace
} // namespace steel
