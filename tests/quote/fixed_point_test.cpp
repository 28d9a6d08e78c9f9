// Exact decimal texts: reading with halves away from zero, the strict saved form, writing.
#include "quote/fixed_point.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

namespace steel::quote {
namespace {

struct ReadCase {
    std::string text;
    int places;
    std::int64_t limit;
    std::int64_t units;
    FixedStatus status;
};

TEST(ReadFixed, ReadsExactDigitsWithHalvesAwayFromZero) {
    constexpr std::int64_t kBig = 1'000'000'000;
    const ReadCase cases[] = {
        {"1234.50", 2, kBig, 123450, FixedStatus::Ok},
        {"1234.5", 2, kBig, 123450, FixedStatus::Ok},
        {"1.005", 2, kBig, 101, FixedStatus::Ok},
        {"2.675", 2, kBig, 268, FixedStatus::Ok},
        {"1.0049999999999999999", 2, kBig, 100, FixedStatus::Ok},
        {"0.004", 2, kBig, 0, FixedStatus::Ok},
        {"-0.004", 2, kBig, 0, FixedStatus::Ok},
        {"-0.005", 2, kBig, 0, FixedStatus::Negative},
        {"-3", 0, kBig, 0, FixedStatus::Negative},
        {"+7", 0, kBig, 7, FixedStatus::Ok},
        {".5", 0, kBig, 1, FixedStatus::Ok},
        {"5.", 2, kBig, 500, FixedStatus::Ok},
        {"  12.5  ", 2, kBig, 1250, FixedStatus::Ok},
        {"　１２．５", 2, kBig, 1250, FixedStatus::Ok}, // full-width, ideographic space
        {"0000000000000000000000001", 0, kBig, 1, FixedStatus::Ok},
        {"", 2, kBig, 0, FixedStatus::Empty},
        {"   ", 2, kBig, 0, FixedStatus::Empty},
        {"1.#INF", 2, kBig, 0, FixedStatus::Infinite},
        {"-1.#INF", 2, kBig, 0, FixedStatus::Infinite},
        {"-1.#IND", 2, kBig, 0, FixedStatus::Undefined},
        {".", 2, kBig, 0, FixedStatus::Unreadable},
        {"-", 2, kBig, 0, FixedStatus::Unreadable},
        {"1e3", 2, kBig, 0, FixedStatus::Unreadable},
        {"12kg", 2, kBig, 0, FixedStatus::Unreadable},
        {"1,234.5", 2, kBig, 0, FixedStatus::Unreadable},
        {"1.2.3", 2, kBig, 0, FixedStatus::Unreadable},
        {"10000000.00", 2, kBig, kBig, FixedStatus::Ok},
        {"10000000.01", 2, kBig, 0, FixedStatus::TooLarge},
        {"9999999.995", 2, kBig, kBig, FixedStatus::Ok},
        {"10000000.005", 2, kBig, 0, FixedStatus::TooLarge},
        {std::string(400, '9'), 2, kBig, 0, FixedStatus::TooLarge},
        {"-" + std::string(400, '9'), 2, kBig, 0, FixedStatus::Negative},
        {"9223372036854775807", 0, std::numeric_limits<std::int64_t>::max() / 10, 0,
         FixedStatus::TooLarge},
    };
    for (const ReadCase& c : cases) {
        const Fixed fixed = readFixed(c.text, c.places, c.limit);
        EXPECT_EQ(fixed.status, c.status) << c.text;
        if (c.status == FixedStatus::Ok) {
            EXPECT_EQ(fixed.units, c.units) << c.text;
        }
    }
}

TEST(ReadStoredFixed, TakesOnlyTheFormItWrites) {
    const struct {
        std::string text;
        int places;
        std::int64_t units;
    } cases[] = {
        {"1234.50", 2, 123450},
        {"0.00", 2, 0},
        {"7", 0, 7},
        {"1234.5", 2, -1},
        {"1234.500", 2, -1},
        {"1234,50", 2, -1},
        {".50", 2, -1},
        {"-1.00", 2, -1},
        {"+1.00", 2, -1},
        {" 1.00", 2, -1},
        {"", 0, -1},
        {"1.", 0, -1},
        {"1e3", 0, -1},
        {"10000.01", 2, -1},
        {"10000.00", 2, 1000000},
        {std::string(18, '9'), 0, -1},
        {std::string(40, '9'), 0, -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(readStoredFixed(c.text, c.places, 1000000), c.units) << c.text;
    }
}

TEST(WriteFixed, WritesEveryPlaceAndEveryDigit) {
    const struct {
        std::int64_t units;
        int places;
        std::string text;
    } cases[] = {
        {123450, 2, "1234.50"},
        {0, 2, "0.00"},
        {0, 3, "0.000"},
        {5, 3, "0.005"},
        {7, 0, "7"},
        {-1205, 2, "-12.05"},
        {-5, 2, "-0.05"},
        {100'000'000'000'000'000, 2, "1000000000000000.00"},
        {std::numeric_limits<std::int64_t>::min(), 0, "-9223372036854775808"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(writeFixed(c.units, c.places), c.text);
    }
}

TEST(DivideRounded, HalvesGoUp) {
    EXPECT_EQ(divideRounded(5, 10), 1);
    EXPECT_EQ(divideRounded(4, 10), 0);
    EXPECT_EQ(divideRounded(15, 10), 2);
    EXPECT_EQ(divideRounded(1, 3), 0);
    EXPECT_EQ(divideRounded(2, 3), 1);
    EXPECT_EQ(divideRounded(3, 2), 2);
    EXPECT_EQ(divideRounded(0, 7), 0);
}

} // namespace
} // namespace steel::quote
