// render_pictures OUTPUT_FOLDER: writes every picture the Qt window draws, by its picture id,
// as OUTPUT_FOLDER/<id>.png, for tools/make-windows-pictures.sh.
#include "pictures.h"

#include "pages/form_definition.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QString>

#include <cstdio>

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: render_pictures OUTPUT_FOLDER\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen"); // a build machine has no display
    QGuiApplication application(argc, argv);
    const QDir output(QString::fromLocal8Bit(argv[1]));
    for (const steel::ControlDef& control : steel::controlDefinitions()) {
        if (control.kind != steel::ControlKind::Picture) {
            continue;
        }
        const QPixmap picture = steel::drawPicture(control.name);
        if (picture.isNull()) {
            continue; // not drawn: the codes of the maker's pages are image files
        }
        const QString id = QString::fromUtf8(control.picture.data(),
                                             static_cast<qsizetype>(control.picture.size()));
        const QString file = output.filePath(id + QStringLiteral(".png"));
        if (!picture.toImage().save(file, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
