#include "bindings.h"

namespace steel {

std::span<const Binding> hBeamCalcBindings() { return {}; }

} // namespace steel
