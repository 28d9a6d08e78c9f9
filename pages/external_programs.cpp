#include "external_programs.h"

namespace steel {

namespace {

constexpr std::string_view kMakerWebsite = "https://www.brisel.example/";
// The desktop messenger's own link scheme, opening a chat with the maker's account (the
// number on the maker's page). No '&' or other character the command interpreter reads.
constexpr std::string_view kMessengerChat = "brisel-im://chat/?account=10000001";

constexpr std::string_view kCalculatorCommand = "c:\\windows\\system32\\calc.exe  ";
constexpr std::string_view kBrowserCommand =
    "C:\\Program Files\\Internet Explorer\\IEXPLORE \"https://www.brisel.example/\"";
constexpr std::string_view kMessengerCommand = "cmd /c start brisel-im://chat/?account=10000001";

} // namespace

std::string_view windowsCommandLine(ExternalProgram program) {
    switch (program) {
    case ExternalProgram::Calculator:
        return kCalculatorCommand;
    case ExternalProgram::MakerWebsite:
        return kBrowserCommand;
    case ExternalProgram::MessengerChat:
        return kMessengerCommand;
    }
    return {};
}

bool startsHidden(ExternalProgram program) {
    return program == ExternalProgram::MessengerChat;
}

std::string_view desktopAddress(ExternalProgram program) {
    switch (program) {
    case ExternalProgram::MakerWebsite:
        return kMakerWebsite;
    case ExternalProgram::MessengerChat:
        return kMessengerChat;
    case ExternalProgram::Calculator:
        break;
    }
    return {};
}

} // namespace steel
