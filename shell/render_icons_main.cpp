// kestrun_render_icons OUTPUT_FOLDER: writes the application icon as the PNG files of the
// hicolor theme, OUTPUT_FOLDER/<size>x<size>/apps/net.brisel.Kestrun.png, for the install.
#include "pictures.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: kestrun_render_icons OUTPUT_FOLDER\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen"); // a build machine has no display
    QGuiApplication application(argc, argv);
    const QDir output(QString::fromLocal8Bit(argv[1]));
    for (const int size : {16, 32, 48, 128}) {
        const QString folder = QStringLiteral("%1x%1/apps").arg(size);
        const QString file = output.filePath(folder + QStringLiteral("/net.brisel.Kestrun.png"));
        if (!output.mkpath(folder) || !steel::renderIcon(size).save(file, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
