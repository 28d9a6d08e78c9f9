// Any byte string reads as some number, and the same bytes always read the same.
#include "number/number_text.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const double first = steel::textToNumber(text);
    const double again = steel::textToNumber(text);
    if (!(first == again || (std::isnan(first) && std::isnan(again)))) {
        std::abort();
    }
    if (std::isnan(first)) {
        std::abort(); // there is no not-a-number form to read
    }
    (void)steel::textLength(text);
    (void)steel::trimSpaces(text);
    return 0;
}
