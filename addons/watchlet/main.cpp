// watchlet [101|DEC|HEX|CLK2]: the clipboard monitor (options in WatchletOptions.h). A
// later start hands its parameters to the running window, which takes its options.
#include "common/SingleInstance.h"
#include "watchlet/WatchletWindow.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const QString name = QStringLiteral("watchlet");
    if (addons::handOverToRunningInstance(name, arguments.join(QLatin1Char(' '))))
        return 0;
    QApplication app(argc, argv);
    watchlet::WatchletWindow window(watchlet::parseOptions(arguments), addons::systemLanguage());
    addons::InstanceServer server(name, [&window](const QString& handed) {
        window.apply(watchlet::parseOptions(handed.split(QLatin1Char(' '), Qt::SkipEmptyParts)));
        window.present();
    });
    window.present();
    return app.exec();
}
