#include "amount_capitals.h"

#include "decimal.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string_view>
#include <vector>

namespace steel {
namespace {

constexpr std::string_view kDigitCharacters[10] = {"零", "壹", "贰", "叁", "肆",
                                                   "伍", "陆", "柒", "捌", "玖"};
// The unit each position of the amount in fen carries after a nonzero digit (position 0 is the
// fen digit; fen, jiao and yuan have their own handling).
constexpr std::string_view kPlaceUnits[15] = {"",   "",   "",   "拾", "佰", "仟", "万", "拾",
                                              "佰", "仟", "亿", "拾", "佰", "仟", "万"};
constexpr std::uint64_t kLargestFen = 999'999'999'999'999;

enum class ZeroState { None, AfterNonzero, ZeroWritten };

// The amount in whole fen, rounded like every displayed figure; above kLargestFen when the
// amount is too large to write.
std::uint64_t amountInFen(double magnitude) {
    if (magnitude == 0) {
        return 0;
    }
    const decimal::Digits fen = decimal::roundHalfAway(magnitude, 2, 15);
    if (fen.count == 0) {
        return 0;
    }
    if (fen.exponent + 2 >= 15) {
        return kLargestFen + 1;
    }
    std::uint64_t n = 0;
    for (int i = 0; i <= fen.exponent + 2; ++i) {
        n = n * 10 + static_cast<std::uint64_t>(i < fen.count ? fen.digit[i] - '0' : 0);
    }
    return n;
}

// The characters of a nonzero amount of fen, lowest position first.
std::vector<std::string_view> capitalsFromRight(std::uint64_t n) {
    std::vector<std::string_view> out;
    out.reserve(40);
    if (n % 10 == 0) {
        out.push_back("整");
    }
    ZeroState zero = ZeroState::None;
    bool yuanWritten = false;
    bool groupWritten = false;
    for (int position = 0;; ++position) {
        if (position == 6 || position == 10) {
            groupWritten = false;
        }
        const auto digit = static_cast<std::size_t>(n % 10);
        n /= 10;
        if (digit == 0) {
            if (zero == ZeroState::AfterNonzero) {
                out.push_back("零");
                zero = ZeroState::ZeroWritten;
            }
        } else {
            zero = ZeroState::AfterNonzero;
            if (position == 0) {
                out.push_back("分");
            } else if (position == 1) {
                out.push_back("角");
            } else {
                if (!yuanWritten) {
                    out.push_back("元");
                    yuanWritten = true;
                }
                // The group word goes with the lowest nonzero digit of its group; at positions 6
                // and 10 the digit's own unit is the group word.
                if (!groupWritten && position >= 6) {
                    if (position >= 7 && position <= 9) {
                        out.push_back("万");
                    } else if (position >= 11) {
                        out.push_back("亿");
                    }
                    groupWritten = true;
                }
                out.push_back(kPlaceUnits[position]);
            }
            out.push_back(kDigitCharacters[digit]);
        }
        if (n == 0) {
            return out;
        }
    }
}

} // namespace

std::string amountToCapitals(double amount) {
    if (std::isnan(amount)) {
        return "零"; // not an amount: read as nothing, like any text that is not a number
    }
    const bool negative = amount < 0; // negative zero is not negative
    const double magnitude = std::fabs(amount);
    const std::uint64_t fen = std::isinf(magnitude) ? kLargestFen + 1 : amountInFen(magnitude);
    if (fen > kLargestFen) {
        return "溢出";
    }
    if (fen == 0) {
        return "零";
    }
    std::vector<std::string_view> pieces = capitalsFromRight(fen);
    if (negative) {
        pieces.push_back("负");
    }
    std::string text;
    text.reserve(pieces.size() * 3);
    std::for_each(pieces.rbegin(), pieces.rend(), [&](std::string_view piece) { text += piece; });
    return text;
}

} // namespace steel
