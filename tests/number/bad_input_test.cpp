// Whatever a salesperson pastes: every operation gives a defined result, in time linear in the
// text, without deep recursion. These also run under the sanitizers.
#include "number/amount_capitals.h"
#include "number/expression.h"
#include "number/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>

namespace steel {
namespace {

// 2^20 bytes; most hostile texts below are about this long, so work that grows faster than the
// text, or recursion per character, would show up while these tests run.
constexpr std::size_t kMegabyte = 1 << 20;

// Appends piece times times; the reserve makes the megabyte texts a single allocation.
std::string repeated(std::string_view piece, std::size_t times) {
    std::string text;
    text.reserve(piece.size() * times);
    for (std::size_t i = 0; i < times; ++i) {
        text += piece;
    }
    return text;
}

// Well-formed amount text: only the fixed characters, at most 31 of them.
bool isCapitalsText(const std::string& text) {
    // Every allowed character is three bytes in UTF-8, so the loop below compares three-byte
    // slices at every third offset.
    static const std::string allowed = "零壹贰叁肆伍陆柒捌玖拾佰仟万亿元角分整负溢出";
    // The bound is 31 characters because 负 plus the 30 characters written for 9999999999999.99 is
    // the longest text; an empty text or one whose byte count is not a multiple of three is never
    // well formed.
    if (text.empty() || text.size() % 3 != 0 || text.size() > 31 * 3) {
        return false;
    }
    for (std::size_t i = 0; i < text.size(); i += 3) {
        if (allowed.find(text.substr(i, 3)) == std::string::npos) {
            return false;
        }
    }
    return true;
}

// Every operation runs on every hostile text; these checks ask only for bounded, well-formed
// results, and the next test pins down particular values.
TEST(BadInput, HugeAndHostileTexts) {
    const std::string texts[] = {
        repeated("9", kMegabyte),
        repeated("１", kMegabyte / 3),
        repeated("(", 100'000) + "1" + repeated(")", 100'000),
        repeated("1+", 100'000) + "1",
        repeated("-", 100'000) + "1",
        repeated("- ", 100'000) + "1",
        repeated("+-", 100'000) + "1",
        repeated("*", 100'000),
        repeated("　", kMegabyte / 3),
        repeated("\xE4", kMegabyte),
        repeated("\x80", kMegabyte),
        std::string(kMegabyte, '\0'),
        "0." + repeated("0", kMegabyte) + "1",
        "1e" + repeated("9", kMegabyte),
        "1e-" + repeated("9", kMegabyte),
        std::string("12\0"
                    "34",
                    5),
        "\xF4\x90\x80\x80",
        "\xED\xA0\x80",
        "\xC0\x80",
    };
    for (const std::string& text : texts) {
        const double value = textToNumber(text);
        EXPECT_FALSE(std::isnan(value));
        EXPECT_FALSE(formatNumber(value, 3).empty());
        // The bound follows from textLength counting at most two for each byte.
        EXPECT_LE(textLength(text), static_cast<int>(2 * text.size()));
        EXPECT_LE(trimSpaces(text).size(), text.size());
        // Whatever the text reads as, infinity included, the amount text must stay well formed.
        EXPECT_TRUE(isCapitalsText(amountToCapitals(value)));
        const std::string result = evaluateExpression(text);
        // The result is either empty or a short number text, never anything near the length of the
        // megabyte inputs.
        EXPECT_LE(result.size(), 40u);
    }
}

TEST(BadInput, DefinedValuesForHostileTexts) {
    // A megabyte of nines overflows to infinity rather than NaN, and a million zeros before the 1
    // still underflow to zero.
    EXPECT_EQ(textToNumber(std::string(kMegabyte, '9')), std::numeric_limits<double>::infinity());
    EXPECT_EQ(textToNumber("0." + repeated("0", kMegabyte) + "1"), 0);
    // The length 5 keeps the embedded NUL and what follows it; reading stops at the NUL, so only
    // 12 is read.
    EXPECT_EQ(textToNumber(std::string("12\0"
                                       "34",
                                       5)),
              12);
    // A hundred thousand additions still give 100001, and a hundred thousand spaced minus signs
    // cancel in pairs, leaving 1.
    EXPECT_EQ(evaluateExpression(repeated("1+", 100'000) + "1"), "100001");
    EXPECT_EQ(evaluateExpression(repeated("- ", 100'000) + "1"), "1");
    // Nesting far past the depth limit gives the empty result, and so does the megabyte of nines,
    // which overflows.
    EXPECT_EQ(evaluateExpression(repeated("(", 100'000) + "1" + repeated(")", 100'000)), "");
    EXPECT_EQ(evaluateExpression(std::string(kMegabyte, '9')), "");
    // Text made only of ideographic spaces trims to nothing. Each byte 0x80 counts two on its own,
    // so 1000 of them give 2000.
    EXPECT_EQ(trimSpaces(repeated("　", kMegabyte / 3)), "");
    EXPECT_EQ(textLength(repeated("\x80", 1000)), 2000);
}

TEST(BadInput, RandomBytesGiveWellFormedResults) {
    // The fixed seed makes every round repeatable, so a text printed by a failing assertion can be
    // run again.
    std::mt19937_64 random(20240611);
    const std::string alphabet = "0123456789.+-*/()eEdD x\t\xE4\xB8\xAD\xEF\xBC\x91\xE3\x80\x80";
    for (int round = 0; round < 20'000; ++round) {
        // Up to 23 characters: even rounds draw from the expression alphabet, odd rounds take any
        // byte.
        std::string text(random() % 24, ' ');
        for (char& c : text) {
            c = round % 2 == 0 ? alphabet[random() % alphabet.size()]
                               : static_cast<char>(random() & 0xFF);
        }
        const double value = textToNumber(text);
        ASSERT_FALSE(std::isnan(value)) << text;
        const std::string shown = formatNumber(value, 3);
        // Formatting to 3 decimals and reading the text back must land within half a thousandth,
        // or within 1e-12 relative for large values, whose text keeps only its leading digits.
        ASSERT_TRUE(std::isinf(value) || std::fabs(textToNumber(shown) - value) <=
                                             std::max(0.0005, std::fabs(value) * 1e-12))
            << text;
        ASSERT_TRUE(isCapitalsText(amountToCapitals(value))) << text;
        const std::string result = evaluateExpression(text);
        // A non-empty result must read back as a finite number.
        ASSERT_TRUE(result.empty() || std::isfinite(textToNumber(result))) << text;
    }
}

TEST(BadInput, AmountsOfEveryMagnitudeStayWithin31Characters) {
    std::mt19937_64 random(7);
    for (int round = 0; round < 20'000; ++round) {
        // The 64 random bits are copied into a double, so NaNs, infinities, subnormals and every
        // exponent occur; memcpy does this without breaking the aliasing rules.
        const std::uint64_t bits = random();
        double amount = 0;
        static_assert(sizeof amount == sizeof bits);
        std::memcpy(&amount, &bits, sizeof amount);
        ASSERT_TRUE(isCapitalsText(amountToCapitals(amount))) << amount;
        const std::string shown = formatNumber(amount, 2);
        // Because exponent form starts at 1e13, a two-decimal text stays within 24 bytes even for
        // the largest doubles.
        ASSERT_LE(shown.size(), 24u) << amount;
    }
}

} // namespace
} // namespace steel
