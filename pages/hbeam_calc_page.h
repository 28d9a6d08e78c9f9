// H-beam weight from its four dimensions (page 计算法).
#pragma once

#include "form_interface.h"

namespace steel {

// Weight per metre (three decimals) from H, B, t1, t2; the total from that weight as shown ×
// the length (two decimals).
void recomputeHBeam(FormInterface& form);

} // namespace steel
