// Page "中厚板" (cut plate by its dimensions) and page "花纹钢板" (chequer plate by area and a
// row of the chequer table), the two pages of 选择夹4.
#pragma once

#include "form_interface.h"

namespace steel {

// Weight per m² (编辑框5), area of all pieces (编辑框6) and tonnes (编辑框7) from thickness,
// width, length and count. The tonnes come from the area and weight as displayed.
void recomputePlate(FormInterface& form);

// Total kg (编辑框10) of the chequer plate: area (编辑框12) × weight per m² (编辑框9).
void recomputeChequerPlate(FormInterface& form);

// The chequer table's row click: copies weight and thickness of the selected row, writes the
// total with the area as it stands, then evaluates the area expression.
void chequerRowClicked(FormInterface& form);

} // namespace steel
