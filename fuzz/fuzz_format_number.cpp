// formatNumber writes what textToNumber reads back to within half a unit of the last digit it
// kept (2 or 3 decimals, fewer where only 13 significant digits leave room for them), plus the
// half unit of the 15th significant digit at which halves are decided.
#include "number/number_text.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// Decimal places actually written in a plain-notation text.
int writtenDecimals(const std::string& text) {
    const auto point = text.find('.');
    return point == std::string::npos ? 0 : int(text.size() - point - 1);
}

void check(double value, int decimals) {
    const std::string text = steel::formatNumber(value, decimals);
    if (text.empty() || text.size() > 40) {
        std::abort();
    }
    if (std::isnan(value)) {
        if (text != "-1.#IND") {
            std::abort();
        }
        return;
    }
    if (std::isinf(value)) {
        if (text != (value > 0 ? "1.#INF" : "-1.#INF")) {
            std::abort();
        }
        return;
    }
    const bool signedZero = text.front() == '-' && steel::textToNumber(text) == 0;
    if (text.find("INF") != std::string::npos || text.find("IND") != std::string::npos ||
        signedZero) {
        std::abort(); // a finite value is never infinity, and zero carries no sign
    }
    if (text.find('e') != std::string::npos) {
        return; // exponent form for huge magnitudes: no fixed places to check
    }
    if (writtenDecimals(text) != decimals) {
        std::abort();
    }
    // At most 13 significant digits are exact; the rest of the places are zeros.
    const double readBack = steel::textToNumber(text);
    const double magnitude = std::fabs(value);
    const int exponent = magnitude > 0 ? int(std::floor(std::log10(magnitude))) : 0;
    const double unit = std::max(std::pow(10.0, -decimals), std::pow(10.0, exponent - 12));
    // Halves are decided on the value rounded to 15 significant digits first, which may move
    // it by half a unit of its 15th digit.
    const double slack = unit * 0.5 * (1 + 1e-9) + std::pow(10.0, exponent - 14) * 0.5 +
                         std::fabs(value) * 1e-15;
    if (std::fabs(readBack - value) > slack) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < sizeof(double)) {
        return 0;
    }
    double value;
    std::memcpy(&value, data, sizeof value);
    check(value, 2);
    check(value, 3);
    return 0;
}
