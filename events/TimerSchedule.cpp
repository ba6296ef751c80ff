#include "events/TimerSchedule.h"

#include <QTime>
#include <tuple>

namespace events {

namespace {

constexpr int kSaturday = 6, kSunday = 7;
// Enough to pass any month that lacks a 5th such weekday.
constexpr int kMonthsSearched = 14;

bool inRange(int value, int low, int high) { return value >= low && value <= high; }

// Day `day` of the month, or the 1st of the following month when the month is too short.
QDate dayOrFollowingFirst(int year, int month, int day)
{
    const QDate first(year, month, 1);
    return day <= first.daysInMonth() ? QDate(year, month, day) : first.addMonths(1);
}

// The rule table: three fixed days, then every ordinal with every weekday.
std::array<MonthRule, kMonthRuleCount> buildMonthRules()
{
    std::array<MonthRule, kMonthRuleCount> rules;
    rules[0] = {QStringLiteral("1st. WDay"), RuleDay::FirstWorkday};
    rules[1] = {QStringLiteral("Last WDay"), RuleDay::LastWorkday};
    rules[2] = {QStringLiteral("Last Day"), RuleDay::LastDay};
    const char* const ordinals[] = {"1st.", "2nd.", "3rd.", "4th.", "5th."};
    const char* const weekdays[] = {" Mo", " Tu", " We", " Th", " Fr", " Sa", " Su"};  // Monday = 1
    int i = 3;
    for (int n = 1; n <= 5; ++n)
        for (int dow = 1; dow <= 7; ++dow)
            rules[i++] = {QLatin1String(ordinals[n - 1]) + QLatin1String(weekdays[dow - 1]), RuleDay::NthWeekday, n, dow};
    return rules;
}

}  // namespace

DueTime DueTime::of(const QDateTime& moment) { return {moment.date(), moment.time().hour(), moment.time().minute()}; }

QDateTime DueTime::moment() const
{
    const QTime time(hour, minute);
    const QDateTime local(date, time);
    if (local.isValid() || !date.isValid() || !time.isValid())
        return local;
    // Skipped by the clock: read with the offset in force before the skip (a day earlier).
    const int offsetBefore = QDateTime(date.addDays(-1), time).offsetFromUtc();
    return QDateTime(date, time, Qt::UTC).addSecs(-offsetBefore).toLocalTime();
}

QString DueTime::text() const
{
    return date.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(" %1:%2").arg(hour, 2, 10, QLatin1Char('0')).arg(minute, 2, 10, QLatin1Char('0'));
}

std::strong_ordering DueTime::operator<=>(const DueTime& other) const
{
    if (date != other.date)
        return date < other.date ? std::strong_ordering::less : std::strong_ordering::greater;
    return std::tie(hour, minute) <=> std::tie(other.hour, other.minute);
}

const std::array<MonthRule, kMonthRuleCount>& monthRules()
{
    static const std::array<MonthRule, kMonthRuleCount> rules = buildMonthRules();
    return rules;
}

const MonthRule* findMonthRule(const QString& text)
{
    for (const MonthRule& rule : monthRules())
        if (rule.text == text)
            return &rule;
    return nullptr;
}

std::optional<QDate> qualifyingDay(const MonthRule& rule, int year, int month)
{
    const QDate first(year, month, 1);
    if (!first.isValid())
        return std::nullopt;
    const QDate last(year, month, first.daysInMonth());
    switch (rule.day) {
    case RuleDay::FirstWorkday: {
        const int dow = first.dayOfWeek();
        return first.addDays(dow == kSaturday ? 2 : dow == kSunday ? 1 : 0);
    }
    case RuleDay::LastWorkday: {
        const int dow = last.dayOfWeek();
        return last.addDays(dow == kSaturday ? -1 : dow == kSunday ? -2 : 0);
    }
    case RuleDay::LastDay:
        return last;
    case RuleDay::NthWeekday: {
        const int day = 1 + (rule.dayOfWeek - first.dayOfWeek() + 7) % 7 + 7 * (rule.n - 1);
        if (!inRange(rule.dayOfWeek, 1, 7) || rule.n < 1 || day > last.day())
            return std::nullopt;
        return QDate(year, month, day);
    }
    }
    return std::nullopt;
}

namespace {

// The due rule, seen at the wall-clock time `clock`.
std::optional<DueTime> dueFrom(const TimerMemory& m, const DueTime& clock, OnceYear onceYear)
{
    const QDate today = clock.date;
    if (!today.isValid() || !inRange(m.Minute, 0, 59))
        return std::nullopt;
    if (m.Kind == TimerKind::Hourly) {
        if (m.Minute > clock.minute)
            return DueTime{today, clock.hour, m.Minute};
        return clock.hour < 23 ? DueTime{today, clock.hour + 1, m.Minute} : DueTime{today.addDays(1), 0, m.Minute};
    }
    if (!inRange(m.Hour, 0, 23))
        return std::nullopt;
    // The set time is still to come today only when it is later than now's minute.
    const bool toCome = std::tie(m.Hour, m.Minute) > std::tie(clock.hour, clock.minute);
    const auto at = [&](const QDate& date) { return DueTime{date, m.Hour, m.Minute}; };
    switch (m.Kind) {
    case TimerKind::Daily:
        for (int i = toCome ? 0 : 1; i <= 7; ++i) {
            const QDate date = today.addDays(i);
            if (m.WeekdayFlags[date.dayOfWeek() % 7] != 0)
                return at(date);
        }
        return std::nullopt;
    case TimerKind::Monthly: {
        if (!inRange(m.Day, 1, 31))
            return std::nullopt;
        const bool thisMonth = m.Day > today.day() || (m.Day == today.day() && toCome);
        const QDate month = thisMonth ? today : QDate(today.year(), today.month(), 1).addMonths(1);
        return at(dayOrFollowingFirst(month.year(), month.month(), m.Day));
    }
    case TimerKind::Once: {
        if (!inRange(m.Day, 1, 31) || !inRange(m.Month, 1, 12))
            return std::nullopt;
        // A kept year is one a date of this day and month can have (QDate's range).
        if (onceYear == OnceYear::Stored && inRange(m.NextYear, 1, 9999))
            return at(dayOrFollowingFirst(m.NextYear, m.Month, m.Day));
        const DueTime due = at(dayOrFollowingFirst(today.year(), m.Month, m.Day));
        if (onceYear == OnceYear::NextIfPassed && due <= clock)
            return at(dayOrFollowingFirst(today.year() + 1, m.Month, m.Day));
        return due;
    }
    case TimerKind::ByMonthRule: {
        const MonthRule* rule = findMonthRule(m.MonthRule);
        if (!rule)
            return std::nullopt;
        // This month's day when it is still to come, else the next month that has the day.
        QDate month(today.year(), today.month(), 1);
        for (int i = 0; i < kMonthsSearched; ++i, month = month.addMonths(1)) {
            const auto day = qualifyingDay(*rule, month.year(), month.month());
            if (day && (*day > today || (*day == today && toCome)))
                return at(*day);
        }
        return std::nullopt;
    }
    default:
        return std::nullopt;
    }
}

}  // namespace

std::optional<DueTime> dueTime(const TimerMemory& memory, const QDateTime& now, OnceYear onceYear)
{
    return dueFrom(memory, DueTime::of(now), onceYear);
}

std::optional<DueTime> dueOnClock(const TimerMemory& memory, const QDateTime& now, OnceYear onceYear)
{
    const DueTime clock = DueTime::of(now);
    const auto onClock = [](const std::optional<DueTime>& due) { return due ? std::optional(DueTime::of(due->moment())) : std::nullopt; };
    const std::optional<DueTime> due = onClock(dueFrom(memory, clock, onceYear));
    // A set time the clock skipped today lies after the skip; seen from the wall clock
    // it has passed, so look again with the clock as it read before the skip.
    const int offsetBefore = QDateTime(clock.date.addDays(-1), QTime(clock.hour, clock.minute)).offsetFromUtc();
    if (offsetBefore >= now.offsetFromUtc())
        return due;
    const auto raw = dueFrom(memory, DueTime::of(now.toOffsetFromUtc(offsetBefore)), onceYear);
    const auto skipped = onClock(raw);
    if (raw && skipped && *raw != *skipped && *skipped > clock && (!due || *skipped < *due))
        return skipped;
    return due;
}

}  // namespace events
