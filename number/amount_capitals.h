// A money amount in yuan written in Chinese capital numerals, as on a cheque or invoice.
#pragma once

#include <string>

namespace steel {

// "壹仟贰佰叁拾肆元伍角整", "负伍元整", "零", "溢出". Never fails.
std::string amountToCapitals(double amount);

} // namespace steel
