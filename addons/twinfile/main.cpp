// twinfile clip   copies the file or folder named on the clipboard beside itself as
//                 "name (2).ext" (the next free number) and puts the copy's path there
// twinfile        a window to copy a chosen file or folder into a chosen folder
// Other parameters are ignored. A later start hands its parameters to the running one.
#include "common/SingleInstance.h"
#include "twinfile/Twinfile.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const QString request = twinfile::asksForClip(arguments) ? QStringLiteral("clip") : QString();
    const QString name = QStringLiteral("twinfile");
    if (addons::handOverToRunningInstance(name, request))
        return 0;
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    twinfile::Twinfile twinfile(addons::systemLanguage());
    twinfile.serve(name);
    twinfile.handle(request);
    return app.exec();
}
