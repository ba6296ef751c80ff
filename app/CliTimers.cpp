// The timer memories and their next due times, computed by the panel's own schedule code.
#include "app/CliTimers.h"

#include "app/CliCommands.h"
#include "app/CliShared.h"
#include "core/Paths.h"
#include "events/TimerFile.h"
#include "events/TimerSchedule.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdio>
#include <optional>

namespace cli {

namespace {

// Indexed by the memory's Kind value; kindName checks Kind against this array's size, so any value
// outside it prints as "kind N" instead of reading past the end.
constexpr const char* kKindNames[] = {"hourly", "daily", "weekly", "monthly", "once", "month rule"};

int usage(const QString& why)
{
    std::fprintf(stderr, "tippomatic-cli timers: %s\nusage: tippomatic-cli timers [--home DIR] [--now \"YYYY-MM-DD hh:mm:ss\"] [--json]\n",
                 qPrintable(why));
    return Usage;
}


// Readable kind for the table and for the JSON "kind" field; a value of 9 becomes "kind 9", and a
// month-rule memory has its rule text added in quotes.
QString kindName(const events::TimerMemory& memory)
{
    if (memory.Kind < 0 || memory.Kind >= static_cast<int>(std::size(kKindNames)))
        return QStringLiteral("kind %1").arg(memory.Kind);
    QString name = QLatin1String(kKindNames[memory.Kind]);
    if (memory.Kind == events::TimerKind::ByMonthRule)
        name += QStringLiteral(" \"%1\"").arg(memory.MonthRule);
    return name;
}

}  // namespace

int timers(const QStringList& arguments)
{
    QString home;
    // Defaults to the current local time; --now replaces it, and a failed parse returns a usage
    // error, so *now always holds a value further down.
    std::optional<QDateTime> now = QDateTime::currentDateTime();
    bool json = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        // Whether a value follows; --home or --now given as the last argument falls to the else
        // branch and reports "missing value after".
        const bool hasValue = i + 1 < arguments.size();
        if (a == QLatin1String("--json")) {
            json = true;
        } else if (a == QLatin1String("--home") && hasValue) {
            home = arguments[++i];
        } else if (a == QLatin1String("--now") && hasValue) {
            now = parseNow(arguments[++i]);
            if (!now)
                return usage(QStringLiteral("--now takes \"YYYY-MM-DD hh:mm:ss\", not \"%1\"").arg(arguments[i]));
        } else {
            const bool missing = (a == QLatin1String("--home") || a == QLatin1String("--now")) && !hasValue;
            return usage((missing ? QStringLiteral("missing value after %1") : QStringLiteral("unknown argument %1")).arg(a));
        }
    }
    // Resolved only after every argument is parsed, so a usage error never touches the file
    // system; an empty result already has its reason on stderr.
    home = resolveHome(home, "timers");
    if (home.isEmpty())
        return Problems;

    const QString path = events::timerEventsPath(home);
    events::TimerEvents timers;
    core::FileError problem;
    // Only a file that is not a timer file ends with Problems; a missing one is reported and every
    // memory is still listed.
    switch (events::readTimerEvents(path, timers, &problem)) {
    case events::TimerFileRead::Read:
        break;
    case events::TimerFileRead::Missing:
        // As at start-up: no file means every memory at its default and timer events off.
        std::fprintf(stderr, "%s: %s; timer events are off\n", qPrintable(path), qPrintable(core::errorBoxText(problem)));
        break;
    case events::TimerFileRead::NotTimerFile:
        std::fprintf(stderr, "%s: not a timer file (it would be ignored and timer events be off)\n", qPrintable(path));
        return Problems;
    }

    QJsonArray memories;
    if (!json)
        std::printf("Timer events: %s\nNo  On   Kind                    Next due\n", timers.TimerEventsOn ? "on" : "off");
    for (int m = 0; m < events::kTimerMemoryCount; ++m) {
        const events::TimerMemory& memory = timers.memories[m];
        // The next due time at the chosen moment, from the same schedule code the poll uses; with
        // none, the table shows "none" and the JSON gets null.
        const auto due = events::dueOnClock(memory, *now);
        const QString next = due ? due->text() : QStringLiteral("none");
        if (json) {
            // Memory numbers are shown 1-based; both the readable "kind" and the raw "Kind"
            // integer are written.
            QJsonObject entry{{QStringLiteral("memory"), m + 1},
                              {QStringLiteral("on"), memory.MemoryOn != 0},
                              {QStringLiteral("kind"), kindName(memory)},
                              {QStringLiteral("Kind"), memory.Kind},
                              {QStringLiteral("ProfileName"), memory.ProfileName},
                              {QStringLiteral("ButtonCaption"), memory.ButtonCaption},
                              {QStringLiteral("QuickMessage"), memory.QuickMessage != 0},
                              {QStringLiteral("next"), due ? QJsonValue(next) : QJsonValue()}};
            memories.append(entry);
        } else {
            std::printf("%2d  %-3s  %-22s  %s\n", m + 1, memory.MemoryOn ? "on" : "off", qPrintable(kindName(memory)), qPrintable(next));
        }
    }
    if (json) {
        const QJsonObject out{{QStringLiteral("TimerEventsOn"), timers.TimerEventsOn},
                              {QStringLiteral("now"), now->toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))},
                              {QStringLiteral("file"), path},
                              {QStringLiteral("memories"), memories}};
        // In JSON mode nothing is printed in the loop; the whole object goes to stdout at once,
        // here.
        const QByteArray bytes = QJsonDocument(out).toJson(QJsonDocument::Indented);
        std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stdout);
    }
    return Ok;
}

}  // namespace cli
