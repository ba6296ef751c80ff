/*
 * Computes the date input form's month calendar, week numbers, month and day changes, minute
 * rounding and text lines from a QDateTime, without any widgets. Both calendar functions start
 * from the same Monday cell given by firstCell, so row r of calendarWeeks covers cells 7r to 7r+6
 * of calendarDays.
 */
#include "panel/dialogs/DateInputValue.h"

#include "commands/DateFormat.h"

#include <algorithm>

namespace panel {

namespace {
QDate firstCell(const QDate& dayOfMonth)
{
    const QDate first(dayOfMonth.year(), dayOfMonth.month(), 1);
    // dayOfWeek runs from 1 for Monday to 7 for Sunday: when the 1st is a Wednesday (3) this steps
    // back two days, and a 1st that is a Monday stays put.
    return first.addDays(1 - first.dayOfWeek());  // the Monday on or before the 1st
}
}  // namespace

std::array<int, kCalendarRows * kCalendarColumns> calendarDays(const QDate& dayOfMonth)
{
    std::array<int, kCalendarRows * kCalendarColumns> days{};
    const QDate start = firstCell(dayOfMonth);
    for (int cell = 0; cell < kCalendarRows * kCalendarColumns; ++cell) {
        const QDate day = start.addDays(cell);
        // Cells before the 1st or after the month's last day belong to neighbouring months and get
        // 0; at most six leading cells plus 31 days fit in the 42 cells.
        days[cell] = day.month() == dayOfMonth.month() ? day.day() : 0;
    }
    return days;
}

std::array<int, kCalendarRows> calendarWeeks(const QDate& dayOfMonth)
{
    std::array<int, kCalendarRows> weeks{};
    const QDate start = firstCell(dayOfMonth);
    for (int row = 0; row < kCalendarRows; ++row) {
        const QDate monday = start.addDays(7 * row);
        // A row counts when its Monday or its Sunday lies in the month: the row holding the 1st
        // may start in the previous month but ends in this one, while trailing rows wholly in the
        // next month get 0.
        const bool hasDays = monday.month() == dayOfMonth.month() || monday.addDays(6).month() == dayOfMonth.month();
        weeks[row] = hasDays ? monday.weekNumber() : 0;
    }
    return weeks;
}

// The month is applied as an offset within the year, and addMonths clamps the day: 31 January
// moved to month 2 becomes 28 or 29 February.
QDateTime withMonth(const QDateTime& value, int month) { return value.addMonths(month - value.date().month()); }

QDateTime withDay(const QDateTime& value, int day)
{
    const QDate date = value.date();
    // The requested day is kept within 1 and the month's length, so day 31 in April gives the 30th
    // and day 0 gives the 1st.
    return QDateTime(QDate(date.year(), date.month(), std::clamp(day, 1, date.daysInMonth())), value.time(),
                     value.timeSpec());
}

QDateTime roundedToStep(const QDateTime& value, int stepMinutes)
{
    if (stepMinutes != 5 && stepMinutes != 15)
        return value;
    const int minute = value.time().minute();
    // Only whole minutes are taken off and seconds stay as they are: 10:47 with step 15 loses 47 %
    // 15 = 2 minutes and becomes 10:45.
    return value.addSecs(-60 * (minute % stepMinutes));
}

QString twelveHourLine(const QDateTime& value, const QLocale& locale)
{
    const int hour = value.time().hour();
    // Hours 0 and 12 both show as 12: 00:05 gives "12: 05" with the AM text, 13:30 gives "1: 30"
    // with the PM text.
    const int twelve = hour % 12 == 0 ? 12 : hour % 12;
    return QString::number(twelve) + QStringLiteral(": ")
        + QString::number(value.time().minute()).rightJustified(2, QLatin1Char('0')) + QLatin1Char(' ')
        + (hour < 12 ? locale.amText() : locale.pmText());
}

QString outputLine(const QDateTime& value, const QDate& today, bool calendarMode, const QLocale& locale)
{
    if (calendarMode) {
        const qint64 days = today.daysTo(value.date());
        // QString::number writes only a minus sign, so a positive count gets an explicit "+":
        // three days ahead gives "+3", today gives "0".
        return days > 0 ? QStringLiteral("+") + QString::number(days) : QString::number(days);
    }
    return locale.dayName(value.date().dayOfWeek(), QLocale::LongFormat) + QStringLiteral("  ")
        + commands::formatNamed(value, commands::NamedFormat::ShortDate, locale) + QStringLiteral("  ")
        + commands::formatNamed(value, commands::NamedFormat::ShortTime, locale);
}

}  // namespace panel
