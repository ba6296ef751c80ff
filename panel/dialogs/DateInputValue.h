#pragma once
// The rules of the date input form apart from its widgets: the month calendar (weeks
// beginning on Monday), moving the value, the minute steps and the form's text lines.
#include <QDateTime>
#include <QLocale>
#include <QString>
#include <array>

namespace panel {

constexpr int kCalendarRows = 6;
constexpr int kCalendarColumns = 7;

// The day of month in each cell of the month's calendar, row by row, 0 for an empty cell.
std::array<int, kCalendarRows * kCalendarColumns> calendarDays(const QDate& dayOfMonth);
// The calendar week of each row (week 1 has at least four days of the new year), 0 for a
// row without days of the month.
std::array<int, kCalendarRows> calendarWeeks(const QDate& dayOfMonth);

// The value in another month of its year: the day stays where that month has it, else
// it becomes the month's last day.
QDateTime withMonth(const QDateTime& value, int month);
// The value on another day of its month (time kept).
QDateTime withDay(const QDateTime& value, int day);
// The minute rounded down to a multiple of the step when the step is 5 or 15.
QDateTime roundedToStep(const QDateTime& value, int stepMinutes);

// "h: mm AM": the hour in twelve-hour form, the minute and the locale's half-day mark.
QString twelveHourLine(const QDateTime& value, const QLocale& locale);
// Normally the long weekday name, the short date and the short time; in calendar mode
// the days from today to the value ("+3", "0", "-2").
QString outputLine(const QDateTime& value, const QDate& today, bool calendarMode, const QLocale& locale);

}  // namespace panel
