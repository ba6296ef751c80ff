// The formatting commands of the date family, as one table, and the family's set-up.
#include "commands/DateCommands.h"

#include "commands/DateFormat.h"
#include "commands/DateValue.h"
#include "core/Session.h"
#include "engine/KeyText.h"
#include "engine/MacroEngine.h"

namespace commands {

namespace {

using engine::MacroEngine;
using engine::RunContext;

// Which instant a format command reads.
enum class Source {
    Working,               // the working date
    Present,               // the clock, whatever the temporary mode
    WorkingWhenTemporary,  // the working date in temporary mode, else the clock
};
// Pattern goes through formatDate; MonthName and DayName read the session's name tables at the
// entry's column; CalendarWeek gives the week number.
enum class Output { Pattern, MonthName, DayName, CalendarWeek };

// One table row per command; the handler reads the source, then renders the output.
struct FormatCommand {
    const char* name;
    Source source;
    Output output;
    const char* pattern;  // a named format or a pattern (Output::Pattern)
    int column;           // the name table's column (MonthName, DayName)
};

// Short names that keep the table rows on one line each.
constexpr auto W = Source::Working;
constexpr auto P = Output::Pattern;
// Several names give the same output, for example DAT.DAY1 and DAT.DAY, or DAT.MINUTE2 and
// DAT.MINUTE.
const FormatCommand kFormatCommands[] = {
    {"DAT.DATE1", W, P, "short date", 0},
    {"DAT.DATE2", W, P, "medium date", 0},
    {"DAT.DATE3", W, P, "long date", 0},
    {"DAT.DATE4", Source::WorkingWhenTemporary, P, "short date", 0},
    {"DAT.DATE5", W, P, "general date", 0},
    {"DAT.DATE", Source::Present, P, "short date", 0},
    {"DAT.DAY1", W, P, "d", 0},
    {"DAT.DAY", W, P, "d", 0},
    {"DAT.DAY2", W, P, "dd", 0},
    {"DAT.HOUR1", W, P, "h", 0},
    {"DAT.HOUR", W, P, "h", 0},
    {"DAT.HOUR2", W, P, "hh", 0},
    {"DAT.MINUTE1", W, P, "n", 0},
    {"DAT.MINUTE2", W, P, "nn", 0},
    {"DAT.MINUTE", W, P, "nn", 0},
    {"DAT.SECOND1", W, P, "s", 0},
    {"DAT.SECOND2", W, P, "ss", 0},
    {"DAT.SECOND", W, P, "ss", 0},
    {"DAT.MONTH-NO1", W, P, "m", 0},
    {"DAT.MONTH-NO", W, P, "m", 0},
    {"DAT.MONTH-NO2", W, P, "mm", 0},
    {"DAT.YEAR1", W, P, "yyyy", 0},
    {"DAT.YEAR", W, P, "yyyy", 0},
    {"DAT.YEAR2", W, P, "yy", 0},
    {"DAT.CW", W, Output::CalendarWeek, "", 0},
    {"DAT.MONTH-E", W, Output::MonthName, "", 0},
    {"DAT.MONTH-G", W, Output::MonthName, "", 1},
    {"DAT.MONTH-F", W, Output::MonthName, "", 2},
    {"DAT.MONTH-USER", W, Output::MonthName, "", 3},
    {"DAT.MONTH-SYS", W, P, "mmmm", 0},
    {"DAT.WDAY-E", W, Output::DayName, "", 0},
    {"DAT.WDAY-G", W, Output::DayName, "", 1},
    {"DAT.WDAY-F", W, Output::DayName, "", 2},
    {"DAT.WDAY-USER", W, Output::DayName, "", 3},
    {"DAT.WDAY-SYS", W, P, "dddd", 0},
    {"DAT.TIME1", W, P, "short time", 0},
    {"DAT.TIME2", W, P, "medium time", 0},
    {"DAT.TIME3", W, P, "long time", 0},
    {"DAT.TIME4", Source::WorkingWhenTemporary, P, "long time", 0},
    {"DAT.TIME", Source::Present, P, "long time", 0},
    {"DAT.TIME.AMPM1", W, P, "AM/PM", 0},
    {"DAT.TIME.AMPM2", W, P, "am/pm", 0},
    {"DAT.TIME.AMPM3", W, P, "A/P", 0},
    {"DAT.TIME.AMPM4", W, P, "a/p", 0},
};

QDateTime valueOf(MacroEngine& engine, Source source)
{
    const auto& dates = engine.state().dates;
    // The working date is used for Working, and for WorkingWhenTemporary only in temporary mode;
    // every other case reads the clock.
    const bool working = source == Source::Working || (source == Source::WorkingWhenTemporary && dates.temporaryMode);
    return working ? dates.working : presentDateTime(engine.desktop());
}

QString render(MacroEngine& engine, const FormatCommand& command, const QDateTime& value)
{
    const core::DateNames& names = engine.session().dateNames;
    switch (command.output) {
    case Output::Pattern:
        return formatDate(value, QLatin1String(command.pattern), engine.desktop().timeLocale());
    case Output::MonthName:
        // Indexed by the month number 1 to 12, so the name tables start their months at index 1.
        return names.month[command.column][value.date().month()];
    case Output::DayName:
        // Qt counts Monday as 1 and Sunday as 7, so Sunday gives 7 % 7 + 1 = 1, Monday gives 2,
        // and Saturday gives 7.
        return names.day[command.column][value.date().dayOfWeek() % 7 + 1];  // 1 = Sunday
    case Output::CalendarWeek:
        return QString::number(value.date().weekNumber());  // weeks from Monday, week 1 has four days
    }
    return QString();
}

}  // namespace

// The true flag is what makes the text type as it reads; the database send commands pass false.
void setDateResult(RunContext& run, const QString& text) { run.resultText = engine::EscapeSendChars(text, true); }

void registerDateFormatCommands(MacroEngine& engine)
{
    // Each handler keeps a reference to its table row, which lives in static storage for the whole
    // program.
    for (const FormatCommand& command : kFormatCommands)
        engine.registerHandler(QString::fromLatin1(command.name), [&command](RunContext& run) {
            setDateResult(run, render(run.engine, command, valueOf(run.engine, command.source)));
        });
}

void registerDateCommands(MacroEngine& engine)
{
    auto& dates = engine.state().dates;
    // Both dates start at the zero date until a run or a command sets them.
    dates.working = zeroDate();
    dates.memory = zeroDate();
    // Outside temporary mode every run sees the instant it started at.
    engine.onRunStart([&engine] {
        auto& state = engine.state().dates;
        if (!state.temporaryMode)
            state.working = presentDateTime(engine.desktop());
    });
    registerDateFormatCommands(engine);
    registerDateStateCommands(engine);
    registerStopwatchCommands(engine);
}

}  // namespace commands
