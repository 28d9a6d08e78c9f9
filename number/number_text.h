// Field texts to numbers and results back to texts, exactly as the salesperson sees them.
// Texts are UTF-8; the full-width forms U+FF01..U+FF5E read as ASCII 0x21..0x7E, U+3000 as a
// blank, ☆ and ★ as '*'. An invalid UTF-8 byte is stepped over as one unit.
#pragma once

#include <string>
#include <string_view>

namespace steel {

// How formatNumber writes values that are not finite numbers.
inline constexpr std::string_view kShownInfinity = "1.#INF";
inline constexpr std::string_view kShownMinusInfinity = "-1.#INF";
inline constexpr std::string_view kShownUndefined = "-1.#IND";

// The value of the number at the start of the text (after full-width normalisation and
// leading white space); 0 when there is none. Never fails.
double textToNumber(std::string_view text);

// The value rounded half away from zero to `decimals` places and written with exactly that
// many places after the point ("2.500", "0.000", "1.#INF", "-1.#IND").
std::string formatNumber(double value, int decimals, bool grouping = false);

// The whole number nearest to the value with halves away from zero, counted on the value's
// 15 significant decimal digits, so that 1.005 × 100 (100.49999999999999 as a double) gives
// 101. The rounding step of formatNumber and amountToCapitals.
double nudgedRound(double value);

// The value of a result as formatNumber wrote it: textToNumber, except that the texts of
// infinity ("1.#INF", "-1.#INF") and of an undefined result ("-1.#IND") read back as what they
// stand for. A figure computed from a displayed result must not take them for 1 and -1.
double shownValue(std::string_view text);

// Width of the text in the legacy code page: an ASCII character counts 1, any other 2.
int textLength(std::string_view text);

// The text without leading and trailing blanks (space and ideographic space).
std::string trimSpaces(std::string_view text);

} // namespace steel
