// Pages "圆钢", "扁钢", "圆管" and "矩形管": weight per metre from typed dimensions in mm, and
// the weight of a length in m. The total is always computed from the weight per metre as
// displayed with three decimals.
#pragma once

#include "form_interface.h"

namespace steel {

// Weights per metre in kg/m of steel of 7.85 g/cm³, with the handbook's rounded factors.
// Round bar: (d × d) × 0.00617.
double roundBarWeightPerMetre(double diameter);
// Square, flat and strip bar: (width × thickness) × 0.00785.
double flatBarWeightPerMetre(double width, double thickness);
// Welded or seamless pipe: ((D − t) × t) × 0.02466.
double roundPipeWeightPerMetre(double outerDiameter, double wall);
// Rectangular tube: 2t(a + b − 2t) × 0.00785, with the dimensions and the bracket held in
// single precision, as the handbook's figures were produced.
double rectTubeWeightPerMetre(double sideA, double sideB, double wall);

void recomputeRoundBar(FormInterface& form);
void recomputeFlatBar(FormInterface& form);
void recomputeRoundPipe(FormInterface& form);
void recomputeRectTube(FormInterface& form);

} // namespace steel
