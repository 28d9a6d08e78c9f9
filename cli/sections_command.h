// kestrun-sections: the rows of the section tables a trade name names, for scripts and
// spreadsheets. The whole command as a function of its arguments, so it runs the same from
// a terminal, a test or any platform's entry point.
#pragma once

#include "sections/section_report.h"

#include <span>
#include <string>
#include <string_view>

namespace steel::cli {

using lookup::SectionCatalogue;
using lookup::SectionReport;

// Exit statuses.
constexpr int kEveryQueryMatched = 0;
constexpr int kAQueryMatchedNothing = 1;
constexpr int kUsageError = 2;

struct CommandOutput {
    int status = kEveryQueryMatched;
    std::string out; // UTF-8, lines ending in "\n"
    std::string err;
};

// `arguments` without the program's name, UTF-8:
//   [--json] [--] QUERY…   every query's rows, in the order of the queries
//   --version, --help, -h  their text (the first of them wins over anything else)
// An option it does not know, or no query, is a usage error: the usage goes to err.
CommandOutput runSectionsCommand(std::span<const std::string_view> arguments,
                                 const SectionCatalogue& catalogue);

} // namespace steel::cli
