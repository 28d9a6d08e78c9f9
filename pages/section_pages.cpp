#include "bindings.h"

namespace steel {

std::span<const Binding> sectionBindings() { return {}; }

} // namespace steel
