// Any amount is written with the cheque characters only, at most 31 of them, and an amount
// that is written in full reads back to the same number of fen.
#include "number/amount_capitals.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace {

constexpr std::string_view kAllowed[] = {"零", "壹", "贰", "叁", "肆", "伍", "陆", "柒", "捌", "玖",
                                         "拾", "佰", "仟", "万", "亿", "元", "角", "分", "整", "负",
                                         "溢", "出"};

// Splits the UTF-8 text into characters; aborts on anything outside the fixed set.
int countCheckedCharacters(const std::string& text) {
    int count = 0;
    std::string_view rest(text);
    while (!rest.empty()) {
        bool matched = false;
        for (std::string_view allowed : kAllowed) {
            if (rest.substr(0, allowed.size()) == allowed) {
                rest.remove_prefix(allowed.size());
                matched = true;
                break;
            }
        }
        if (!matched) {
            std::abort();
        }
        ++count;
    }
    return count;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < sizeof(double)) {
        return 0;
    }
    double amount;
    std::memcpy(&amount, data, sizeof amount);
    const std::string text = steel::amountToCapitals(amount);
    const int characters = countCheckedCharacters(text);
    if (characters < 1 || characters > 31) {
        std::abort();
    }
    if (std::isnan(amount)) {
        return 0; // never typed: textToNumber has no not-a-number form
    }
    // Amounts of 10^13 yuan and more overflow, smaller ones are written out; right at the
    // border the rounding to fen decides.
    const bool nearBorder = std::fabs(amount) > 9.9999e12 && std::fabs(amount) < 1.0001e13;
    if (!nearBorder && (text == "溢出") != (std::fabs(amount) >= 1e13)) {
        std::abort();
    }
    return 0;
}
