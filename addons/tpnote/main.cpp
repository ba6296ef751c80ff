// tpnote   the memo pad: a note per profile and button, kept in Profiles/Notes. The
//          program shows a button's note by putting "TP2MP profile button" on the
//          clipboard while the memo pad runs. One window runs per user and display: a
//          later start brings it to the front.
#include "common/SingleInstance.h"
#include "tpnote/MemoWindow.h"

#include <QApplication>
#include <QClipboard>
#include <QTimer>

int main(int argc, char* argv[])
{
    if (addons::handOverToRunningInstance(QStringLiteral("tpnote"), QString()))
        return 0;

    QApplication app(argc, argv);
    // The program that started us puts the hand-over on the clipboard for half a second:
    // it is read before anything else.
    const QString handOver = app.clipboard()->text(QClipboard::Clipboard);
    tpnote::MemoWindow window(addons::homeFolder());
    addons::InstanceServer server(QStringLiteral("tpnote"), [&window](const QString&) {
        window.showNormal();
        window.raise();
        window.activateWindow();
    });
    window.show();
    window.takeHandOver(handOver);
    QTimer::singleShot(0, &window, &tpnote::MemoWindow::refreshSettings);
    // Ending with the session still writes the last keystrokes.
    QObject::connect(&app, &QCoreApplication::aboutToQuit, &window, &tpnote::MemoWindow::save);
    return app.exec();
}
