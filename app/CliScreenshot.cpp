// tippomatic-cli screenshot: saves the screen (or one window) as a PNG, for the
// README and for looking at a virtual display.
#include "app/CliCommands.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QSaveFile>
#include <QScreen>
#include <cstdio>

namespace cli {

int screenshot(const QStringList& arguments)
{
    if (arguments.isEmpty() || arguments.size() == 2 || arguments.size() > 3) {
        std::fprintf(stderr, "usage: tippomatic-cli screenshot FILE.png [--window ID]\n");
        return Usage;
    }
    WId window = 0;
    if (arguments.size() == 3) {
        bool ok = false;
        window = static_cast<WId>(arguments[2].toULongLong(&ok, 0));
        if (!ok || arguments[1] != QLatin1String("--window")) {
            std::fprintf(stderr, "usage: tippomatic-cli screenshot FILE.png [--window ID]\n");
            return Usage;
        }
    }
    QScreen* screen = QGuiApplication::primaryScreen();
    const QPixmap shot = screen ? screen->grabWindow(window) : QPixmap();
    // Written beside and renamed: a PNG is complete or the old one stays.
    QSaveFile file(arguments[0]);
    if (shot.isNull() || !file.open(QIODevice::WriteOnly) || !shot.save(&file, "PNG") || !file.commit()) {
        std::fprintf(stderr, "tippomatic-cli screenshot: cannot grab or save %s\n", qPrintable(arguments[0]));
        return Problems;
    }
    std::printf("saved: %s (%dx%d)\n", qPrintable(arguments[0]), shot.width(), shot.height());
    return Ok;
}

}  // namespace cli
