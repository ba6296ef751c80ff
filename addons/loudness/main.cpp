// loudness [P/abcd]   the volume and mute switch of the sound server's default output;
// the flags (see StartFlags.h) choose the tray, the small window and staying on top.
#include "loudness/LoudnessWindow.h"
#include "loudness/OutputVolume.h"
#include "loudness/StartFlags.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("loudness"));
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    const loudness::StartFlags flags = loudness::parseStartFlags(arguments.value(0));
    loudness::OutputVolume volume;
    loudness::LoudnessWindow window(volume, flags);
    window.start();
    return app.exec();
}
