// Stepping through UTF-8 field texts one character at a time, the way the legacy code page
// stepped over its two-byte characters: a valid sequence is one character, and a byte that
// does not start a valid sequence (stray continuation byte, overlong form, surrogate, cut-off
// character) is one unit of its own.
#pragma once

#include <cstddef>
#include <string_view>

namespace steel::utf8 {

struct Unit {
    char32_t code;      // the code point; meaningless when !valid
    std::size_t length; // bytes taken by this unit, at least 1
    bool valid;
};

inline Unit decodeUnit(std::string_view text, std::size_t pos) noexcept {
    const auto lead = static_cast<unsigned char>(text[pos]);
    if (lead < 0x80) {
        return {lead, 1, true};
    }
    std::size_t trailing = 0;
    char32_t code = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        trailing = 1;
        code = lead & 0x1Fu;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        trailing = 2;
        code = lead & 0x0Fu;
        low = lead == 0xE0 ? 0xA0 : 0x80;  // no overlong forms
        high = lead == 0xED ? 0x9F : 0xBF; // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        trailing = 3;
        code = lead & 0x07u;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF; // nothing above U+10FFFF
    } else {
        return {0, 1, false};
    }
    if (text.size() - pos <= trailing) {
        return {0, 1, false};
    }
    for (std::size_t i = 1; i <= trailing; ++i) {
        const auto byte = static_cast<unsigned char>(text[pos + i]);
        if (byte < low || byte > high) {
            return {0, 1, false};
        }
        low = 0x80;
        high = 0xBF;
        code = (code << 6) | (byte & 0x3Fu);
    }
    return {code, trailing + 1, true};
}

// True when the text from pos to its end is the beginning of a multi-byte character that was
// cut off (the UTF-8 counterpart of a lone lead byte at the end of a legacy text).
inline bool isCutOffCharacter(std::string_view text, std::size_t pos) noexcept {
    const auto lead = static_cast<unsigned char>(text[pos]);
    std::size_t trailing = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        trailing = 1;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        trailing = 2;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        trailing = 3;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return false;
    }
    const std::size_t present = text.size() - pos - 1;
    if (present >= trailing) {
        return false;
    }
    for (std::size_t i = 1; i <= present; ++i) {
        const auto byte = static_cast<unsigned char>(text[pos + i]);
        if (byte < low || byte > high) {
            return false;
        }
        low = 0x80;
        high = 0xBF;
    }
    return true;
}

constexpr char32_t kIdeographicSpace = 0x3000;
constexpr char32_t kNoBreakSpace = 0x00A0;

// The ASCII character a field character reads as once full-width forms are normalised
// (U+FF01..U+FF5E as 0x21..0x7E, the ideographic space as a blank, ☆ and ★ as '*'), or -1 for
// any other character and for an invalid byte.
inline int normalisedAscii(const Unit& unit) noexcept {
    if (!unit.valid) {
        return -1;
    }
    if (unit.code < 0x80) {
        return static_cast<int>(unit.code);
    }
    if (unit.code >= 0xFF01 && unit.code <= 0xFF5E) {
        return static_cast<int>(unit.code - 0xFEE0);
    }
    if (unit.code == kIdeographicSpace) {
        return ' ';
    }
    if (unit.code == 0x2605 || unit.code == 0x2606) {
        return '*';
    }
    return -1;
}

} // namespace steel::utf8
