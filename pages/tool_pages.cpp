#include "bindings.h"

namespace steel {

std::span<const Binding> toolBindings() { return {}; }

} // namespace steel
