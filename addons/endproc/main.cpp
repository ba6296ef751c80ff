// endproc LIST   puts the titles of the desktop's windows on the clipboard, one a line, and
//                ends once another program has taken the clipboard over.
// endproc        the task list window (one per user and display; a later start brings it
//                to the front).
#include "common/ClipboardKeeper.h"
#include "common/ProgramSettings.h"
#include "common/SingleInstance.h"
#include "endproc/TaskListWindow.h"
#include "endproc/WindowList.h"
#include "platform/x11/X11Desktop.h"

#include <QApplication>
#include <QClipboard>

namespace {

int putListOnClipboard(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    addons::ClipboardKeeper keeper(app);
    platform::x11::X11Desktop desktop;
    QStringList titles;
    for (const platform::WindowInfo& window : desktop.topLevelWindows())
        titles.append(window.title);
    const QString text = endproc::windowListText(titles);
    if (!text.isEmpty())
        app.clipboard()->setText(text, QClipboard::Clipboard);
    keeper.quitWhenDone();
    return app.exec();
}

}  // namespace

int main(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const QString parameter = arguments.join(QLatin1Char(' '));
    if (endproc::isListRequest(parameter))
        return putListOnClipboard(argc, argv);

    if (addons::handOverToRunningInstance(QStringLiteral("endproc"), parameter))
        return 0;
    QApplication app(argc, argv);
    platform::x11::X11Desktop desktop;
    const std::unique_ptr<core::Session> settings = addons::readProgramSettings(addons::homeFolder());
    endproc::TaskListWindow window(desktop, addons::programLanguage(settings.get()));
    addons::InstanceServer server(QStringLiteral("endproc"), [&window](const QString&) {
        window.refresh();
        window.showNormal();
        window.raise();
        window.activateWindow();
    });
    window.show();
    return app.exec();
}
