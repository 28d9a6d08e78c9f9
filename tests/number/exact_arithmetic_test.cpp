// The extended-precision inner results: cases where a plain double computation differs.
#include "number/exact_arithmetic.h"

#include <gtest/gtest.h>

#include <cmath>

namespace steel {
namespace {

struct ThreeCase {
    double a, b, c;
    double expected;
};

TEST(ProductOfThree, KeepsTheInnerProductWide) {
    // Expected values worked out with exact rational arithmetic: the inner product rounded to
    // a 64-bit significand, times c rounded again, then rounded to double.
    const ThreeCase cases[] = {
        {22.947, 44.351, 1000.0, 1017722.397},       // plain doubles give 1017722.3969999999
        {59.524, 11.12, 0.0785, 51.959690079999994}, // plain doubles give 51.95969008
        {12.968, 33.937, 0.001, 0.44009501599999995},
        {2, 3, 4, 24}};
    for (const ThreeCase& t : cases) {
        EXPECT_EQ(productOfThree(t.a, t.b, t.c), t.expected) << t.a << " " << t.b << " " << t.c;
    }
}

TEST(DifferenceOfThree, KeepsTheInnerDifferenceWide) {
    const double tiny = std::ldexp(1.0, -60);
    EXPECT_EQ(differenceOfThree(1.0, tiny, 1.0), -tiny); // plain doubles give 0
    EXPECT_EQ(differenceOfThree(200, 8, 8), 184);
    EXPECT_EQ(differenceOfThree(0.3, 0.1, 0.1), 0.09999999999999998);
}

} // namespace
} // namespace steel
