// The two tools of "辅助功能": "±磅差计算" (the 3‰ weighing difference between shipped and
// received tonnes) and "金额大写转换" (an amount in Chinese capitals, copied on request).
#pragma once

#include "form_interface.h"

namespace steel {

// The tolerated loss, 3‰ of the shipped tonnes.
double weighingTolerance(double shipped);
// Tonnes to settle: the shipped weight less its tolerance, minus the received weight.
// Zero or negative while the loss stays within 3‰.
double weightToSettle(double shipped, double received);

// Tolerance and weight to settle from the shipped and the received tonnes.
void recomputeWeighingDifference(FormInterface& form);
// The amount in yuan written in capitals.
void recomputeAmountInCapitals(FormInterface& form);
// Puts the amount in capitals on the clipboard, also when it is empty.
void copyCapitals(FormInterface& form);

} // namespace steel
