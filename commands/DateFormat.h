#pragma once
// Dates and times as macros write their formats.
//
// Named formats (any letter case): "general date", "long date", "medium date",
// "short date", "long time", "medium time", "short time", taken from the locale.
//
// Patterns (letters in any case; the longest match wins):
//   d dd       day of month, without / with leading zero
//   ddd dddd   abbreviated / full weekday name of the locale
//   ddddd      the short date
//   m mm       month number (minute when it directly follows an hour: "h:mm")
//   mmm mmmm   abbreviated / full month name of the locale
//   y          day of the year
//   yy yyyy    two-digit / full year
//   h hh       hour (0..23, or 1..12 when the pattern has a half-day mark)
//   n nn       minute
//   s ss       second
//   ttttt      the long time
//   w ww       weekday (1 = Sunday) / week of the year (weeks begin on Sunday; the week
//              of 1 January is week 1)
//   q          quarter
//   AM/PM am/pm A/P a/p   half-day mark, written in the letter case of the pattern
//   /  :       the locale's date and time separators
//   \x "text"  x and text literally; any other character stands for itself.
#include <QDateTime>
#include <QLocale>
#include <QString>
#include <optional>

namespace commands {

enum class NamedFormat { GeneralDate, LongDate, MediumDate, ShortDate, LongTime, MediumTime, ShortTime };

std::optional<NamedFormat> namedFormat(const QString& name);
QString formatNamed(const QDateTime& value, NamedFormat format, const QLocale& locale);
// A named format, or else a pattern; an empty pattern gives the general date.
QString formatDate(const QDateTime& value, const QString& pattern, const QLocale& locale);

}  // namespace commands
