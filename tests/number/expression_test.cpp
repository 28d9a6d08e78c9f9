// Length expressions: the arithmetic subset, its rendering, and what is rejected.
#include "number/expression.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace steel {
namespace {

// One row: the input text and the exact text evaluateExpression returns for it, where an empty
// text means the input is rejected.
struct ExpressionCase {
    std::string text;
    std::string result;
};

// Quoting the text makes empty and blank inputs visible in failure output.
std::ostream& operator<<(std::ostream& out, const ExpressionCase& c) {
    return out << '"' << c.text << '"';
}

class EvaluateExpression : public testing::TestWithParam<ExpressionCase> {};

TEST_P(EvaluateExpression, GivesTheValueAsTextOrNothing) {
    EXPECT_EQ(evaluateExpression(GetParam().text), GetParam().result) << GetParam().text;
}

// Feeding a result back in must give the same text: a rendered number is itself a valid
// expression, and the empty result stays empty.
TEST_P(EvaluateExpression, GivesAResultBackUnchanged) {
    const std::string once = evaluateExpression(GetParam().text);
    EXPECT_EQ(evaluateExpression(once), once) << GetParam().text;
}

// Trailing zeros are dropped and 1/3 keeps 15 significant digits. An equals sign, a trailing
// operator, letters or the × sign reject the whole text rather than evaluating part of it.
INSTANTIATE_TEST_SUITE_P(Examples, EvaluateExpression,
                         testing::Values(ExpressionCase{"3*6", "18"}, ExpressionCase{"10/4", "2.5"},
                                         ExpressionCase{"(1+2)*1.5", "4.5"},
                                         ExpressionCase{"2.5*4", "10"},
                                         ExpressionCase{"1/3", "0.333333333333333"},
                                         ExpressionCase{"6.00", "6"}, ExpressionCase{".5", "0.5"},
                                         ExpressionCase{"3 * 6", "18"}, ExpressionCase{"", ""},
                                         ExpressionCase{"3*6=18", ""}, ExpressionCase{"3*", ""},
                                         ExpressionCase{"abc", ""}, ExpressionCase{"3×6", ""},
                                         ExpressionCase{"18", "18"}));

// Usual precedence and left association apply: 10-4-3 is (10-4)-3 = 3 and 100/10/5 is 2. A unary
// sign may start the text or follow an operator, but two adjacent minus signs need a space between
// them (see Rejected). Fractions keep 15 significant digits, as 123456789.123456789 gives
// 123456789.123457, while whole results below 1e21 print every digit, as 9007199254740994 does.
// 1e21 and 1e-7 switch to exponent form, and a literal that underflows gives 0.
INSTANTIATE_TEST_SUITE_P(
    Arithmetic, EvaluateExpression,
    testing::Values(
        ExpressionCase{"2+3*4", "14"}, ExpressionCase{"10-4-3", "3"},
        ExpressionCase{"100/10/5", "2"}, ExpressionCase{"(2+3)*4", "20"},
        ExpressionCase{"-(3+2)", "-5"}, ExpressionCase{"+3", "3"}, ExpressionCase{"- -3", "3"},
        ExpressionCase{"3 - -2", "5"}, ExpressionCase{"3+-2", "1"}, ExpressionCase{"3*-2", "-6"},
        ExpressionCase{"-1/2", "-0.5"}, ExpressionCase{"-.5", "-0.5"},
        ExpressionCase{"2/3", "0.666666666666667"}, ExpressionCase{"0.1+0.2", "0.3"},
        ExpressionCase{"5.*2", "10"}, ExpressionCase{".5+.5", "1"}, ExpressionCase{"1e5", "100000"},
        ExpressionCase{"1E-3", "0.001"}, ExpressionCase{"2.5e+1", "25"},
        ExpressionCase{"010", "10"}, ExpressionCase{"0*-1", "0"}, ExpressionCase{"(((3)))", "3"},
        ExpressionCase{"123456789.123456789", "123456789.123457"},
        ExpressionCase{"0.000001", "0.000001"}, ExpressionCase{"1e-7", "1e-7"},
        ExpressionCase{"-1.5e-7", "-1.5e-7"}, ExpressionCase{"1e20", "100000000000000000000"},
        ExpressionCase{"2*4503599627370497", "9007199254740994"}, ExpressionCase{"1e21", "1e+21"},
        ExpressionCase{"1.23456789012345678e25", "1.23456789012346e+25"},
        ExpressionCase{"1e-400", "0"}));

// Full-width digits and operators read like their ASCII forms, and ideographic and other blanks
// separate tokens like plain spaces. 3★6 gives 18, so ★ multiplies. Text that is only blanks gives
// the empty result.
INSTANTIATE_TEST_SUITE_P(BlanksAndFullWidthForms, EvaluateExpression,
                         testing::Values(ExpressionCase{"３＊６", "18"},
                                         ExpressionCase{"（１＋２）／４", "0.75"},
                                         ExpressionCase{"3　*　6", "18"},
                                         ExpressionCase{"3\xC2\xA0*\xC2\xA0"
                                                        "6",
                                                        "18"},
                                         ExpressionCase{"\t3*6\r\n", "18"},
                                         ExpressionCase{"3★6", "18"}, ExpressionCase{"  ", ""},
                                         ExpressionCase{"　", ""}));

// Besides syntax errors, anything whose value is not finite is rejected: a division by zero, 0/0,
// a 1e400 literal, and a product that overflows. d is refused as an exponent letter here. Any
// trailing byte that cannot continue the expression, including an embedded NUL, rejects it.
INSTANTIATE_TEST_SUITE_P(
    Rejected, EvaluateExpression,
    testing::Values(
        ExpressionCase{"3--2", ""}, ExpressionCase{"--3", ""}, ExpressionCase{"3++2", ""},
        ExpressionCase{"３－－２", ""}, ExpressionCase{"6/0", ""}, ExpressionCase{"-6/0", ""},
        ExpressionCase{"0/0", ""}, ExpressionCase{"1e400", ""}, ExpressionCase{"1e300*1e300", ""},
        ExpressionCase{"0x10", ""}, ExpressionCase{"'3'", ""}, ExpressionCase{"\"3\"", ""},
        ExpressionCase{"Math.sqrt(4)", ""}, ExpressionCase{"x", ""}, ExpressionCase{"3x", ""},
        ExpressionCase{"1d2", ""}, ExpressionCase{"1e", ""}, ExpressionCase{"1e+", ""},
        ExpressionCase{"3.5.2", ""}, ExpressionCase{"1 2", ""}, ExpressionCase{"()", ""},
        ExpressionCase{"(3", ""}, ExpressionCase{"3)", ""}, ExpressionCase{"2**3", ""},
        ExpressionCase{"3//2", ""}, ExpressionCase{"3/*c*/", ""}, ExpressionCase{"1,2", ""},
        ExpressionCase{"3;", ""}, ExpressionCase{".", ""}, ExpressionCase{"-", ""},
        ExpressionCase{"3\xFF", ""}, ExpressionCase{"3*6。", ""},
        ExpressionCase{std::string("3\0", 2), ""}));

// 256 levels of parentheses are accepted and 257 rejected, so the limit sits exactly at a depth of
// 256.
TEST(EvaluateExpression, NestingIsBounded) {
    auto nested = [](int depth) {
        return std::string(static_cast<std::size_t>(depth), '(') + "7" +
               std::string(static_cast<std::size_t>(depth), ')');
    };
    EXPECT_EQ(evaluateExpression(nested(256)), "7");
    EXPECT_EQ(evaluateExpression(nested(257)), "");
}

} // namespace
} // namespace steel
