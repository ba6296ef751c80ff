// The GUI program: start-up, then the panel. Both builds share this file; they differ
// in the key sender they link.
#include "app/EventWindows.h"
#include "app/EventWiring.h"
#include "app/SettingsWindows.h"
#include "app/SignalHandling.h"
#include "app/TimerWiring.h"
#include "commands/Commands.h"
#include "core/AddOns.h"
#include "core/CommandLine.h"
#include "core/Paths.h"
#include "core/Session.h"
#include "core/Startup.h"
#include "editing/PanelEditor.h"
#include "engine/KeySender.h"
#include "engine/MacroEngine.h"
#include "engine/PanelControl.h"
#include "panel/MessageBoxNotifier.h"
#include "panel/StartupSummary.h"
#include "panel/dialogs/QtRunUi.h"
#include "panel/frmMain.h"
#include "platform/x11/X11Desktop.h"
#include "platform/x11/X11EmergencyRelease.h"

#include <QApplication>
#include <QFileInfo>
#include <cstdio>
#include <utility>

namespace {

// Synthetic input and foreground tracking need X11 (native or XWayland).
bool displayAvailable()
{
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        return true;  // chosen explicitly (tests use offscreen)
    return !qEnvironmentVariableIsEmpty("DISPLAY");
}

QString executableDir(const char* argv0)
{
    const QFileInfo self(QStringLiteral("/proc/self/exe"));
    if (self.exists())
        return QFileInfo(self.canonicalFilePath()).absolutePath();
    return QFileInfo(QString::fromLocal8Bit(argv0)).absolutePath();
}

}  // namespace

int main(int argc, char* argv[])
{
    const QString buildName = QStringLiteral(TIPPOMATIC_BUILD_NAME);
    // --version and --help are answered before anything needs a display.
    QStringList rawArguments;
    for (int i = 1; i < argc; ++i)
        rawArguments << QString::fromLocal8Bit(argv[i]);
    if (const auto info = core::informationRequest(QFileInfo(QString::fromLocal8Bit(argv[0])).fileName(), rawArguments)) {
        std::fputs(qPrintable(*info), stdout);
        return 0;
    }
    if (!displayAvailable()) {
        std::fprintf(stderr, "%s needs an X11 display (DISPLAY is not set). On Wayland, run it under XWayland.\n",
                     TIPPOMATIC_BUILD_NAME);
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "xcb");

    app::installTerminationHandlers();
    QApplication app(argc, argv);
    // What is left after the toolkit took its own options.
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    app.setApplicationName(buildName);
    // The panel is a tool window, which Qt does not count: closing a dialog of a run
    // would otherwise end the program. The panel quits explicitly.
    app.setQuitOnLastWindowClosed(false);

    panel::MessageBoxNotifier notifier;
    core::Session& session = core::session();
    session.setNotifier(&notifier);

    QString homeError;
    const QString programDir = executableDir(argv[0]);
    session.home = core::locateHome(programDir, &homeError);
    if (session.home.isEmpty()) {
        notifier.message(core::Notifier::Icon::Critical, QString::fromLatin1(core::kErrorBoxTitle), homeError);
        return 1;
    }
    core::installAddOns(session.home, core::addOnSourceDirs(programDir));
    if (!core::RunStartup(session, core::joinArguments(arguments)))
        return 1;

    std::printf("%s\n", qPrintable(panel::startupSummary(session, buildName)));
    std::fflush(stdout);

    platform::x11::X11Desktop desktop;
    if (desktop.isOpen())
        platform::x11::armEmergencyRelease();
    panel::QtRunUi ui(session);
    engine::MacroEngine engine(session, desktop, ui, engine::linkedSenderKind());
    commands::registerCommandFamilies(engine);
    // A signal ends a running macro at the next character or wait, then the program
    // (every nested loop included); the desktop releases our keys as it goes.
    engine.sender().setStopCheck([] { return app::terminationSignal() != 0; });
    app::watchTermination(&app, [&engine, &app](int) {
        engine.state().stopRequest = true;
        app.quit();
        // quit() is lost when no loop runs yet (a signal during start-up).
        QMetaObject::invokeMethod(&app, &QCoreApplication::quit, Qt::QueuedConnection);
    });
    ui.hooks.stopRequested = [&engine] { engine.state().stopRequest = true; };
    ui.hooks.dialogOpen = [&engine](bool open) { engine.state().dialogOpen = open; };
    ui.hooks.panelMenuBlock = [&engine](bool block) { return std::exchange(engine.state().panelMenuBlock, block); };
    panel::frmMain panel(session, desktop, engine);
    // The recorder needs the display's input extension; without it REC only beeps.
    editing::PanelEditor editor(session, engine, panel, true);
    engine.control().actions[engine::PanelAction::ButtonEditor] = [&editor] { editor.openForCommand(); };
    engine.control().editorOpen = [&editor] { return editor.window() != nullptr; };
    app::SettingsWindows settingsWindows(session, engine, panel);
    panel.load();
    // Events and timers run their buttons through one queue, one after the other.
    app::EventRuns eventRuns(engine, desktop);
    app::EventWiring eventWiring(session, engine, desktop, eventRuns, [&panel] { return QStringList{panel.windowTitle()}; });
    app::TimerWiring timerWiring(session, engine, desktop, eventRuns);
    app::EventWindows eventWindows(session, engine, panel, timerWiring, eventWiring);
    const int result = app.exec();
    if (const int signal = app::terminationSignal()) {
        std::fprintf(stderr, "%s: ended by signal %d\n", TIPPOMATIC_BUILD_NAME, signal);
        return app::exitCodeOf(signal);
    }
    return result;
}
