#include "number_text.h"

#include "decimal.h"
#include "text_units.h"
#include "utf8_scan.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <limits>

namespace steel {
namespace {

using decimal::appendDigits;
using decimal::appendPlain;
using decimal::isDigit;

// More places than any double can carry only add padding zeros; beyond this the count is
// treated as this many so that a wild count cannot ask for gigabytes of zeros.
constexpr int kMaxPlaces = 400;
// Results are written with at most this many significant digits; the missing fraction places
// of a large value are zeros.
constexpr int kWrittenDigits = 13;

// One character of a field text as textToNumber sees it.
struct FieldChar {
    int ascii;          // the normalised ASCII character, -1 for any other, -2 at the end
    std::size_t length; // bytes it takes
};

FieldChar fieldCharAt(std::string_view text, std::size_t pos) {
    if (pos >= text.size()) {
        return {-2, 0};
    }
    const auto byte = static_cast<unsigned char>(text[pos]);
    if (byte < 0x80) {
        return {byte, 1};
    }
    const utf8::Unit unit = utf8::decodeUnit(text, pos);
    return {utf8::normalisedAscii(unit), unit.length};
}

bool isWhiteSpace(int c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}
bool isExponentLetter(int c) {
    return c == 'e' || c == 'E' || c == 'd' || c == 'D';
}

// The ASCII form of the number between from and to, with a D exponent written as e.
std::string normalisedNumber(std::string_view text, std::size_t from, std::size_t to) {
    std::string number;
    number.reserve(to - from);
    for (std::size_t pos = from; pos < to;) {
        const FieldChar c = fieldCharAt(text, pos);
        number.push_back(isExponentLetter(c.ascii) ? 'e' : static_cast<char>(c.ascii));
        pos += c.length;
    }
    return number;
}

// "1e+306", "1.5e-005": a mantissa, the letter e, a sign and at least three exponent digits.
void appendExponentForm(std::string& text, const decimal::Digits& d) {
    text.push_back(d.digit[0]);
    if (d.count > 1) {
        text.push_back('.');
        appendDigits(text, d, 1, d.count);
    }
    text.push_back('e');
    text.push_back(d.exponent < 0 ? '-' : '+');
    const int magnitude = std::abs(d.exponent);
    char digits[8];
    const auto end = std::to_chars(digits, digits + sizeof digits, magnitude).ptr;
    text.append(static_cast<std::size_t>(std::max<std::ptrdiff_t>(0, 3 - (end - digits))), '0');
    text.append(digits, end);
}

void padPlaces(std::string& text, int decimals) {
    const std::size_t point = text.find('.');
    if (point == std::string::npos) {
        text.push_back('.');
        text.append(static_cast<std::size_t>(decimals), '0');
        return;
    }
    const std::size_t present = text.size() - point - 1;
    if (present < static_cast<std::size_t>(decimals)) {
        text.append(static_cast<std::size_t>(decimals) - present, '0');
    }
}

void groupThousands(std::string& text) {
    const std::size_t first = text.front() == '-' ? 1 : 0;
    std::size_t end = text.find('.');
    if (end == std::string::npos) {
        end = text.size();
    }
    for (std::size_t pos = end; pos > first + 3; pos -= 3) {
        text.insert(pos - 3, 1, ',');
    }
}

} // namespace

double textToNumber(std::string_view text) {
    std::size_t pos = 0;
    FieldChar c = fieldCharAt(text, pos);
    while (isWhiteSpace(c.ascii)) {
        pos += c.length;
        c = fieldCharAt(text, pos);
    }
    bool negative = false;
    if (c.ascii == '+' || c.ascii == '-') {
        negative = c.ascii == '-';
        pos += c.length;
        c = fieldCharAt(text, pos);
    }
    const std::size_t start = pos;
    bool asciiOnly = true; // no full-width character and no D exponent inside the number
    int digits = 0;
    auto takeDigits = [&] {
        while (isDigit(c.ascii)) {
            asciiOnly = asciiOnly && c.length == 1;
            ++digits;
            pos += c.length;
            c = fieldCharAt(text, pos);
        }
    };
    takeDigits();
    if (c.ascii == '.') {
        asciiOnly = asciiOnly && c.length == 1;
        pos += c.length;
        c = fieldCharAt(text, pos);
        takeDigits();
    }
    if (digits == 0) {
        return 0.0; // no number: also a sign or a point alone
    }
    std::size_t end = pos;
    if (isExponentLetter(c.ascii)) {
        const bool plainLetter = c.length == 1 && (c.ascii == 'e' || c.ascii == 'E');
        pos += c.length;
        c = fieldCharAt(text, pos);
        bool plainSign = true;
        if (c.ascii == '+' || c.ascii == '-') {
            plainSign = c.length == 1;
            pos += c.length;
            c = fieldCharAt(text, pos);
        }
        digits = 0;
        const bool mantissaAscii = asciiOnly;
        takeDigits();
        if (digits > 0) {
            end = pos; // 1e and 1e+ end before the letter
            asciiOnly = asciiOnly && plainLetter && plainSign;
        } else {
            asciiOnly = mantissaAscii;
        }
    }
    const double magnitude = asciiOnly ? decimal::parseUnsigned(text.substr(start, end - start))
                                       : decimal::parseUnsigned(normalisedNumber(text, start, end));
    return negative ? -magnitude : magnitude;
}

std::string formatNumber(double value, int decimals, bool grouping) {
    if (std::isnan(value)) {
        return std::string(kShownUndefined);
    }
    if (std::isinf(value)) {
        return std::string(value < 0 ? kShownMinusInfinity : kShownInfinity);
    }
    decimals = std::clamp(decimals, -kMaxPlaces, kMaxPlaces);
    decimal::Digits rounded;
    if (value != 0) {
        rounded = decimal::roundHalfAway(std::fabs(value), decimals, kWrittenDigits);
    }
    std::string text;
    if (rounded.count == 0) {
        text = "0"; // also a negative value that rounds to nothing: never "-0.000"
    } else {
        if (value < 0) {
            text.push_back('-');
        }
        if (rounded.exponent >= kWrittenDigits || rounded.exponent < -4) {
            appendExponentForm(text, rounded);
            return text; // neither padded nor grouped
        }
        appendPlain(text, rounded);
    }
    if (decimals > 0) {
        padPlaces(text, decimals);
    }
    if (grouping) {
        groupThousands(text);
    }
    return text;
}

double nudgedRound(double value) {
    // From 2^52 on every double is whole already.
    if (!(std::fabs(value) < 4503599627370496.0) || value == 0) {
        return value;
    }
    const decimal::Digits rounded = decimal::roundHalfAway(std::fabs(value), 0, 17);
    std::string whole;
    appendDigits(whole, rounded, 0, rounded.count == 0 ? 1 : rounded.exponent + 1);
    const double magnitude = decimal::parseUnsigned(whole);
    return value < 0 ? -magnitude : magnitude;
}

int textLength(std::string_view text) {
    return unitsBefore(text, text.size());
}

std::string trimSpaces(std::string_view text) {
    auto blankLength = [&](std::size_t pos) -> std::size_t {
        if (text[pos] == ' ') {
            return 1;
        }
        const utf8::Unit unit = utf8::decodeUnit(text, pos);
        return unit.valid && unit.code == utf8::kIdeographicSpace ? unit.length : 0;
    };
    std::size_t begin = 0;
    while (begin < text.size()) {
        const std::size_t blank = blankLength(begin);
        if (blank == 0) {
            break;
        }
        begin += blank;
    }
    std::size_t end = begin; // just after the last character that is not a blank
    for (std::size_t pos = begin; pos < text.size();) {
        if (utf8::isCutOffCharacter(text, pos)) {
            // A character cut off at the end is dropped by itself; blanks before it stay.
            return std::string(text.substr(begin, pos - begin));
        }
        const std::size_t blank = blankLength(pos);
        if (blank > 0) {
            pos += blank;
        } else {
            pos += utf8::decodeUnit(text, pos).length;
            end = pos;
        }
    }
    return std::string(text.substr(begin, end - begin));
}

double shownValue(std::string_view text) {
    if (text == kShownInfinity) {
        return std::numeric_limits<double>::infinity();
    }
    if (text == kShownMinusInfinity) {
        return -std::numeric_limits<double>::infinity();
    }
    if (text == kShownUndefined) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    return textToNumber(text);
}

} // namespace steel
