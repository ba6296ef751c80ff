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

// The next due time of a memory as the wall clock shows it, seen at `now` (local time).
// Nothing for a memory that can never fall due: a weekly or unknown kind, an unknown
// month rule, a daily memory without weekdays, or a day, month, hour or minute out of
// range. `adjustOnceYear` moves a once-date that is not after now into the next year.
// Whether the memory is on plays no part.
std::optional<DueTime> dueTime(const TimerMemory& memory, const QDateTime& now, bool adjustOnceYear = false);
// The same as the wall clock will actually show it (see DueTime::moment).
std::optional<DueTime> dueOnClock(const TimerMemory& memory, const QDateTime& now, bool adjustOnceYear = false);

}  // namespace events
