// tpnote   the memo pad: a note per profile and button, kept in Profiles/Notes. The
//          program shows a button's note by putting "TP2MP profile button" on the
//          clipboard while the memo pad runs. One window runs per user and display: a
//          later start brings it to the front.
#include "common/SingleInstance.h"
#include "platform/x11/X11Desktop.h"
#include "tpnote/HandOver.h"
#include "tpnote/MemoWindow.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char* argv[])
{
    addons::StartLock startLock(QStringLiteral("tpnote"));
    if (addons::handOverToRunningInstance(QStringLiteral("tpnote"), QString()))
        return 0;

    QApplication app(argc, argv);
    platform::x11::X11Desktop desktop;
    // The program that started us puts the hand-over on the clipboard for half a second:
    // ask for it before anything else, the answer is taken once the window is up.
    std::unique_ptr<tpnote::MemoWindow> window;
    desktop.requestClipboardText(&app, tpnote::kHandOverBytes, [&window](std::optional<QString> text) {
        if (window)
            window->takeHandOver(text);
    });
    window = std::make_unique<tpnote::MemoWindow>(addons::homeFolder(), desktop);
    addons::InstanceServer server(QStringLiteral("tpnote"), [&window](const QString&) {
        window->showNormal();
        window->raise();
        window->activateWindow();
    });
    startLock.release();
    window->show();
    QTimer::singleShot(0, window.get(), [&window] { window->refreshSettings(); });
    // Ending with the session still writes the last keystrokes.
    QObject::connect(&app, &QCoreApplication::aboutToQuit, window.get(), &tpnote::MemoWindow::save);
    return app.exec();
}
