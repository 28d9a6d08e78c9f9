#include "bindings.h"

namespace steel {

std::span<const Binding> windowBindings() { return {}; }

} // namespace steel
