#include "bindings.h"

namespace steel {

std::span<const Binding> tabBindings() { return {}; }

} // namespace steel
