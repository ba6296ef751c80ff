#pragma once
// When a timer memory falls due next, from the wall clock.
#include "events/TimerFile.h"

#include <QDate>
#include <QDateTime>
#include <array>
#include <compare>
#include <optional>

namespace events {

// A moment as the wall clock shows it, to the minute.
struct DueTime {
    QDate date;
    int hour = 0;
    int minute = 0;

    static DueTime of(const QDateTime& moment);  // seconds dropped
    // The local moment; a time that the clock skips (daylight saving) lies as far
    // after the skip as it lies after the skip's start.
    QDateTime moment() const;
    QString text() const;  // "YYYY-MM-DD hh:mm"
    bool operator==(const DueTime&) const = default;
    std::strong_ordering operator<=>(const DueTime& other) const;
};

// The day a month rule picks in a month.
enum class RuleDay { FirstWorkday, LastWorkday, LastDay, NthWeekday };
struct MonthRule {
    QString text;       // as stored in MonthRule, e.g. "2nd. Tu"
    RuleDay day = RuleDay::LastDay;
    int n = 0;          // 1..5 for NthWeekday
    int dayOfWeek = 0;  // 1 Monday .. 7 Sunday, for NthWeekday
};
constexpr int kMonthRuleCount = 38;
// The rules in the order the editor lists them.
const std::array<MonthRule, kMonthRuleCount>& monthRules();
const MonthRule* findMonthRule(const QString& text);
// The rule's day in that month; nothing when the month lacks it (a 5th weekday).
std::optional<QDate> qualifyingDay(const MonthRule& rule, int year, int month);

// The year of a once-memory's date. A once-date set for a day that has passed this year
// falls due next year; the memory keeps that year in NextYear (with NextMonth), as a
// memory that catches up passed times keeps its due date, so that the editor, the poll
// and the command line all see the same date.
enum class OnceYear {
    Stored,        // the kept year (NextYear) when there is one, else the current year
    Current,       // the current year
    NextIfPassed,  // the current year, or the next when the date is not after now
};

// The next due time of a memory as the wall clock shows it, seen at `now` (local time).
// Nothing for a memory that can never fall due: a weekly or unknown kind, an unknown
// month rule, a daily memory without weekdays, or a day, month, hour or minute out of
// range. `onceYear` only matters for once-memories. Whether the memory is on plays no
// part.
std::optional<DueTime> dueTime(const TimerMemory& memory, const QDateTime& now, OnceYear onceYear = OnceYear::Stored);
// The same as the wall clock will actually show it (see DueTime::moment).
std::optional<DueTime> dueOnClock(const TimerMemory& memory, const QDateTime& now, OnceYear onceYear = OnceYear::Stored);

}  // namespace events
