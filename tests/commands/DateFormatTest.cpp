// The date formatter: named formats from the locale and the pattern letters.
#include "commands/DateFormat.h"
#include "commands/DateValue.h"

#include <gtest/gtest.h>

using commands::formatDate;

namespace {

// Builds each case's moment from text in the fixed "yyyy-MM-dd HH:mm:ss" layout, so a row states
// its date and time as plain digits. The parsed value goes through commands::plainDateTime before
// the formatter or the adder sees it.
QDateTime at(const char* text)
{
    return commands::plainDateTime(QDateTime::fromString(QLatin1String(text), QStringLiteral("yyyy-MM-dd HH:mm:ss")));
}

// One row of a table: the moment in at()'s layout, a QLocale name, the pattern handed to
// formatDate, and the exact text expected, written as UTF-8.
struct Case {
    const char* value;
    const char* locale;
    const char* pattern;
    const char* expected;
};

}  // namespace

// Named formats are looked up without regard to letter case, as the "short date" and "Short Date"
// rows show. Each name takes its layout from the locale, so one moment prints differently in
// en_US, de_DE and fr_FR.
TEST(DateFormat, NamedFormatsFollowTheLocale)
{
    // "general date" joins the short date and the long time, for example "2/28/2026" and "12:05:09
    // AM". It leaves out the time at midnight, and it leaves out the date when the day is
    // 1899-12-30.
    const Case cases[] = {
        {"2026-02-28 00:05:09", "en_US", "short date", "2/28/2026"},
        {"2026-02-28 00:05:09", "en_US", "Short Date", "2/28/2026"},
        {"2026-02-28 00:05:09", "en_US", "medium date", "Feb 28, 2026"},
        {"2026-02-28 00:05:09", "en_US", "long date", "Saturday, February 28, 2026"},
        {"2026-02-28 00:05:09", "en_US", "short time", "12:05 AM"},
        {"2026-02-28 00:05:09", "en_US", "medium time", "12:05 AM"},
        {"2026-02-28 00:05:09", "en_US", "long time", "12:05:09 AM"},
        {"2026-02-28 12:30:00", "en_US", "long time", "12:30:00 PM"},
        {"2026-02-28 00:05:09", "en_US", "general date", "2/28/2026 12:05:09 AM"},
        {"2026-02-28 00:00:00", "en_US", "general date", "2/28/2026"},         // midnight: the date alone
        {"1899-12-30 13:14:15", "en_US", "general date", "1:14:15 PM"},        // the zero date: the time alone
        {"2026-02-28 17:05:09", "de_DE", "short date", "28.02.2026"},
        {"2026-02-28 17:05:09", "de_DE", "medium date", "28. Feb. 2026"},
        {"2026-02-28 17:05:09", "de_DE", "long date", "Samstag, 28. Februar 2026"},
        {"2026-02-28 17:05:09", "de_DE", "short time", "17:05"},
        {"2026-02-28 17:05:09", "de_DE", "medium time", "05:05 PM"},
        {"2026-02-28 17:05:09", "de_DE", "long time", "17:05:09"},
        {"2026-02-28 17:05:09", "fr_FR", "short date", "28/02/2026"},
        {"2026-02-28 17:05:09", "fr_FR", "long date", "samedi 28 f\u00e9vrier 2026"},
        {"2026-02-28 17:05:09", "fr_FR", "general date", "28/02/2026 17:05:09"},
    };
    // The streamed locale and pattern name the failing row, because every row is checked in this
    // one loop.
    for (const Case& c : cases)
        EXPECT_EQ(formatDate(at(c.value), QString::fromUtf8(c.pattern), QLocale(QLatin1String(c.locale))).toStdString(), c.expected)
            << c.locale << " " << c.pattern;
}

