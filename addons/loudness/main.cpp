// loudness [P/abcd]   the volume and mute switch of the sound server's default output;
// the flags (see StartFlags.h) choose the tray, the small window and staying on top.
// One window per user and display: a later start brings it to the front.
#include "common/SingleInstance.h"
#include "loudness/LoudnessWindow.h"
#include "loudness/OutputVolume.h"
#include "loudness/StartFlags.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    const QString parameter = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (addons::handOverToRunningInstance(QStringLiteral("loudness"), parameter))
        return 0;
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("loudness"));
    loudness::OutputVolume volume;
    loudness::LoudnessWindow window(volume, loudness::parseStartFlags(parameter));
    addons::InstanceServer server(QStringLiteral("loudness"), [&window](const QString&) { window.bringUp(); });
    window.start();
    return app.exec();
}
