// AscProbe: the character-code window of the button editor's tools menu. Parameters are
// not used; a later start brings the running window to the front.
#include "ascprobe/AscProbeWindow.h"
#include "common/BringToFront.h"
#include "common/SingleInstance.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    const QString name = QStringLiteral("AscProbe");
    if (addons::handOverToRunningInstance(name, QString()))
        return 0;
    QApplication app(argc, argv);
    ascprobe::AscProbeWindow window(addons::systemLanguage());
    addons::InstanceServer server(name, [&window](const QString&) { addons::bringToFront(&window); });
    window.show();
    return app.exec();
}
