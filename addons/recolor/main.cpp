// recolor   edits the colour scheme, Profiles/Colors.dat (colours 2..15 of the panel's
//           palette). One window runs per user and display: a later start brings it to
//           the front.
#include "common/ProgramSettings.h"
#include "common/SingleInstance.h"
#include "core/Paths.h"
#include "recolor/RecolorWindow.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    if (addons::handOverToRunningInstance(QStringLiteral("recolor"), QString()))
        return 0;

    QApplication app(argc, argv);
    const QString home = addons::homeFolder();
    const std::unique_ptr<core::Session> settings = addons::readProgramSettings(home);
    recolor::RecolorWindow window(core::ResolvePath(home, QStringLiteral("Profiles/Colors.dat")),
                                  addons::programLanguage(settings.get()));
    addons::InstanceServer server(QStringLiteral("recolor"), [&window](const QString&) {
        window.showNormal();
        window.raise();
        window.activateWindow();
    });
    window.show();
    return app.exec();
}
