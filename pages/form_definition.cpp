#include "form_definition.h"

namespace steel {

std::span<const ControlDef> controlDefinitions() { return {}; }
std::span<const TabPageDef> tabPages() { return {}; }
std::span<const FocusCycle> focusCycles() { return {}; }
const ControlDef* findControl(std::string_view) { return nullptr; }

} // namespace steel
