// picstash [LANGUAGE]   the image memory: the ten pictures of picmem/ as thumbnails.
// LANGUAGE is the panel's language number (1 German, else English). One window runs per
// user and display: a later start brings it to the front.
#include "common/AddOnEnvironment.h"
#include "common/ClipboardKeeper.h"
#include "common/SingleInstance.h"
#include "picstash/PicstashWindow.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    const QString language = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (addons::handOverToRunningInstance(QStringLiteral("picstash"), language))
        return 0;

    QApplication app(argc, argv);
    // A picture put on the clipboard outlives the window until another program takes over.
    addons::ClipboardKeeper keeper(app);
    picstash::PicstashWindow window(addons::homeFolder(), addons::languageFromNumber(language));
    addons::InstanceServer server(QStringLiteral("picstash"), [&window](const QString&) {
        window.reloadSlots();
        window.showNormal();
        window.raise();
        window.activateWindow();
    });
    window.show();
    window.reloadSlots();
    return app.exec();
}
