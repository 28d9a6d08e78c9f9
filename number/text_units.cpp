#include "text_units.h"

#include "utf8_scan.h"

#include <algorithm>
#include <climits>

namespace steel {

int unitWidthAt(std::string_view text, std::size_t at) {
    return static_cast<unsigned char>(text[at]) < 0x80 ? 1 : 2;
}

std::size_t nextCharacter(std::string_view text, std::size_t at) {
    return at + utf8::decodeUnit(text, at).length;
}

// Characters only decode forwards, so the one before `at` is found from the start.
std::size_t previousCharacter(std::string_view text, std::size_t at) {
    std::size_t previous = 0;
    for (std::size_t next = 0; next < at && next < text.size(); next = nextCharacter(text, next)) {
        previous = next;
    }
    return previous;
}

std::size_t byteOffsetOfUnits(std::string_view text, long long units, InsideCharacter inside) {
    std::size_t at = 0;
    long long reached = 0;
    while (at < text.size() && reached < units) {
        const int width = unitWidthAt(text, at);
        if (reached + width > units && inside == InsideCharacter::Before) {
            break;
        }
        reached += width;
        at = nextCharacter(text, at);
    }
    return at;
}

int unitsBefore(std::string_view text, std::size_t offset) {
    long long units = 0;
    for (std::size_t at = 0; at < offset && at < text.size(); at = nextCharacter(text, at)) {
        units += unitWidthAt(text, at);
    }
    return static_cast<int>(std::min<long long>(units, INT_MAX));
}

} // namespace steel
