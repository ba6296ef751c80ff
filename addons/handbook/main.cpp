// handbook [LANGUAGE]: the home's manual/ pages in the language of that number (0 English,
// 1 German, as the language table counts), with contents, links and a search. A later
// start hands its language to the running window.
#include "common/AddOnEnvironment.h"
#include "common/BringToFront.h"
#include "common/SingleInstance.h"
#include "handbook/HandbookWindow.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    const QString language = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    const QString name = QStringLiteral("handbook");
    if (addons::handOverToRunningInstance(name, language))
        return 0;
    QApplication app(argc, argv);
    const QString home = addons::homeFolder();
    handbook::HandbookWindow window;
    window.openManual(home, language);
    addons::InstanceServer server(name, [&window, home](const QString& handed) {
        window.openManual(home, handed);
        addons::bringToFront(&window);
    });
    window.show();
    return app.exec();
}
