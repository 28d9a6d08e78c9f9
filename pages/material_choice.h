// The material the dimension pages weigh (中厚板, 圆钢, 扁钢, 圆管, 矩形管 and H型钢 › 计算法),
// chosen in control::material among the materials' list (sections/materials.h) in its order,
// carbon steel first. Their formulas multiply by the material's constants and their lines name
// its density; for carbon steel every text is the handbook's. The pages of the section tables
// keep the tables' carbon-steel weights and say so.
#pragma once

#include "form_interface.h"
#include "sections/density_constants.h"
#include "sections/materials.h"

#include <string>
#include <string_view>

namespace steel {

// The material chosen; carbon steel where none is (a form without the choice, or before the
// list is shown).
const Material& chosenMaterial(const FormInterface& form);
// The constants the dimension pages compute with: for carbon steel kSteelConstants.
DensityConstants chosenConstants(const FormInterface& form);

// Shows the list with that material chosen and the dimension pages' lines for it; raises
// nothing and recomputes nothing.
void showMaterialChoice(FormInterface& form, MaterialId chosen);
// The same for the material the form's settings remember (carbon steel without settings).
void showRememberedMaterial(FormInterface& form);

// The text of a formula's line for a material: the definition's text with the steel constant
// it ends in replaced by the material's, as the shortest decimal that reads back as it
// ("直径×直径×0.00623"). Empty for a control that is no formula's line.
std::string formulaLine(ControlName formula, const Material& material);
// "材料密度= 7.93 g/cm3".
std::string densityLine(const Material& material);

// What 加入清单 calls a dimension page's product made of the material: the page's product
// with the material after it, "中厚板 (不锈钢 304/304L)"; the product alone for carbon steel.
std::string productOf(std::string_view product, const Material& material);

// On the strip, where the page shown weighs from a section table while another material than
// carbon steel is chosen.
inline constexpr std::string_view kTablesKeepSteel = "型钢表重量按碳钢 7.85 计，不随所选材质变化";
void noteTablesKeepSteel(FormInterface& form);

} // namespace steel
