// H-beam weight from its four dimensions (page 计算法).
#pragma once

#include "form_interface.h"

namespace steel {

// 编辑框90 := weight per metre (three decimals) from H, B, t1, t2;
// 编辑框91 := that weight as shown × the length (two decimals).
void recomputeHBeam(FormInterface& form);

} // namespace steel
