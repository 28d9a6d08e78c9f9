// What the window asks of Windows beyond itself: starting the programs it offers and ending
// the program. Tests put a recording stand-in in its place, so they start no calculator.
#pragma once

#include "pages/form_interface.h"

namespace steel::win32 {

class Desktop {
  public:
    virtual ~Desktop() = default;
    // Starts the program without waiting for it to end; one that cannot start is ignored.
    virtual void startProgram(ExternalProgram program) = 0;
    // Leaves the message loop; the process then ends with exitCode.
    virtual void exitProgram(int exitCode) = 0;
};

class SystemDesktop final : public Desktop {
  public:
    void startProgram(ExternalProgram program) override;
    void exitProgram(int exitCode) override;
};

// Creates a process from the command line alone (the program is its first token), with no
// inherited handles and no creation flags, shown normally and activated or hidden; waits at
// most a second for it to become idle. False when the process could not be created.
bool runCommand(const wchar_t* commandLine, bool hidden);

} // namespace steel::win32
