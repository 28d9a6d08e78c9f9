// The information pages under "关于" (选择夹6): slogans, sales tips, the maker's page and the
// help text. Static texts and pictures only.
#include "form_definition.h"

namespace steel {

std::span<const ControlDef> informationPageControls() {
    return {};
}

} // namespace steel
