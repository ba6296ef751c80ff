// Types a send-syntax text into a real window, for scripts.
#include "app/CliSend.h"

#include "app/CliCommands.h"
#include "app/SignalHandling.h"
#include "core/DesktopSession.h"
#include "engine/KeySender.h"
#include "platform/x11/ClipboardFetchCounter.h"
#include "platform/x11/X11Desktop.h"
#include "platform/x11/X11EmergencyRelease.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QEventLoop>
#include <QGuiApplication>
#include <QTimer>
#include <algorithm>
#include <cstdio>

namespace cli {

namespace {
// After a paste the target may still ask for the clipboard (a browser asks again after
// every key): a process that ends now leaves it waiting, and the paste or later keys are
// lost. Answer until it has been quiet for a moment.
void answerClipboardUntilQuiet()
{
    const auto* gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    if (!gui || !QGuiApplication::clipboard()->ownsClipboard())
        return;
    constexpr int kQuietMs = 150, kLongestMs = 2000;
    auto& counter = platform::x11::ClipboardFetchCounter::instance();
    QElapsedTimer total, quiet;
    total.start();
    quiet.start();
    uint64_t seen = counter.requests();
    while (quiet.elapsed() < kQuietMs && total.elapsed() < kLongestMs && !app::terminationSignal()) {
        QEventLoop loop;
        QTimer::singleShot(10, &loop, &QEventLoop::quit);
        loop.exec();
        platform::x11::flushToolkitConnection();
        if (counter.requests() != seen) {
            seen = counter.requests();
            quiet.restart();
        }
    }
}

// A window of a program: one the window manager lists (not its own focus holder, nor none).
bool isClientWindow(platform::x11::X11Desktop& desktop, platform::WindowId window)
{
    const std::vector<platform::WindowInfo> windows = desktop.topLevelWindows();
    return window && std::any_of(windows.begin(), windows.end(), [window](const platform::WindowInfo& w) { return w.id == window; });
}

int failure(const QString& text)
{
    std::fprintf(stderr, "tippomatic-cli send: %s\n", qPrintable(text));
    return Problems;
}
}  // namespace

bool sendNeedsClipboard(int argc, char* argv[])
{
    bool pastes = false, options = true;
    for (int i = 2; i < argc; ++i) {
        const QString argument = QString::fromLocal8Bit(argv[i]);
        if (options && argument == QLatin1String("--classic"))
            return false;
        options = options && argument != QLatin1String("--");
        const QList<uint> codes = argument.toUcs4();
        pastes = pastes || std::any_of(codes.begin(), codes.end(), [](uint c) { return engine::KeySender::isPastedCharacter(c); });
    }
    return pastes;
}

int send(const QStringList& arguments)
{
    bool classic = false, wait = false;
    QString windowId, title, text;
    bool haveText = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        if (a == QLatin1String("--classic")) {
            classic = true;
        } else if (a == QLatin1String("--wait")) {
            wait = true;
        } else if ((a == QLatin1String("--window") || a == QLatin1String("--title")) && i + 1 < arguments.size()) {
            (a == QLatin1String("--window") ? windowId : title) = arguments[++i];
        } else if (a == QLatin1String("--")) {
            text = arguments.mid(i + 1).join(QLatin1Char(' '));
            haveText = true;
            break;
        } else if (!haveText && !a.startsWith(QLatin1String("--"))) {
            text = a;
            haveText = true;
        } else {
            std::fprintf(stderr, "tippomatic-cli send: unexpected argument %s\n", qPrintable(a));
            return Usage;
        }
    }
    if (!haveText || (!windowId.isEmpty() && !title.isEmpty())) {
        std::fprintf(stderr, "usage: tippomatic-cli send [--classic] [--window ID | --title TEXT] [--wait] SENDSYNTAX\n");
        return Usage;
    }

    platform::x11::X11Desktop desktop;
    if (!desktop.isOpen())
        return failure(QStringLiteral("cannot open the X display (is DISPLAY set?)"));
    platform::x11::armEmergencyRelease();

    platform::WindowId target = 0;
    if (!windowId.isEmpty()) {
        bool ok = false;
        target = windowId.toULongLong(&ok, 0);
        if (!ok || !desktop.windowExists(target))
            return failure(QStringLiteral("no window with id %1").arg(windowId));
    } else if (!title.isEmpty()) {
        // A terminal that shows the command it runs has the asked text in its title
        // because of this very command: that window was not asked for.
        const QString self = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
        for (const platform::WindowInfo& w : desktop.topLevelWindows())
            if (w.title.contains(title) && (self.isEmpty() || !w.title.contains(self))) {
                target = w.id;
                break;
            }
        if (!target)
            return failure(QStringLiteral("no window whose title contains \"%1\"; nothing was typed").arg(title));
    }
    // Under Wayland the keys reach X11 (XWayland) windows only. A native Wayland window
    // in front leaves no X11 client window active: nothing would arrive, so nothing is sent.
    if (!target && core::isWaylandSession() && !isClientWindow(desktop, desktop.foregroundWindow()))
        return failure(QStringLiteral("no X11 window has the focus: in a Wayland session the keys reach X11 (XWayland) "
                                      "programs only, and the window in front is not one; nothing was typed"));
    if (target && !desktop.ForceFore(target))
        return failure(QStringLiteral("window %1 could not be activated").arg(target));

    engine::KeySender sender(desktop, classic ? engine::SenderKind::Classic : engine::SenderKind::Vista,
                             [] { QCoreApplication::processEvents(); });
    sender.setStopCheck([] { return app::terminationSignal() != 0; });
    // The sender waits for every pasted character to be fetched before going on.
    const engine::SendResult result = sender.SendKeyText(text, wait);
    answerClipboardUntilQuiet();
    if (const int signal = app::terminationSignal()) {
        std::fprintf(stderr, "tippomatic-cli send: stopped by signal %d after %lld characters\n", signal,
                     static_cast<long long>(result.position));
        return app::exitCodeOf(signal);
    }
    if (!result.ok)
        return failure(result.error);
    return Ok;
}

}  // namespace cli
