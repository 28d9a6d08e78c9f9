#include "decimal.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <system_error>

namespace steel::decimal {
namespace {

// Whether a number that the conversion found out of range lies above the double range (and
// not below it): the decimal position of its leading nonzero digit decides.
bool isBeyondLargest(std::string_view number) {
    std::size_t i = 0;
    long long leadingPosition = 0; // decimal exponent of the leading nonzero digit, plus one
    bool seenNonzero = false;
    bool inFraction = false;
    for (; i < number.size() && (isDigit(number[i]) || number[i] == '.'); ++i) {
        const char c = number[i];
        if (c == '.') {
            inFraction = true;
        } else if (!seenNonzero && c != '0') {
            seenNonzero = true;
            if (!inFraction) {
                ++leadingPosition;
            }
        } else if (seenNonzero && !inFraction) {
            ++leadingPosition;
        } else if (!seenNonzero && inFraction) {
            --leadingPosition;
        }
    }
    long long exponent = 0;
    bool negativeExponent = false;
    if (i < number.size() && (number[i] == 'e' || number[i] == 'E')) {
        ++i;
        if (i < number.size() && (number[i] == '+' || number[i] == '-')) {
            negativeExponent = number[i] == '-';
            ++i;
        }
        for (; i < number.size() && isDigit(number[i]); ++i) {
            exponent = std::min(exponent * 10 + (number[i] - '0'), 1'000'000'000LL);
        }
    }
    return leadingPosition + (negativeExponent ? -exponent : exponent) > 0;
}

} // namespace

double parseUnsigned(std::string_view digits) noexcept {
    double value = 0;
    const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (result.ec == std::errc::result_out_of_range) {
        return isBeyondLargest(digits) ? std::numeric_limits<double>::infinity() : 0.0;
    }
    return result.ec == std::errc{} ? value : 0.0;
}

Digits significantDigits(double magnitude, int significant) noexcept {
    // "d.ddde+XX": at most 17 digits, a point, the exponent part.
    char text[40];
    const auto result = std::to_chars(text, text + sizeof text, magnitude,
                                      std::chars_format::scientific, significant - 1);
    Digits out;
    const char* p = text;
    for (; p != result.ptr && *p != 'e'; ++p) {
        if (isDigit(*p)) {
            out.digit[static_cast<std::size_t>(out.count++)] = *p;
        }
    }
    int exponent = 0;
    std::from_chars(p + (p[1] == '+' ? 2 : 1), result.ptr, exponent);
    out.exponent = exponent;
    while (out.count > 0 && out.digit[static_cast<std::size_t>(out.count - 1)] == '0') {
        --out.count;
    }
    return out;
}

Digits roundHalfAway(double magnitude, int places, int maxSignificant) noexcept {
    Digits d = significantDigits(magnitude, 15);
    const int keep = std::min(maxSignificant, d.exponent + places + 1);
    if (keep >= d.count) {
        return d;
    }
    if (keep < 0 || (keep == 0 && d.digit[0] < '5')) {
        return {};
    }
    const bool roundUp = d.digit[static_cast<std::size_t>(keep)] >= '5';
    d.count = keep;
    if (roundUp) {
        int i = keep - 1;
        for (; i >= 0 && d.digit[static_cast<std::size_t>(i)] == '9'; --i) {
            --d.count; // a carried 9 becomes a trailing zero
        }
        if (i < 0) {
            d.digit[0] = '1';
            d.count = 1;
            ++d.exponent;
        } else {
            ++d.digit[static_cast<std::size_t>(i)];
        }
    }
    while (d.count > 0 && d.digit[static_cast<std::size_t>(d.count - 1)] == '0') {
        --d.count;
    }
    return d;
}

void appendDigits(std::string& text, const Digits& d, int from, int to) {
    for (int i = from; i < to; ++i) {
        text.push_back(i < d.count ? d.digit[static_cast<std::size_t>(i)] : '0');
    }
}

void appendPlain(std::string& text, const Digits& d) {
    if (d.exponent < 0) {
        text.append("0.");
        text.append(static_cast<std::size_t>(-d.exponent - 1), '0');
        appendDigits(text, d, 0, d.count);
        return;
    }
    appendDigits(text, d, 0, d.exponent + 1);
    if (d.count > d.exponent + 1) {
        text.push_back('.');
        appendDigits(text, d, d.exponent + 1, d.count);
    }
}

} // namespace steel::decimal