// Worked values for 2026-03-07, a Saturday: "y" is the day of the year, 31 + 28 + 7 = 66. "w"
// counts weekdays from Sunday = 1, so Saturday gives 7. "ww" starts a new week each Sunday: Jan
// 1–3 are week 1, Jan 4 starts week 2, and Mar 1 comes 56 days later, so it starts week 10. By the
// same count Dec 31 2026 falls in week 53, and it is day 365, or 366 in 2024.
TEST(DateFormat, PatternLetters)
{
    // "m" is the month unless it follows an hour, where it is the minute. "n" is always the
    // minute. "/" and ":" print as the locale's own separators. Text in quotes or after a
    // backslash is copied as it stands, and an empty pattern gives the general date.
    const Case cases[] = {
        {"2026-03-07 09:04:05", "en_US", "d dd ddd dddd", "7 07 Sat Saturday"},
        {"2026-03-07 09:04:05", "en_US", "m mm mmm mmmm", "3 03 Mar March"},
        {"2026-03-07 09:04:05", "en_US", "yy yyyy y", "26 2026 66"},
        {"2026-03-07 09:04:05", "en_US", "h hh n nn s ss", "9 09 4 04 5 05"},
        {"2026-03-07 09:04:05", "en_US", "DD.MM.YYYY", "07.03.2026"},         // letters in any case
        {"2026-03-07 09:04:05", "en_US", "hh:mm", "09:04"},                    // m after an hour: the minute
        {"2026-03-07 09:04:05", "en_US", "mm/dd hh\\:nn", "03/07 09:04"},
        {"2026-03-07 09:04:05", "en_US", "w ww q", "7 10 1"},                   // Saturday; week from Sunday
        {"2026-01-01 00:00:00", "en_US", "w ww q y", "5 1 1 1"},
        {"2026-12-31 23:00:00", "en_US", "ww q y", "53 4 365"},
        {"2024-12-31 23:00:00", "en_US", "y", "366"},
        {"2026-03-07 09:04:05", "en_US", "ddddd ttttt", "3/7/2026 9:04:05 AM"},
        {"2026-03-07 09:04:05", "de_DE", "ddddd ttttt", "07.03.2026 09:04:05"},
        {"2026-03-07 09:04:05", "en_US", "\"Day\" d \\d", "Day 7 d"},          // quoted and escaped text
        {"2026-03-07 09:04:05", "en_US", "(dd) +x ~ {y}", "(07) +x ~ {66}"},    // other characters stand
        {"2026-03-07 09:04:05", "de_DE", "dd/mm/yyyy", "07.03.2026"},           // "/" is the locale's separator
        {"2026-03-07 09:04:05", "fi_FI", "hh:nn", "09.04"},                     // ":" too
        {"2026-03-07 09:04:05", "en_US", "", "3/7/2026 9:04:05 AM"},            // empty: the general date
        {"2026-03-07 09:04:05", "de_DE", "dddd mmmm", "Samstag M\u00e4rz"},
        {"2026-03-07 09:04:05", "fr_FR", "dddd d mmmm", "samedi 7 mars"},
    };
    // Same check as the named formats. Together the rows show that day and month names come from
    // the locale, for example "Samstag März".
    for (const Case& c : cases)
        EXPECT_EQ(formatDate(at(c.value), QString::fromUtf8(c.pattern), QLocale(QLatin1String(c.locale))).toStdString(), c.expected)
            << c.locale << " " << c.pattern;
}

