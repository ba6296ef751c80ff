// tippomatic-cli: inspect and convert the data files without the GUI.
#include "app/CliCommands.h"
#include "app/CliDde.h"
#include "app/CliLint.h"
#include "app/CliProfile.h"
#include "app/CliRun.h"
#include "app/CliSend.h"
#include "app/CliTimers.h"
#include "app/SignalHandling.h"
#include "core/CommandLine.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <cstring>
#include <memory>
#include <cstdio>
#include <functional>
#include <map>

int main(int argc, char* argv[])
{
    // Typing needs the window system (the clipboard for pasted characters); the file
    // commands run anywhere.
    std::unique_ptr<QCoreApplication> app;
    if (argc > 1 && (std::strcmp(argv[1], "send") == 0 || std::strcmp(argv[1], "screenshot") == 0)) {
        if (qEnvironmentVariableIsEmpty("DISPLAY")) {
            std::fprintf(stderr, "tippomatic-cli %s: no X display (DISPLAY is not set)\n", argv[1]);
            return cli::Problems;
        }
        // A signal stops the typing; the desktop then releases our keys on the way out.
        app::installTerminationHandlers();
        // The toolkit's own display connection hears every modifier change we type and
        // wakes the program for each: only a text that pastes gets one.
        if (std::strcmp(argv[1], "screenshot") == 0 || cli::sendNeedsClipboard(argc, argv)) {
            qputenv("QT_QPA_PLATFORM", "xcb");
            app = std::make_unique<QGuiApplication>(argc, argv);
        } else {
            app = std::make_unique<QCoreApplication>(argc, argv);
        }
    } else if (argc > 1 && std::strcmp(argv[1], "run") == 0) {
        // A dry run measures and draws printed text, which needs the font system, but
        // never a display.
        // What the toolkit notes about the desktop session while it starts (no runtime
        // folder and the like) means nothing here.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
        app = std::make_unique<QGuiApplication>(argc, argv);
        qInstallMessageHandler(previous);
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    QStringList args = QCoreApplication::arguments().mid(1);
    const auto usage = [](FILE* out) { std::fputs(qPrintable(cli::usageText()), out); };
    if (args.isEmpty()) {
        usage(stderr);
        return cli::Usage;
    }
    if (args.contains(QStringLiteral("-h")) || args.contains(QStringLiteral("--help"))) {
        usage(stdout);
        return cli::Ok;
    }
    if (args == QStringList{QStringLiteral("--version")}) {
        std::fputs(qPrintable(core::versionLine(QStringLiteral("tippomatic-cli"))), stdout);
        return cli::Ok;
    }

    const QString command = args.takeFirst();
    if (command == QLatin1String("send"))
        return cli::send(args);
    if (command == QLatin1String("screenshot"))
        return cli::screenshot(args);
    if (command == QLatin1String("run"))
        return cli::run(args);
    if (command == QLatin1String("commands"))
        return cli::commands(args);
    if (command == QLatin1String("timers"))
        return cli::timers(args);
    if (command == QLatin1String("export"))
        return cli::exportProfile(args);
    if (command == QLatin1String("import"))
        return cli::importProfile(args);
    if (command == QLatin1String("dde"))
        return cli::dde(args);
    if (command == QLatin1String("lint"))
        return cli::lint(args);
    cli::Options options;
    while (!args.isEmpty()) {
        const QString option = args.takeFirst();
        QString* target = option == QLatin1String("--home") ? &options.home : option == QLatin1String("--config") ? &options.config : nullptr;
        if (!target || args.isEmpty()) {
            std::fprintf(stderr, "tippomatic-cli: %s %s\n", target ? "missing value after" : "unknown option", qPrintable(option));
            return cli::Usage;
        }
        *target = args.takeFirst();
    }

    const std::map<QString, std::function<int(const cli::Options&)>> commands{
        {QStringLiteral("dump"), cli::dump},
        {QStringLiteral("resave"), cli::resave},
        {QStringLiteral("check"), cli::check},
    };
    const auto it = commands.find(command);
    if (it == commands.end()) {
        std::fprintf(stderr, "tippomatic-cli: unknown command %s\n", qPrintable(command));
        usage(stderr);
        return cli::Usage;
    }
    return it->second(options);
}
