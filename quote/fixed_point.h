// Exact fixed-point numbers for the quote list: texts such as "1234.50" read as whole numbers of
// hundredths (or any other power of ten) without passing through a double, and written back
// the way formatNumber writes them (a point, exactly that many places, no grouping), but with
// every digit kept however large the value.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace steel::quote {

enum class FixedStatus {
    Ok,
    Empty,      // nothing but blanks
    Unreadable, // not a plain decimal number
    Negative,   // below zero after rounding
    Infinite,   // "1.#INF" or "-1.#INF"
    Undefined,  // "-1.#IND"
    TooLarge,   // above the limit given
    TooFine,    // a digit other than 0 beyond the places asked (readExactFixed only)
};

struct Fixed {
    std::int64_t units = 0; // the value in units of 10^-places; meaningful only when Ok
    FixedStatus status = FixedStatus::Ok;
};

// Reads a text made of optional blanks, an optional sign, digits with an optional point, and
// optional blanks (full-width digits, point and signs read as ASCII), as a whole number of
// 10^-places units rounded half away from zero on the exact decimal digits. A value of more
// than `limit` units is TooLarge; a negative one that rounds to zero reads as zero.
// places: 0 to 6.
Fixed readFixed(std::string_view text, int places, std::int64_t limit);

// As readFixed, but exact: a text with a digit other than 0 beyond `places` is TooFine rather
// than rounded ("5.8000" reads at 3 places, "3.3333" does not).
Fixed readExactFixed(std::string_view text, int places, std::int64_t limit);

// Strict form for the saved file: digits only, then, when places > 0, a point and exactly
// `places` digits; at most `limit` units. Returns -1 for anything else.
std::int64_t readStoredFixed(std::string_view text, int places, std::int64_t limit);

// "-12.05" for (-1205, 2), "7" for (7, 0), "0.000" for (0, 3).
std::string writeFixed(std::int64_t units, int places);

// n / d rounded half away from zero, for n >= 0 and d > 0 whose 2n + d fits in 64 bits.
constexpr std::int64_t divideRounded(std::int64_t n, std::int64_t d) {
    return (2 * n + d) / (2 * d);
}

} // namespace steel::quote
