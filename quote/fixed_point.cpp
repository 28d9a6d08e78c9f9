#include "quote/fixed_point.h"

#include "number/number_text.h"
#include "number/utf8_scan.h"

#include <algorithm>
#include <array>

namespace steel::quote {
namespace {

constexpr std::array<std::int64_t, 7> kPowersOfTen = {1, 10, 100, 1000, 10000, 100000, 1000000};

// The text with full-width forms read as ASCII; any other non-ASCII character kept as it is.
std::string normalised(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        const utf8::Unit unit = utf8::decodeUnit(text, pos);
        const int ascii = utf8::normalisedAscii(unit);
        if (ascii >= 0) {
            out += static_cast<char>(ascii);
        } else {
            out.append(text.substr(pos, unit.length));
        }
        pos += unit.length;
    }
    return out;
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

struct Scan {
    bool negative = false;
    std::string_view whole;    // digits before the point, leading zeros removed
    std::string_view fraction; // digits after the point
};

// Splits "[sign]digits[.digits]" (at least one digit); false for any other text.
bool scanDecimal(std::string_view text, Scan& scan) {
    std::size_t pos = 0;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        scan.negative = text[pos] == '-';
        ++pos;
    }
    const std::size_t wholeStart = pos;
    while (pos < text.size() && isDigit(text[pos])) {
        ++pos;
    }
    scan.whole = text.substr(wholeStart, pos - wholeStart);
    if (pos < text.size() && text[pos] == '.') {
        const std::size_t fractionStart = ++pos;
        while (pos < text.size() && isDigit(text[pos])) {
            ++pos;
        }
        scan.fraction = text.substr(fractionStart, pos - fractionStart);
    }
    if (pos != text.size() || scan.whole.size() + scan.fraction.size() == 0) {
        return false;
    }
    while (!scan.whole.empty() && scan.whole.front() == '0') {
        scan.whole.remove_prefix(1);
    }
    return true;
}

// The whole digits as a number, or -1 when they exceed `ceiling`.
std::int64_t wholeValue(std::string_view digits, std::int64_t ceiling) {
    std::int64_t value = 0;
    for (const char c : digits) {
        value = value * 10 + (c - '0');
        if (value > ceiling) {
            return -1;
        }
    }
    return value;
}

} // namespace

Fixed readFixed(std::string_view text, int places, std::int64_t limit) {
    const std::string plain = trimSpaces(normalised(text));
    if (plain.empty()) {
        return {0, FixedStatus::Empty};
    }
    if (plain == kShownInfinity || plain == kShownMinusInfinity) {
        return {0, FixedStatus::Infinite};
    }
    if (plain == kShownUndefined) {
        return {0, FixedStatus::Undefined};
    }
    Scan scan;
    if (!scanDecimal(plain, scan)) {
        return {0, FixedStatus::Unreadable};
    }
    const std::int64_t scale = kPowersOfTen[static_cast<std::size_t>(places)];
    const std::int64_t whole = wholeValue(scan.whole, limit / scale + 1);
    if (whole < 0) {
        return {0, scan.negative ? FixedStatus::Negative : FixedStatus::TooLarge};
    }
    std::int64_t units = whole;
    for (int i = 0; i < places; ++i) {
        const auto index = static_cast<std::size_t>(i);
        units = units * 10 + (index < scan.fraction.size() ? scan.fraction[index] - '0' : 0);
    }
    const auto next = static_cast<std::size_t>(places);
    if (next < scan.fraction.size() && scan.fraction[next] >= '5') {
        ++units;
    }
    if (units != 0 && scan.negative) {
        return {0, FixedStatus::Negative};
    }
    if (units > limit) {
        return {0, FixedStatus::TooLarge};
    }
    return {units, FixedStatus::Ok};
}

Fixed readExactFixed(std::string_view text, int places, std::int64_t limit) {
    const std::string plain = trimSpaces(normalised(text));
    Scan scan;
    if (scanDecimal(plain, scan)) {
        const auto kept = std::min(scan.fraction.size(), static_cast<std::size_t>(places));
        if (scan.fraction.substr(kept).find_first_not_of('0') != std::string_view::npos) {
            return {0, FixedStatus::TooFine};
        }
    }
    return readFixed(text, places, limit);
}

std::int64_t readStoredFixed(std::string_view text, int places, std::int64_t limit) {
    const std::size_t fractionLength = places > 0 ? static_cast<std::size_t>(places) + 1 : 0;
    if (text.size() <= fractionLength || text.size() > 18) {
        return -1;
    }
    const std::string_view whole = text.substr(0, text.size() - fractionLength);
    const std::string_view fraction = text.substr(whole.size());
    if (places > 0 && fraction.front() != '.') {
        return -1;
    }
    std::int64_t units = 0;
    for (const char c : whole) {
        if (!isDigit(c)) {
            return -1;
        }
        units = units * 10 + (c - '0');
    }
    for (const char c : fraction.substr(fraction.empty() ? 0 : 1)) {
        if (!isDigit(c)) {
            return -1;
        }
        units = units * 10 + (c - '0');
    }
    return units <= limit ? units : -1;
}

std::string writeFixed(std::int64_t units, int places) {
    // The magnitude as unsigned, so that the most negative value has one too.
    auto magnitude = static_cast<std::uint64_t>(units);
    if (units < 0) {
        magnitude = ~magnitude + 1;
    }
    std::string digits = std::to_string(magnitude);
    const auto width = static_cast<std::size_t>(places) + 1;
    if (digits.size() < width) {
        digits.insert(0, width - digits.size(), '0');
    }
    if (places > 0) {
        digits.insert(digits.size() - static_cast<std::size_t>(places), 1, '.');
    }
    return units < 0 ? "-" + digits : digits;
}

} // namespace steel::quote
