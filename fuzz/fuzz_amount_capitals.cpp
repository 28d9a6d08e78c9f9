// Any amount is written with the cheque characters only, at most 31 of them, and only amounts
// of 10^13 yuan and more overflow.
#include "number/amount_capitals.h"
#include "tests/support/output_rules.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < sizeof(double)) {
        return 0;
    }
    double amount;
    std::memcpy(&amount, data, sizeof amount);
    const std::string text = steel::amountToCapitals(amount);
    if (text.empty() || !steel::rules::isCapitals(text)) {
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
