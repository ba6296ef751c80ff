// walkthru [LANGUAGE]: the guided tour of the panel, the editor and the events. The
// program starts it without a parameter (then the desktop's language counts); a later
// start brings the running tour back to its first page.
#include "common/BringToFront.h"
#include "common/SingleInstance.h"
#include "walkthru/TourPages.h"
#include "walkthru/TourWindow.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const QString name = QStringLiteral("walkthru");
    if (addons::handOverToRunningInstance(name, arguments.join(QLatin1Char(' '))))
        return 0;
    QApplication app(argc, argv);
    walkthru::TourWindow window(walkthru::tourLanguage(arguments));
    addons::InstanceServer server(name, [&window](const QString&) {
        window.restart();
        addons::bringToFront(&window);
    });
    window.show();
    return app.exec();
}
