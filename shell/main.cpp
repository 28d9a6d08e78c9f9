// Kestrun: the steel weight handbook's window.
#include "main_window.h"
#include "qt_form.h"
#include "quote_output.h"
#include "start_ahead.h"

#include <QAccessible>
#include <QApplication>

#include <cfenv>
#include <chrono>

int main(int argc, char* argv[]) {
    // The products of three factors keep their intermediate in the x87 unit's extended
    // precision: start from its default state (round to nearest, every exception masked).
    std::fesetenv(FE_DFL_ENV);
    // The window's start grows the heap by about 1.4 MB; 2 MB leaves room to spare.
    steel::StartAhead ahead(std::size_t{2} << 20);
    QApplication application(argc, argv);
    ahead.wait();
    // Accessibility connects to the desktop's session bus; where none is known, D-Bus forks
    // its launcher, which write-protects every page of the program. Started now rather than by
    // the window's first caption, with the heap mapped in again after it, the window is built
    // on pages that are ready.
    QAccessible::isActive();
    ahead.mapHeapAgain();
    steel::QuoteBook quotes(steel::quoteListFolder(), std::chrono::system_clock::now());
    steel::MainWindow window;
    steel::QtForm form(window);
    form.useQuoteBook(quotes);
    form.show();
    return QApplication::exec();
}
