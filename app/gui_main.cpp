// The GUI program: start-up, then the panel. Both builds share this file; they differ
// in the key sender they link.
#include "app/CupsPrinter.h"
#include "app/DdeWiring.h"
#include "app/EventWindows.h"
#include "app/EventWiring.h"
#include "app/PanelInstance.h"
#include "app/SettingsWindows.h"
#include "app/SignalHandling.h"
#include "app/TimerWiring.h"
#include "commands/Commands.h"
#include "commands/Media.h"
#include "commands/TextPrinting.h"
#include "core/AddOns.h"
#include "core/CommandLine.h"
#include "core/Paths.h"
#include "core/Session.h"
#include "core/Startup.h"
#include "editing/PanelEditor.h"
#include "editing/preferences/Preferences.h"
#include "engine/KeySender.h"
#include "engine/MacroEngine.h"
#include "engine/PanelControl.h"
#include "panel/MessageBoxNotifier.h"
#include "panel/QtTranslations.h"
#include "panel/WaylandNotice.h"
#include "panel/StartupSummary.h"
#include "panel/dialogs/QtRunUi.h"
#include "panel/frmMain.h"
#include "platform/media/audio/AudioMedia.h"
#include "platform/x11/X11Desktop.h"
#include "platform/x11/X11EmergencyRelease.h"

