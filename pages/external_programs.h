// The fixed command lines and addresses behind each program the window starts, for every
// platform layer. Nothing a user typed is part of any of them.
#pragma once

#include "form_interface.h"

#include <string_view>

namespace steel {

// The Windows build's command line, exactly as it is handed to process creation (the
// calculator's path keeps its two trailing blanks).
std::string_view windowsCommandLine(ExternalProgram program);
// Whether the Windows build starts the program without showing its window (the messenger
// link goes through the command interpreter, whose console must not appear).
bool startsHidden(ExternalProgram program);
// The maker's web site and the messenger's chat link, opened by the desktop elsewhere; empty
// for the calculator.
std::string_view desktopAddress(ExternalProgram program);

} // namespace steel
