// Two properties of the length-expression evaluator:
//  1. any byte string gives a defined text, in linear time, without deep recursion;
//  2. an expression built from the input's numbers and operators evaluates to the value a
//     straightforward reference evaluator gives.
#include "number/expression.h"
#include "number/number_text.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Reference: the same grammar, evaluated over a token list built alongside the text.
struct Builder {
    Builder(const std::uint8_t* bytes, std::size_t count) : data(bytes), size(count) {}

    const std::uint8_t* data;
    std::size_t size;
    std::size_t at = 0;
    std::string text;
    int depth = 0;

    int next() { return at < size ? data[at++] : 0; }

    double number() {
        const int whole = next() % 1000;
        const int fraction = next() % 100;
        std::string digits = std::to_string(whole);
        if (fraction % 3 == 0) {
            digits += "." + std::to_string(fraction);
        }
        text += digits;
        return std::strtod(digits.c_str(), nullptr);
    }

    double primary() {
        const int choice = next() % 6;
        if (choice == 0 && depth < 8) {
            ++depth;
            text += '(';
            const double value = sum();
            text += ')';
            --depth;
            return value;
        }
        if (choice == 1) {
            text += "- "; // "--" would be the decrement token, not two minus signs
            return -primary();
        }
        return number();
    }

    double product() {
        double value = primary();
        while (at < size && next() % 3 == 0) {
            const bool times = next() % 2 == 0;
            text += times ? '*' : '/';
            const double right = primary();
            value = times ? value * right : value / right;
        }
        return value;
    }

    double sum() {
        double value = product();
        while (at < size && next() % 3 == 0) {
            const bool plus = next() % 2 == 0;
            text += plus ? " + " : " - ";
            const double right = product();
            value = plus ? value + right : value - right;
        }
        return value;
    }
};

void checkAgainstReference(const std::uint8_t* data, std::size_t size) {
    Builder builder(data, size);
    const double expected = builder.sum();
    const std::string result = steel::evaluateExpression(builder.text);
    if (!std::isfinite(expected)) {
        if (!result.empty()) {
            std::abort();
        }
        return;
    }
    if (result.empty()) {
        std::abort();
    }
    // 15 significant digits are written; compare to that precision.
    const double actual = steel::textToNumber(result);
    if (std::fabs(actual - expected) > std::fabs(expected) * 1e-14 + 1e-300) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string result =
        steel::evaluateExpression(std::string_view(reinterpret_cast<const char*>(data), size));
    if (result.size() > 64) {
        std::abort(); // a number's text, never an echo of the input
    }
    checkAgainstReference(data, size);
    return 0;
}
