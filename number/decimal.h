// Decimal digits of doubles: exact parsing of a plain decimal number and the system's rounding
// rule (15 significant digits first, then halves away from zero). Shared by the number texts,
// the amount in capitals and the expression evaluator.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace steel::decimal {

constexpr bool isDigit(int c) {
    return c >= '0' && c <= '9';
}

// The nearest double to an unsigned decimal number written as digits, an optional point with
// digits and an optional exponent "e[+-]digits" (the caller has checked the form). A magnitude
// beyond the double range gives infinity, one below it zero.
double parseUnsigned(std::string_view digits) noexcept;

// A non-negative decimal value: digit[0].digit[1]... × 10^exponent, without trailing zeros.
// count == 0 means zero.
struct Digits {
    std::array<char, 17> digit{};
    int count = 0;
    int exponent = 0;
};

// The significant digits of a positive finite double rounded to nearest at `significant`
// digits (1 to 17), without trailing zeros.
Digits significantDigits(double magnitude, int significant) noexcept;

// The rounding every displayed result goes through: the positive finite magnitude is taken to
// 15 significant digits (what a double holds reliably, which absorbs the binary error of a
// computed product such as 11.261 × 25), and that decimal is rounded half away from zero to
// `places` places after the point (negative: tens, hundreds...) and to at most
// `maxSignificant` significant digits, whichever keeps fewer.
Digits roundHalfAway(double magnitude, int places, int maxSignificant) noexcept;

// Appends the digits at positions from..to-1 of the value, zeros past its last digit.
void appendDigits(std::string& text, const Digits& d, int from, int to);

// Appends the value in plain positional form, without trailing zeros: "0.00125", "120",
// "3.5". Zero (count 0) writes "0".
void appendPlain(std::string& text, const Digits& d);

} // namespace steel::decimal
