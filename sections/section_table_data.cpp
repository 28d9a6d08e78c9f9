#include "section_tables.h"

namespace steel {

std::span<const SectionTable> sectionTables() { return {}; }

} // namespace steel
