// The two tools of 选择夹5: "±磅差计算" (the 3‰ weighing difference between shipped and
// received tonnes) and "金额大写转换" (an amount in Chinese capitals, copied on request).
#pragma once

#include "form_interface.h"

namespace steel {

// The tolerated loss, 3‰ of the shipped tonnes.
double weighingTolerance(double shipped);
// Tonnes to settle: the shipped weight less its tolerance, minus the received weight.
// Zero or negative while the loss stays within 3‰.
double weightToSettle(double shipped, double received);

// Tolerance (编辑框38) and weight to settle (编辑框37) from 编辑框40 and 编辑框39.
void recomputeWeighingDifference(FormInterface& form);
// The amount of 编辑框41 in capitals, into 编辑框42.
void recomputeAmountInCapitals(FormInterface& form);
// Puts the text of 编辑框42 on the clipboard, also when it is empty.
void copyCapitals(FormInterface& form);

} // namespace steel
