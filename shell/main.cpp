// Kestrun: the steel weight handbook's window.
#include "main_window.h"
#include "pages/command_line.h"
#include "qt_form.h"
#include "quote_output.h"
#include "start_up.h"
#include "translations.h"

#include <QApplication>

#include <cfenv>
#include <chrono>
#include <cstdio>
#include <string_view>
#include <vector>

// A benchmark build names a step to leave out, as `.step = false` (bench/CMakeLists.txt).
#ifndef KESTRUN_START_STEPS
#define KESTRUN_START_STEPS
#endif

int main(int argc, char* argv[]) {
    // --version and --help answer before Qt starts: no window, no display needed.
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    if (const auto answer = steel::windowProgramAnswer(arguments)) {
        std::fputs(answer->c_str(), stdout);
        return 0;
    }
    // The products of three factors keep their intermediate in the x87 unit's extended
    // precision: start from its default state (round to nearest, every exception masked).
    std::fesetenv(FE_DFL_ENV);
    QApplication application(argc, argv);
    steel::installQtTranslations(application);
    const steel::StartUp start(steel::StartSteps{KESTRUN_START_STEPS});
    steel::QuoteBook quotes(steel::quoteListFolder(), std::chrono::system_clock::now());
    steel::SettingsBook settings(steel::quoteListFolder(), std::chrono::system_clock::now());
    steel::MainWindow window;
    start.buildStartPages(window);
    steel::QtForm form(window);
    form.useQuoteBook(quotes);
    form.useSettings(settings);
    start.show(form, window);
    return QApplication::exec();
}
