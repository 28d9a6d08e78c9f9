#include "bindings.h"

namespace steel {

std::span<const Binding> plateBindings() { return {}; }

} // namespace steel