// A half-day mark anywhere in the pattern switches the hours to a twelve-hour clock: hour 0 prints
// as 12 and hour 13 as 1. The mark is copied in the pattern's own letter case, choosing the part
// before or after the slash, so "Am/pM" prints "pM" in the afternoon. Without a mark, "h" runs
// from 0 to 23. The de_DE row shows that the mark text comes from the pattern, not from the
// locale.
TEST(DateFormat, HalfDayMarksAndTwelveHourClock)
{
    // Around midnight and noon, where twelve-hour clocks turn.
    const Case cases[] = {
        {"2026-02-28 00:00:00", "en_US", "h:nn AM/PM", "12:00 AM"},
        {"2026-02-28 00:59:59", "en_US", "hh:nn:ss am/pm", "12:59:59 am"},
        {"2026-02-28 11:59:00", "en_US", "h A/P", "11 A"},
        {"2026-02-28 12:00:00", "en_US", "h AM/PM", "12 PM"},
        {"2026-02-28 12:30:00", "en_US", "h:nn a/p", "12:30 p"},
        {"2026-02-28 13:00:00", "en_US", "hh Am/pM", "01 pM"},       // the mark as the pattern writes it
        {"2026-02-28 23:00:00", "en_US", "h", "23"},                  // no mark: 24 hours
        {"2026-02-28 00:30:00", "en_US", "h", "0"},
        {"2026-02-28 00:30:00", "de_DE", "AM/PM", "AM"},
    };
    // The streamed value, rather than the locale, names the failing row here, because most rows
    // differ only in the time of day.
    for (const Case& c : cases)
        EXPECT_EQ(formatDate(at(c.value), QString::fromUtf8(c.pattern), QLocale(QLatin1String(c.locale))).toStdString(), c.expected)
            << c.value << " " << c.pattern;
}

// addDateUnits returns an optional-like value that is empty when the result leaves the supported
// range. Adding months keeps the time and clamps the day to the target month's last day, so Jan 31
// + 1 month gives Feb 28, or Feb 29 in 2024. Day amounts are rounded: -1.4 moves back one day and
// 1.5 moves forward two. An hour added at 01:30 on 2026-03-29 gives 02:30, with no daylight-saving
// jump.
TEST(DateValue, AdditionsKeepTheCalendarAndTheRange)
{
    using commands::DateUnit;
    struct Add {
        const char* from;
        DateUnit unit;
        double amount;
        const char* expected;  // nullptr: out of range
    };
    // The last three rows leave the range: one day past 9999-12-31, one minute before 0100-01-01,
    // and 1e300 days, which no calendar arithmetic can hold.
    const Add cases[] = {
        {"2026-01-31 10:00:00", DateUnit::Months, 1, "2026-02-28 10:00:00"},   // the month's last day
        {"2024-01-31 10:00:00", DateUnit::Months, 1, "2024-02-29 10:00:00"},   // leap year
        {"2024-02-29 10:00:00", DateUnit::Months, 12, "2025-02-28 10:00:00"},
        {"2026-03-31 10:00:00", DateUnit::Months, -1, "2026-02-28 10:00:00"},
        {"2025-12-31 10:00:00", DateUnit::Days, 1, "2026-01-01 10:00:00"},
        {"2026-01-01 10:00:00", DateUnit::Days, -1.4, "2025-12-31 10:00:00"},  // a fraction is rounded
        {"2026-01-01 10:00:00", DateUnit::Days, 1.5, "2026-01-03 10:00:00"},
        {"2025-12-31 23:30:00", DateUnit::Hours, 1, "2026-01-01 00:30:00"},
        {"2025-12-31 23:59:00", DateUnit::Minutes, 1, "2026-01-01 00:00:00"},
        {"2026-03-29 01:30:00", DateUnit::Hours, 1, "2026-03-29 02:30:00"},    // no daylight-saving jump
        {"9999-12-31 00:00:00", DateUnit::Days, 1, nullptr},
        {"0100-01-01 00:00:00", DateUnit::Minutes, -1, nullptr},
        {"2026-01-01 00:00:00", DateUnit::Days, 1e300, nullptr},
    };
    for (const Add& c : cases) {
        const auto result = commands::addDateUnits(at(c.from), c.unit, c.amount);
        // A null expected text means the addition must fail, so the row checks only that the
        // result is empty.
        if (!c.expected) {
            EXPECT_FALSE(result) << c.from;
            continue;
        }
        // ASSERT_TRUE stops the test before the empty result would be dereferenced on the next
        // line.
        ASSERT_TRUE(result) << c.from;
        // The result is printed back in at()'s own layout, so the row compares like with like.
        EXPECT_EQ(result->toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toStdString(), c.expected) << c.from;
    }
}
