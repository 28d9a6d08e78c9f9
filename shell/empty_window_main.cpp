// An empty Qt window of the main window's size: the floor the start-up benchmark compares the
// program with.
#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("empty"));
    window.setFixedSize(584, 431);
    window.move(900, 250);
    window.show();
    return QApplication::exec();
}
