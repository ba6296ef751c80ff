// tippomatic-cli lint: every macro and every button reference of a configuration,
// checked before anything runs.
#include "app/CliLint.h"

#include "app/CliCommands.h"
#include "app/CliShared.h"
#include "app/StderrNotifier.h"
#include "commands/Commands.h"
#include "core/CommandLine.h"
#include "core/ConfigFile.h"
#include "core/FunctionKeys.h"
#include "core/Session.h"
#include "core/SideFiles.h"
#include "core/Startup.h"
#include "engine/MacroEngine.h"
#include "engine/ScriptedRunUi.h"
#include "events/TimerFile.h"
#include "lint/ConfigurationLint.h"
#include "platform/sim/SimDesktop.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdio>

namespace cli {

namespace {

// Prints the reason and the synopsis, and gives exit status 2.
int usage(const QString& why)
{
    std::fprintf(stderr, "tippomatic-cli lint: %s\nusage: tippomatic-cli lint [--home DIR] [--config PATH] [--json]\n", qPrintable(why));
    return Usage;
}

QJsonObject toJson(const lint::Finding& finding)
{
    // Indexed by the numeric value of place.kind, so the order must follow lint::Place::Kind; the
    // JSON "source" depends on it.
    static const char* const kKinds[] = {"button", "timer", "keyboard-event", "window-event", "other-event", "function-key"};
    const lint::Place& place = finding.place;
    QJsonObject out{{QStringLiteral("source"), QLatin1String(kKinds[static_cast<int>(place.kind)])},
                    {QStringLiteral("problem"), QLatin1String(lint::problemKey(finding.what.problem))},
                    {QStringLiteral("text"), finding.what.text},
                    {QStringLiteral("line"), finding.line()}};
    switch (place.kind) {
    case lint::Place::Kind::Button:
        // Profile and button numbers are 0-based in the store and 1-based in the output, so
        // profile 0 prints as 1.
        out.insert(QStringLiteral("profile"), place.profile + 1);
        out.insert(QStringLiteral("profileName"), place.profileName);
        out.insert(QStringLiteral("button"), place.button + 1);
        out.insert(QStringLiteral("caption"), place.caption);
        out.insert(QStringLiteral("side"), place.side == lint::Side::Right ? QStringLiteral("right") : QStringLiteral("left"));
        break;
    case lint::Place::Kind::FunctionKey:
        out.insert(QStringLiteral("key"), place.keyName);
        out.insert(QStringLiteral("profileName"), place.profileName);
        out.insert(QStringLiteral("caption"), place.caption);
        break;
    // Every other kind (timer, keyboard, window and other events) is located by its memory number
    // instead of a button.
    default:
        out.insert(QStringLiteral("memory"), place.number);
        out.insert(QStringLiteral("profileName"), place.profileName);
        out.insert(QStringLiteral("caption"), place.caption);
        break;
    }
    return out;
}

}  // namespace

int lint(const QStringList& arguments)
{
    Options options;
    bool json = false;
    // An index loop, so --home and --config can consume the following argument with ++i.
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        if (a == QLatin1String("--json")) {
            json = true;
        } else if (a == QLatin1String("--home") || a == QLatin1String("--config")) {
            if (i + 1 >= arguments.size())
                return usage(QStringLiteral("missing value after %1").arg(a));
            (a == QLatin1String("--home") ? options.home : options.config) = arguments[++i];
        } else {
            return usage(QStringLiteral("unknown argument %1").arg(a));
        }
    }

    // The configuration as the program reads it at start (the auto-load included), and
    // the side files that name buttons or programs.
    core::Session session;
    StderrNotifier notifier;
    session.setNotifier(&notifier);
    session.home = resolveHome(options.home, "lint");
    // An empty home ends the lint with Problems and prints nothing more here.
    if (session.home.isEmpty())
        return Problems;
    // The --config path is applied before the configuration is read below.
    if (!options.config.isEmpty() && !core::applyConfigPath(session, options.config))
        return Problems;
    // The store that the lint walks comes from these two reads, so failing either stops before any
    // check.
    if (!core::LoadLanguageTable(session) || !core::ReadConfiguration(session, false)) {
        std::fprintf(stderr, "tippomatic-cli lint: the data files of %s cannot be read (try: tippomatic-cli check)\n", qPrintable(session.home));
        return Problems;
    }
    // The results of these two reads are not checked, so a missing side file does not stop the
    // lint.
    core::readUserApplications(session);
    core::ReadUserKeys(session);
    events::TimerEvents timers;
    // Timers are linted only when the timer file was fully read; otherwise input.timers is null.
    const bool haveTimers = events::readTimerEvents(events::timerEventsPath(session.home), timers) == events::TimerFileRead::Read;

    // Which names this build has handlers for: the engine's own registry.
    platform::sim::SimDesktop desktop;
    engine::ScriptedRunUi ui;
    // The engine exists only to answer hasHandler, so it gets an empty Session and a simulated
    // desktop instead of the loaded session.
    core::Session bare;
    engine::MacroEngine macroEngine(bare, desktop, ui, engine::SenderKind::Vista);
    commands::registerCommandFamilies(macroEngine);

    lint::LintInput input;
    input.store = &session.store;
    input.home = session.home;
    input.userApplications = session.userApplications;
    input.timers = haveTimers ? &timers : nullptr;
    input.functionKeys = &core::functionKeys(session).keys;
    // Captures macroEngine by reference; lintConfiguration runs while it is still in scope.
    input.hasHandler = [&macroEngine](const char* handler) { return macroEngine.hasHandler(QString::fromLatin1(handler)); };
    const std::vector<lint::Finding> findings = lint::lintConfiguration(input);

    if (json) {
        QJsonArray list;
        for (const lint::Finding& finding : findings)
            list.append(toJson(finding));
        // Reports the explicitly set configuration path, or the default when none is set.
        const QString config = session.run.ConfigPath.isEmpty() ? session.defaultConfigPath() : session.run.ConfigPath;
        const QJsonObject out{{QStringLiteral("home"), session.home},
                              {QStringLiteral("configuration"), config},
                              {QStringLiteral("count"), static_cast<int>(findings.size())},
                              {QStringLiteral("findings"), list}};
        const QByteArray bytes = QJsonDocument(out).toJson(QJsonDocument::Indented);
        std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stdout);
    } else {
        for (const lint::Finding& finding : findings)
            std::printf("%s\n", qPrintable(finding.line()));
    }
    // Any finding at all gives exit status 1, even in JSON mode.
    return findings.empty() ? Ok : Problems;
}

}  // namespace cli
