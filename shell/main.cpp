// Kestrun: the steel weight handbook's window.
#include "main_window.h"
#include "qt_form.h"

#include "pages/form_definition.h"

#include <QApplication>

#include <cfenv>

int main(int argc, char* argv[]) {
    // The products of three factors keep their intermediate in the x87 unit's extended
    // precision: start from its default state (round to nearest, every exception masked).
    std::fesetenv(FE_DFL_ENV);
    QApplication application(argc, argv);
    steel::MainWindow window;
    steel::QtForm form(window);
    window.show();
    // The thickness field takes the focus through page logic, so the plate results show.
    form.setFocus(steel::kFirstFocus);
    return QApplication::exec();
}
