// An empty window of the main window's size showing one label of Chinese text in the handbook
// face, found as the program finds it: the floor of a start-up that draws text, most of which is
// the font system's own start (fontconfig, Qt's font database, the face's glyphs).
#include "looks.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("label"));
    window.setFixedSize(584, 431);
    window.move(900, 250);
    const steel::HandbookFace face;
    auto* label = new QLabel(QStringLiteral("钢板理论重量计算"), &window);
    label->setFont(face.font(12, false));
    label->setGeometry(20, 20, 200, 24);
    window.show();
    return QApplication::exec();
}