#include <QApplication>
#include <QFileInfo>
#include <QTimer>
#include <cstdio>
#include <functional>
#include <memory>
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
    // Watched from the first moment: a signal that comes while a start-up error box is
    // open must end the program too. What a run needs to hear is added once it exists.
    std::function<void()> stopRun;
    app::watchTermination(&app, [&app, &stopRun](int signal) {
        if (stopRun)
            stopRun();
        app::endEveryLoop(&app, app::exitCodeOf(signal));
    });
    const auto endedBySignal = [](int signal) {
        std::fprintf(stderr, "%s: ended by signal %d\n", TIPPOMATIC_BUILD_NAME, signal);
        return app::exitCodeOf(signal);
    };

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

    // One panel per configuration file: a later start hands its request to the running
    // panel and ends, before it reads or writes anything.
    const core::CommandLine line = core::parseCommandLine(core::joinArguments(arguments));
    app::PanelInstance instance(line.kind == core::CommandLine::Kind::ConfigPath ? core::ResolvePath(session.home, line.text)
                                                                                : session.defaultConfigPath());
    {
        app::InstanceRequest request;
        if (line.kind == core::CommandLine::Kind::StartClick)
            request = {app::InstanceRequest::Kind::Button, line.text};
        QString message;
        switch (instance.claim(request, &message)) {
        case app::PanelInstance::Claim::HandedOver:
            std::printf("%s: handed over to the panel that runs on this configuration\n", TIPPOMATIC_BUILD_NAME);
            return 0;
        case app::PanelInstance::Claim::NoAnswer:
            notifier.message(core::Notifier::Icon::Critical, QString::fromLatin1(core::kErrorBoxTitle), message);
            return 1;
        case app::PanelInstance::Claim::First:
            if (!message.isEmpty())
                std::fprintf(stderr, "%s: %s\n", TIPPOMATIC_BUILD_NAME, qPrintable(message));
            break;
        }
    }

    const bool started = core::RunStartup(session, core::joinArguments(arguments));
    if (const int signal = app::terminationSignal())
        return endedBySignal(signal);
    if (!started)
        return 1;

    // Qt's own dialogs speak the chosen language, and follow it when it changes.
    panel::QtTranslations qtTranslations;
    qtTranslations.apply(session.languageTable.languageName(session.store.settings.Language));
    session.languageApplier.addLanguageListener([&session, &qtTranslations](int language) {
        qtTranslations.apply(session.languageTable.languageName(language));
    });

    std::printf("%s\n", qPrintable(panel::startupSummary(session, buildName)));
    std::fflush(stdout);

    platform::x11::X11Desktop desktop;
    if (desktop.isOpen())
        platform::x11::armEmergencyRelease();
    panel::QtRunUi ui(session);
    engine::MacroEngine engine(session, desktop, ui, engine::linkedSenderKind());
    commands::registerCommandFamilies(engine);
    commands::setPrintBackEnd(engine, std::make_shared<app::CupsPrinter>([&engine] { engine.processEvents(); }));
    // CDs, MIDI and sound files through the sound server; the settings of Profiles/Media.ini.
    namespace audio = platform::media::audio;
    commands::setMediaControl(engine, audio::makeAudioMedia(audio::readAudioSettings(session.home)));
    // A signal ends a running macro at the next character or wait, then the program
    // (every nested loop included); the desktop releases our keys as it goes.
    engine.sender().setStopCheck([] { return app::terminationSignal() != 0; });
    stopRun = [&engine] { engine.state().stopRequest = true; };
    ui.hooks.stopRequested = [&engine] { engine.state().stopRequest = true; };
    ui.hooks.dialogOpen = [&engine](bool open) { engine.state().dialogOpen = open; };
    ui.hooks.panelMenuBlock = [&engine](bool block) { return std::exchange(engine.state().panelMenuBlock, block); };
    panel::frmMain panel(session, desktop, engine);
    // The compact panel's printer mode prints with the print commands' text printing.
    panel.printText = [&engine](const QString& text, core::FileError* error) {
        commands::TextPrintRequest request;
        request.text = text;
        request.margins = {20, 20, 20, 20};
        request.size = 10;
        return commands::printText(engine, request, error);
    };
    ui.hooks.codeAnchor = [&panel] { return panel.codeDialogAnchor(); };
    // The recorder needs the display's input extension; without it REC only beeps.
    editing::PanelEditor editor(session, engine, panel, true);
    engine.control().actions[engine::PanelAction::ButtonEditor] = [&editor] { editor.openForCommand(); };
    engine.control().editorOpen = [&editor] { return editor.window() != nullptr; };
    app::SettingsWindows settingsWindows(session, engine, panel);
    // "Start with the desktop" starts the program as it was started now: this build, on
    // this configuration file and, when the environment chose it, this home.
    settingsWindows.preferencesHost().autostartLaunch = [&session, &line] {
        core::AutostartLaunch launch{QCoreApplication::applicationFilePath(), {}, {}};
        if (line.kind == core::CommandLine::Kind::ConfigPath)
            launch.arguments << session.run.ConfigPath;
        if (!qEnvironmentVariableIsEmpty("TIPPOMATIC_HOME"))
            launch.home = session.home;
        return launch;
    };
    panel.load();
    // In a Wayland session the keys reach X11 programs only: said once, now.
    QTimer::singleShot(0, &app, [&session] { panel::announceWaylandSession(session); });
    instance.setHandler([&panel](const app::InstanceRequest& request) {
        if (request.kind == app::InstanceRequest::Kind::Button)
            panel.clickRequestedButton(request.button);
        else
            panel.restorePanel();
    });
    // The panel is on its way to the screen; the events, which its first paint does not
    // need, are wired once the event loop runs. Events and timers run their buttons
    // through one queue, one after the other.
    platform::x11::flushToolkitConnection();
    std::unique_ptr<app::EventRuns> eventRuns;
    std::unique_ptr<app::EventWiring> eventWiring;
    std::unique_ptr<app::TimerWiring> timerWiring;
    std::unique_ptr<app::EventWindows> eventWindows;
    std::unique_ptr<app::DdeWiring> ddeWiring;
    QTimer::singleShot(0, &app, [&] {
        eventRuns = std::make_unique<app::EventRuns>(engine, desktop);
        ddeWiring = std::make_unique<app::DdeWiring>(session, engine, *eventRuns);
        settingsWindows.preferencesHost().ddeReceiverTimer = [&ddeWiring](bool on) {
            if (ddeWiring)
                ddeWiring->setReceiving(on);
        };
        eventWiring = std::make_unique<app::EventWiring>(session, engine, desktop, *eventRuns,
                                                         [&panel] { return QStringList{panel.windowTitle()}; });
        timerWiring = std::make_unique<app::TimerWiring>(session, engine, desktop, *eventRuns);
        eventWindows = std::make_unique<app::EventWindows>(session, engine, panel, *timerWiring, *eventWiring);
    });
    const int result = app.exec();
    if (const int signal = app::terminationSignal())
        return endedBySignal(signal);
    return result;
}
