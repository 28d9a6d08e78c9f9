// Small arithmetic expressions typed into length fields ("3*6", "(1+2)*1.5").
#pragma once

#include <string>
#include <string_view>

namespace steel {

// The value of the expression as text ("18", "2.5", "0.333333333333333"), or the empty text
// when the text is not a valid expression or its value is not finite. Linear in the text,
// nesting bounded; never fails.
std::string evaluateExpression(std::string_view text);

} // namespace steel
