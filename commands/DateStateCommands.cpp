// The date commands of the first chain: the working date and its temporary mode, the
// date memory, the date input form, the viewer, patterns and additions.
#include "commands/DateCommands.h"

#include "commands/DateFormat.h"
#include "commands/DateValue.h"
#include "core/FileError.h"
#include "engine/MacroEngine.h"
#include "engine/Params.h"

#include <utility>

namespace commands {

namespace {

using engine::MacroEngine;
using engine::RunContext;

// DAT.FORMAT's shortcuts, compared in any letter case.
const std::pair<const char*, const char*> kFormatShortcuts[] = {
    {"s/d", "short date"},  {"m/d", "medium date"}, {"l/d", "long date"},   {"sys/d", "ddddd"},
    {"s/t", "short time"},  {"m/t", "medium time"}, {"l/t", "long time"},   {"sys/t", "ttttt"},
    {"sys/dt", "ddddd ttttt"}, {"gen", "general date"},
};

// The commands that type the working date moved by some units; it stays as it is.
struct ShiftedCommand {
    // The command name under which the handler is registered.
    const char* name;
    DateUnit unit;
    NamedFormat format;
};
const ShiftedCommand kShiftedCommands[] = {
    {"DAT.DATE1.ADD-D", DateUnit::Days, NamedFormat::ShortDate},
    {"DAT.DATE1.ADD-M", DateUnit::Months, NamedFormat::ShortDate},
    {"DAT.TIME1.ADD-H", DateUnit::Hours, NamedFormat::ShortTime},
    {"DAT.TIME1.ADD-M", DateUnit::Minutes, NamedFormat::ShortTime},
};
// The positions handed to run.param: the shifted commands' amount, DAT.TEMP.ADD-D's amount and
// DAT.FORMAT's pattern.
constexpr int kShiftedParam = 17;
constexpr int kTempAddParam = 16;
constexpr int kFormatParam = 12;

// Returns a reference into the engine's shared state, so every command reads and writes the same
// working date, memory and mode.
auto& datesOf(RunContext& run) { return run.engine.state().dates; }

// An amount from the parameter: a number (anything else counts as 0), or the current
// variable when the parameter is empty or "var".
double amountOf(RunContext& run, int from)
{
    // Trimmed first, so a parameter of only spaces, or " var ", also takes the current variable.
    const QString p = run.param(from).trimmed();
    if (p.isEmpty() || p.compare(QLatin1String("var"), Qt::CaseInsensitive) == 0)
        return run.engine.currentVariable();
    return engine::lenientNumber(p);
}

QString patternOf(const QString& p)
{
    const QString trimmed = p.trimmed();
    // The match ignores surrounding spaces, but an unmatched parameter comes back untrimmed, so
    // its spaces stay literal in the pattern. For example, " S/D " becomes "short date", while
    // "dd/mm" passes through unchanged.
    for (const auto& [shortcut, pattern] : kFormatShortcuts)
        if (trimmed.compare(QLatin1String(shortcut), Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(pattern);
    return p;
}

void askDate(RunContext& run)
{
    auto& dates = datesOf(run);
    const auto chosen = run.engine.ui().inputDate(dates.working, engine::RunUi::DateInputMode::Normal);
    run.engine.Pause(0.1);
    // On cancel the working date and temporary mode stay as they were.
    if (!chosen) {
        run.cancel = true;
        return;
    }
    // Reduced to a zone-free value with whole seconds before the range check, so the stored value
    // matches what the other commands produce.
    const QDateTime value = plainDateTime(*chosen);
    if (!inDateRange(value)) {
        run.fail(core::FileError::invalidArgument());
        return;
    }
    // Reached only when the year lies in 100..9999. A successful input switches temporary mode on
    // and clears any earlier cancel.
    dates.working = value;
    dates.temporaryMode = true;
    run.cancel = false;
}

void viewDates(RunContext& run)
{
    MacroEngine& e = run.engine;
    const auto& dates = datesOf(run);
    const QLocale locale = e.desktop().timeLocale();
    const auto general = [&locale](const QDateTime& value) { return formatNamed(value, NamedFormat::GeneralDate, locale); };
    // Two lines separated by CRLF. Both dates use the general date format of the desktop's time
    // locale.
    e.state().viewerText = QStringLiteral("Current   Date/Time: ") + general(presentDateTime(e.desktop()))
        + QStringLiteral("\r\nTemporary Date/Time: ") + general(dates.working) + QStringLiteral(" (Temp-Mode: ")
        + (dates.temporaryMode ? QStringLiteral("On") : QStringLiteral("Off")) + QLatin1Char(')');
    e.showViewer();
}

}  // namespace

void registerDateStateCommands(MacroEngine& engine)
{
    const auto add = [&engine](const char* name, engine::Handler handler) {
        engine.registerHandler(QString::fromLatin1(name), std::move(handler));
    };
    add("DAT.TEMP.ASK", askDate);
    add("DAT.TEMP.ADD-D", [](RunContext& run) {
        auto& dates = datesOf(run);
        // The amount is rounded: a working date of 2024-01-31 with 2.6 gives 2024-02-03. Above 1e9
        // units, or outside the accepted years, the command fails and leaves the date unchanged.
        const auto moved = addDateUnits(dates.working, DateUnit::Days, amountOf(run, kTempAddParam));
        if (!moved) {
            run.fail(core::FileError::invalidArgument());
            return;
        }
        dates.working = *moved;
        dates.temporaryMode = true;
    });
    add("DAT.TEMP.RESET", [](RunContext& run) {
        auto& dates = datesOf(run);
        dates.temporaryMode = false;
        // Leaving temporary mode also replaces the working date with the desktop clock's present
        // time.
        dates.working = presentDateTime(run.engine.desktop());
    });
    // Copies only the value; temporary mode is left as it is.
    add("DAT.>.MEM", [](RunContext& run) { datesOf(run).memory = datesOf(run).working; });
    add("DAT.TEMP.<.MEM", [](RunContext& run) {
        auto& dates = datesOf(run);
        dates.working = dates.memory;
        dates.temporaryMode = true;
    });
    add("DAT.TEMP.MEM.SWAP", [](RunContext& run) {
        auto& dates = datesOf(run);
        std::swap(dates.working, dates.memory);
        dates.temporaryMode = true;
    });
    add("DAT.MEM.DIF-D.>VAR", [](RunContext& run) {
        const auto& dates = datesOf(run);
        // Counts whole calendar days from the working date to the memory, ignoring the time of
        // day. With working 2024-03-01 and memory 2024-03-05 the result is 4; it is negative when
        // the memory is earlier.
        run.engine.currentVariable() = static_cast<float>(dates.working.date().daysTo(dates.memory.date()));
    });
    add("DAT.VIEW", viewDates);
    add("DAT.FORMAT", [](RunContext& run) {
        setDateResult(run, formatDate(datesOf(run).working, patternOf(run.param(kFormatParam)),
                                      run.engine.desktop().timeLocale()));
    });
    for (const ShiftedCommand& command : kShiftedCommands)
        add(command.name, [&command](RunContext& run) {
            const auto moved = addDateUnits(datesOf(run).working, command.unit, amountOf(run, kShiftedParam));
            if (!moved) {
                run.fail(core::FileError::invalidArgument());
                return;
            }
            // Types the moved value in the command's short date or short time format of the
            // desktop locale.
            setDateResult(run, formatNamed(*moved, command.format, run.engine.desktop().timeLocale()));
        });
}

}  // namespace commands
