// PointerLog: the mouse-position window of the button editor's tools menu. Parameters
// are not used; a later start brings the running window to the front.
#include "common/BringToFront.h"
#include "common/SingleInstance.h"
#include "pointerlog/PointerLogWindow.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    const QString name = QStringLiteral("PointerLog");
    if (addons::handOverToRunningInstance(name, QString()))
        return 0;
    QApplication app(argc, argv);
    pointerlog::PointerLogWindow window(addons::systemLanguage());
    addons::InstanceServer server(name, [&window](const QString&) { addons::bringToFront(&window); });
    window.show();
    return app.exec();
}
