#include "desktop.h"

#include "pages/external_programs.h"
#include "wide_text.h"

#include <windows.h>

#include <shellapi.h>

#include <string>

namespace steel::win32 {

namespace {

constexpr DWORD kIdleWaitMs = 1000;

// The browser's fixed path exists only on the installations the command line was made for;
// elsewhere the maker's address goes to the default browser.
void openWebsite() {
    const std::wstring line = toWide(windowsCommandLine(ExternalProgram::MakerWebsite));
    if (runCommand(line.c_str(), false)) {
        return;
    }
    const std::wstring address = toWide(desktopAddress(ExternalProgram::MakerWebsite));
    ShellExecuteW(nullptr, L"open", address.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

} // namespace

bool runCommand(const wchar_t* commandLine, bool hidden) {
    std::wstring writable(commandLine); // process creation may write into its command line
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = hidden ? SW_HIDE : SW_SHOWNORMAL;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(nullptr, writable.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &process)) {
        return false;
    }
    WaitForInputIdle(process.hProcess, kIdleWaitMs);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return true;
}

void SystemDesktop::startProgram(ExternalProgram program) {
    if (program == ExternalProgram::MakerWebsite) {
        openWebsite();
        return;
    }
    const std::wstring line = toWide(windowsCommandLine(program));
    runCommand(line.c_str(), startsHidden(program));
}

void SystemDesktop::exitProgram(int exitCode) {
    PostQuitMessage(exitCode);
}

} // namespace steel::win32
