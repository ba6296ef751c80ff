// pastelog [LANGUAGE]      the clipboard history of app/pastelog.dat; a chosen entry goes
//                          onto the clipboard
// pastelog LANGUAGE|1      removes a text from the clipboard text (every occurrence)
// pastelog LANGUAGE|2      replaces a text in the clipboard text
// LANGUAGE is the panel's language number (1 German, else English). One copy runs per
// user and display: a later start hands its parameter to it.
#include "common/AddOnEnvironment.h"
#include "common/ClipboardKeeper.h"
#include "common/SingleInstance.h"
#include "core/Paths.h"
#include "pastelog/PastelogApp.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const QString parameter = arguments.join(QLatin1Char(' '));
    if (addons::handOverToRunningInstance(QStringLiteral("pastelog"), parameter))
        return 0;

    QApplication app(argc, argv);
    addons::ClipboardKeeper keeper(app);
    pastelog::PastelogApp pastelog(core::ResolvePath(addons::homeFolder(), QStringLiteral("app/pastelog.dat")), keeper);
    addons::InstanceServer server(QStringLiteral("pastelog"),
                                  [&pastelog](const QString& handed) { pastelog.handle(pastelog::parseRequest(handed)); });
    pastelog.handle(pastelog::parseRequest(parameter));
    return app.exec();
}
