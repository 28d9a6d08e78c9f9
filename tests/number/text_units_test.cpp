// Positions in field texts in the units of textLength, and the characters they step over.
#include "number/number_text.h"
#include "number/text_units.h"

#include <gtest/gtest.h>

#include <string>

namespace steel {
namespace {

// "a中" then an invalid byte, "😀", "b": bytes 0 | 1..3 | 4 | 5..8 | 9; units 1, 2, 2, 2, 1.
const std::string kMixed = "a中\xFF😀b";

TEST(TextUnits, WidthsAreThoseOfTextLength) {
    EXPECT_EQ(unitWidthAt(kMixed, 0), 1);
    EXPECT_EQ(unitWidthAt(kMixed, 1), 2);
    EXPECT_EQ(unitWidthAt(kMixed, 4), 2);
    EXPECT_EQ(unitWidthAt(kMixed, 5), 2);
    EXPECT_EQ(unitsBefore(kMixed, kMixed.size()), textLength(kMixed));
}

TEST(TextUnits, CharactersStepForwardsAndBackwardsAlike) {
    const std::size_t boundaries[] = {0, 1, 4, 5, 9, 10};
    for (std::size_t i = 0; i + 1 < std::size(boundaries); ++i) {
        EXPECT_EQ(nextCharacter(kMixed, boundaries[i]), boundaries[i + 1]) << i;
        EXPECT_EQ(previousCharacter(kMixed, boundaries[i + 1]), boundaries[i]) << i;
    }
    EXPECT_EQ(previousCharacter(kMixed, 0), 0u);
    EXPECT_EQ(previousCharacter("\xE4\xB8", 2), 1u); // a cut-off character: two bytes of one each
}

struct OffsetCase {
    long long units;
    std::size_t before; // the position inside a two-unit character falls before it
    std::size_t after;  // ... or after it
};

TEST(TextUnits, UnitsBecomeByteOffsetsRoundedEitherWayInsideACharacter) {
    const OffsetCase cases[] = {{-5, 0, 0}, {0, 0, 0}, {1, 1, 1}, {2, 1, 4},   {3, 4, 4},
                                {4, 4, 5},  {6, 5, 9}, {7, 9, 9}, {8, 10, 10}, {99, 10, 10}};
    for (const OffsetCase& c : cases) {
        EXPECT_EQ(byteOffsetOfUnits(kMixed, c.units, InsideCharacter::Before), c.before) << c.units;
        EXPECT_EQ(byteOffsetOfUnits(kMixed, c.units, InsideCharacter::After), c.after) << c.units;
    }
}

TEST(TextUnits, ByteOffsetsBecomeUnitsCountingEveryCharacterStartedBefore) {
    const std::pair<std::size_t, int> cases[] = {{0, 0}, {1, 1}, {2, 3},  {4, 3},
                                                 {5, 5}, {9, 7}, {10, 8}, {500, 8}};
    for (const auto& [offset, units] : cases) {
        EXPECT_EQ(unitsBefore(kMixed, offset), units) << offset;
    }
}

} // namespace
} // namespace steel
