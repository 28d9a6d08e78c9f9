#include "bindings.h"

namespace steel {

std::span<const Binding> barTubeBindings() { return {}; }

} // namespace steel
