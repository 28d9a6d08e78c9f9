// Positions in field texts, measured as the legacy code page measured them: an ASCII character
// is one unit, any other character two (the widths of textLength). Texts are stepped through
// as utf8::decodeUnit steps them: a valid UTF-8 sequence is one character, a byte that starts
// none is a character of its own.
#pragma once

#include <cstddef>
#include <string_view>

namespace steel {

// Where a position that falls inside a two-unit character goes.
enum class InsideCharacter { Before, After };

// Units of the character that starts at byte `at` (at < text.size()).
int unitWidthAt(std::string_view text, std::size_t at);

// The byte offset of the character after the one starting at `at` (at < text.size()).
std::size_t nextCharacter(std::string_view text, std::size_t at);

// The byte offset of the character that ends at `at`; 0 when at is 0.
std::size_t previousCharacter(std::string_view text, std::size_t at);

// The byte offset of the position `units` from the start; a negative position is the start,
// a position past the end the end.
std::size_t byteOffsetOfUnits(std::string_view text, long long units, InsideCharacter inside);

// Units of the characters that start before byte `offset`, at most INT_MAX.
int unitsBefore(std::string_view text, std::size_t offset);

} // namespace steel
