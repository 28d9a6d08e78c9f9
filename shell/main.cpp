// Kestrun: the steel weight handbook's window.
#include "main_window.h"
#include "qt_form.h"

#include <QApplication>

#include <cfenv>

int main(int argc, char* argv[]) {
    // The products of three factors keep their intermediate in the x87 unit's extended
    // precision: start from its default state (round to nearest, every exception masked).
    std::fesetenv(FE_DFL_ENV);
    QApplication application(argc, argv);
    steel::MainWindow window;
    steel::QtForm form(window);
    form.show();
    return QApplication::exec();
}
