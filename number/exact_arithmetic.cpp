#include "exact_arithmetic.h"

#include <cfloat>
#include <cmath>
#include <limits>

namespace steel {

// On x86-64 long double is the x87 80-bit format with its 64-bit significand, which is exactly
// the width the weights were first computed in. Each operation below rounds to that width and
// the conversion back to double rounds once more.
static_assert(LDBL_MANT_DIG >= 64, "the inner result needs at least a 64-bit significand");

double productOfThree(double a, double b, double c) {
    const long double inner = static_cast<long double>(a) * static_cast<long double>(b);
    return static_cast<double>(inner * static_cast<long double>(c));
}

double differenceOfThree(double a, double b, double c) {
    const long double inner = static_cast<long double>(a) - static_cast<long double>(b);
    return static_cast<double>(inner - static_cast<long double>(c));
}

float toSingle(double value) {
    constexpr double kLargest = std::numeric_limits<float>::max();
    constexpr double kOverflow = 0x1p128 - 0x1p103; // halfway past the largest: ties go up
    if (std::isfinite(value) && std::fabs(value) > kLargest) {
        const float edge = std::fabs(value) >= kOverflow ? std::numeric_limits<float>::infinity()
                                                         : std::numeric_limits<float>::max();
        return std::signbit(value) ? -edge : edge;
    }
    return static_cast<float>(value);
}

} // namespace steel
