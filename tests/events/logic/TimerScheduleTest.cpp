// Next due times of every kind from given moments.
#include "BerlinTime.h"
#include "events/TimerSchedule.h"

#include <gtest/gtest.h>

using namespace events;
using events::test::at;

namespace {

class Schedule : public ::testing::Test {
protected:
    // Every at() moment below is read in this one zone.
    void SetUp() override { events::test::useBerlinTime(); }
};

// Builds a switched-on memory. The weekday string has one '0' or '1' per day, Sunday first, and
// must have at least kWeekdayCount characters because exactly that many are read. By default all
// seven days are on. NextMonth and NextYear are left untouched.
TimerMemory memory(int16_t kind, int day, int month, int hour, int minute, const char* rule = "", const char* weekdays = "1111111")
{
    TimerMemory m;
    m.MemoryOn = 1;
    m.Kind = kind;
    m.Day = static_cast<int16_t>(day);
    m.Month = static_cast<int16_t>(month);
    m.Hour = static_cast<int16_t>(hour);
    m.Minute = static_cast<int16_t>(minute);
    m.MonthRule = QString::fromLatin1(rule);
    for (int d = 0; d < kWeekdayCount; ++d)
        m.WeekdayFlags[d] = weekdays[d] == '1' ? 1 : 0;  // Sunday first
    return m;
}

// The memory with a next due year kept in it, as the editor and the poll store it.
TimerMemory stored(TimerMemory m, int year)
{
    // NextMonth is set to the memory's own month, so the stored year applies to the date the
    // memory already holds.
    m.NextMonth = m.Month;
    m.NextYear = static_cast<int16_t>(year);
    return m;
}

// With adjust, a passed once date moves to the next year (OnceYear::NextIfPassed). Otherwise the
// stored year is kept (OnceYear::Stored). A result is rendered as "yyyy-MM-dd HH:mm", and "none"
// means there is no due time.
std::string next(const TimerMemory& m, const char* now, bool adjust = false)
{
    const auto due = dueOnClock(m, at(now), adjust ? OnceYear::NextIfPassed : OnceYear::Stored);
    return due ? due->text().toStdString() : "none";
}

// One table row; adjust defaults to false, so most rows leave it out.
struct Case {
    const char* what;
    TimerMemory memory;
    const char* now;
    const char* expected;
    bool adjust = false;
};

void runTable(const std::vector<Case>& cases)
{
    for (const Case& c : cases) {
        // Each row gets its own trace, so a failure names the row and the moment.
        SCOPED_TRACE(std::string(c.what) + " at " + c.now);
        EXPECT_EQ(next(c.memory, c.now, c.adjust), c.expected);
    }
}

// One-letter kind names keep each table row on one line.
constexpr int16_t H = TimerKind::Hourly, D = TimerKind::Daily, M = TimerKind::Monthly, O = TimerKind::Once,
                  R = TimerKind::ByMonthRule;

}  // namespace

// Only the minute counts. A moment inside the due minute already counts as passed: 10:30:00 gives
// 11:30. The hour from 02:00 is skipped on 29 March, so 01:40 gives 03:30.
TEST_F(Schedule, Hourly)
{
    runTable({
        {"minute to come", memory(H, 1, 1, 0, 30), "2026-03-10 10:29:59", "2026-03-10 10:30"},
        {"this minute: next hour", memory(H, 1, 1, 0, 30), "2026-03-10 10:30:00", "2026-03-10 11:30"},
        {"hour is ignored", memory(H, 1, 1, 99, 5), "2026-03-10 10:00", "2026-03-10 10:05"},
        {"at 23:59 to the next day", memory(H, 1, 1, 0, 0), "2026-03-10 23:59", "2026-03-11 00:00"},
        {"month end", memory(H, 1, 1, 0, 0), "2026-04-30 23:59", "2026-05-01 00:00"},
        {"February, common year", memory(H, 1, 1, 0, 0), "2027-02-28 23:30", "2027-03-01 00:00"},
        {"February, leap year", memory(H, 1, 1, 0, 0), "2028-02-28 23:30", "2028-02-29 00:00"},
        {"year change", memory(H, 1, 1, 0, 0), "2026-12-31 23:10", "2027-01-01 00:00"},
        {"clock skips 02:30 (spring)", memory(H, 1, 1, 0, 30), "2026-03-29 01:40", "2026-03-29 03:30"},
        {"after the skip", memory(H, 1, 1, 0, 30), "2026-03-29 03:10", "2026-03-29 03:30"},
        {"autumn", memory(H, 1, 1, 0, 30), "2026-10-25 01:40", "2026-10-25 02:30"},
        {"minute 60", memory(H, 1, 1, 0, 60), "2026-03-10 10:00", "none"},
        {"minute -1", memory(H, 1, 1, 0, -1), "2026-03-10 10:00", "none"},
    });
}

// Day and month play no part. At 08:00 exactly, the Monday-only memory waits a week. From Thursday
// 31 December the next workday is Friday 1 January 2027, and from that Friday it is Monday the
// 4th. On the skipped spring day, 02:30 becomes 03:30; once 03:30 has come, the next due time is
// the next day's 02:30.
TEST_F(Schedule, Daily)
{
    const char* mondays = "0100000";
    const char* workdays = "0111110";
    runTable({
        {"Monday only, before the time", memory(D, 1, 1, 8, 0, "", mondays), "2026-12-14 07:59", "2026-12-14 08:00"},
        {"Monday only, at the time", memory(D, 1, 1, 8, 0, "", mondays), "2026-12-14 08:00", "2026-12-21 08:00"},
        {"Monday only, on Sunday", memory(D, 1, 1, 8, 0, "", mondays), "2026-12-13 20:00", "2026-12-14 08:00"},
        {"every day, time passed", memory(D, 1, 1, 8, 0), "2026-12-14 23:30", "2026-12-15 08:00"},
        {"workdays, Thursday evening at year end", memory(D, 1, 1, 8, 0, "", workdays), "2026-12-31 09:00", "2027-01-01 08:00"},
        {"workdays, Friday evening", memory(D, 1, 1, 8, 0, "", workdays), "2027-01-01 09:00", "2027-01-04 08:00"},
        {"day and month are ignored", memory(D, 0, 13, 8, 0), "2026-12-14 07:00", "2026-12-14 08:00"},
        {"spring: 02:30 is skipped", memory(D, 1, 1, 2, 30), "2026-03-28 22:00", "2026-03-29 03:30"},
        {"spring: seen after the skip", memory(D, 1, 1, 2, 30), "2026-03-29 03:10", "2026-03-29 03:30"},
        {"spring: seen at 03:30", memory(D, 1, 1, 2, 30), "2026-03-29 03:30", "2026-03-30 02:30"},
        {"spring: at 03:15 seen after the skip", memory(D, 1, 1, 3, 15), "2026-03-29 03:10", "2026-03-29 03:15"},
        {"autumn: 02:30 happens", memory(D, 1, 1, 2, 30), "2026-10-24 22:00", "2026-10-25 02:30"},
        {"no weekday on", memory(D, 1, 1, 8, 0, "", "0000000"), "2026-12-14 07:00", "none"},
        {"hour 24", memory(D, 1, 1, 24, 0), "2026-12-14 07:00", "none"},
    });
}

// A day the month lacks runs over into the next month instead of being cut to its last day: 31 in
// April gives 1 May, and 29 in a common February gives 1 March. Day 0 and day 32 are never due.
TEST_F(Schedule, Monthly)
{
    runTable({
        {"day 28 on the 28th, before", memory(M, 28, 1, 8, 0), "2026-05-28 07:00", "2026-05-28 08:00"},
        {"day 28 on the 28th, after", memory(M, 28, 1, 8, 0), "2026-05-28 09:00", "2026-06-28 08:00"},
        {"December after the time", memory(M, 28, 1, 8, 0), "2026-12-28 09:00", "2027-01-28 08:00"},
        {"day to come this month", memory(M, 15, 1, 8, 0), "2026-05-03 09:00", "2026-05-15 08:00"},
        {"day gone this month", memory(M, 2, 1, 8, 0), "2026-05-03 09:00", "2026-06-02 08:00"},
        {"31 in April", memory(M, 31, 1, 8, 0), "2026-04-10 09:00", "2026-05-01 08:00"},
        {"31 in February", memory(M, 31, 1, 8, 0), "2026-01-31 09:00", "2026-03-01 08:00"},
        {"29 in a leap February", memory(M, 29, 1, 8, 0), "2028-02-10 09:00", "2028-02-29 08:00"},
        {"29 in a common February", memory(M, 29, 1, 8, 0), "2027-02-10 09:00", "2027-03-01 08:00"},
        {"month is ignored", memory(M, 20, 13, 8, 0), "2026-05-03 09:00", "2026-05-20 08:00"},
        {"day 0", memory(M, 0, 1, 8, 0), "2026-05-03 09:00", "none"},
        {"day 32", memory(M, 32, 1, 8, 0), "2026-05-03 09:00", "none"},
        {"hour 24", memory(M, 20, 1, 24, 0), "2026-05-03 09:00", "none"},
    });
}

// With the stored year, a passed date stays in the current year (15 June from 1 July). The
// adjusted form moves it to the next year, even within the due minute itself. A stored year is
// used as it is, even when it has passed (2025). The adjusted form counts from the current year
// and ignores a stored 2030, giving 2027.
TEST_F(Schedule, Once)
{
    runTable({
        {"later this year", memory(O, 15, 6, 10, 0), "2026-03-01 12:00", "2026-06-15 10:00"},
        {"passed: stays this year", memory(O, 15, 6, 10, 0), "2026-07-01 12:00", "2026-06-15 10:00"},
        {"passed, year adjusted", memory(O, 15, 6, 10, 0), "2026-07-01 12:00", "2027-06-15 10:00", true},
        {"this minute, year adjusted", memory(O, 15, 6, 10, 0), "2026-06-15 10:00:30", "2027-06-15 10:00", true},
        {"to come, year adjust has no effect", memory(O, 15, 6, 10, 0), "2026-06-15 09:59", "2026-06-15 10:00", true},
        {"29 February, common year", memory(O, 29, 2, 10, 0), "2027-01-01 12:00", "2027-03-01 10:00"},
        {"29 February, leap year", memory(O, 29, 2, 10, 0), "2028-01-01 12:00", "2028-02-29 10:00"},
        {"29 February adjusted into a common year", memory(O, 29, 2, 10, 0), "2028-03-01 12:00", "2029-03-01 10:00", true},
        {"31 April", memory(O, 31, 4, 10, 0), "2026-01-01 12:00", "2026-05-01 10:00"},
        {"New Year's Eve", memory(O, 31, 12, 23, 55), "2026-12-31 23:00", "2026-12-31 23:55"},
        {"spring: 02:30 is skipped", memory(O, 29, 3, 2, 30), "2026-03-01 12:00", "2026-03-29 03:30"},
        {"spring: seen after the skip", memory(O, 29, 3, 2, 30), "2026-03-29 03:10", "2026-03-29 03:30"},
        {"autumn", memory(O, 25, 10, 2, 30), "2026-03-01 12:00", "2026-10-25 02:30"},
        {"month 13", memory(O, 1, 13, 10, 0), "2026-03-01 12:00", "none"},
        {"month 0", memory(O, 1, 0, 10, 0), "2026-03-01 12:00", "none"},
        {"day 32", memory(O, 32, 1, 10, 0), "2026-03-01 12:00", "none"},
        {"day 0", memory(O, 0, 1, 10, 0), "2026-03-01 12:00", "none"},
        {"hour 24", memory(O, 1, 5, 24, 0), "2026-03-01 12:00", "none"},
        {"minute 60", memory(O, 1, 5, 10, 60), "2026-03-01 12:00", "none"},
        {"the stored year", stored(memory(O, 20, 1, 9, 0), 2027), "2026-12-14 10:00", "2027-01-20 09:00"},
        {"a stored year that has passed", stored(memory(O, 20, 12, 9, 0), 2025), "2026-03-01 12:00", "2025-12-20 09:00"},
        {"29 February of a stored common year", stored(memory(O, 29, 2, 9, 0), 2027), "2026-12-14 10:00", "2027-03-01 09:00"},
        {"year adjust works from the current year", stored(memory(O, 15, 6, 10, 0), 2030), "2026-07-01 12:00",
         "2027-06-15 10:00", true},
    });
    // Asked for this year's date, the stored year plays no part.
    EXPECT_EQ(dueTime(stored(memory(O, 20, 1, 9, 0), 2027), at("2026-12-14 10:00"), OnceYear::Current)->text(),
              QStringLiteral("2026-01-20 09:00"));
}

// Rules must match exactly, so "last day" in lower case and the empty text give none. WDay counts
// Monday to Friday: August 2026 starts on a Saturday, so its first workday is the 3rd. A month
// that lacks a fifth weekday is skipped: from February 2026, "5th. Fr" is first due on 29 May.
// "5th. Su" in March 2026 falls on the spring change, so 02:30 becomes 03:30.
TEST_F(Schedule, MonthRules)
{
    runTable({
        {"1st WDay, month starts on Saturday", memory(R, 1, 1, 8, 0, "1st. WDay"), "2026-07-31 09:00", "2026-08-03 08:00"},
        {"1st WDay, month starts on Sunday", memory(R, 1, 1, 8, 0, "1st. WDay"), "2026-01-20 09:00", "2026-02-02 08:00"},
        {"1st WDay, year change", memory(R, 1, 1, 8, 0, "1st. WDay"), "2026-12-10 09:00", "2027-01-01 08:00"},
        {"Last WDay, month ends on Sunday", memory(R, 1, 1, 8, 0, "Last WDay"), "2026-05-02 09:00", "2026-05-29 08:00"},
        {"Last WDay, month ends on Saturday", memory(R, 1, 1, 8, 0, "Last WDay"), "2026-01-02 09:00", "2026-01-30 08:00"},
        {"Last WDay today, passed", memory(R, 1, 1, 8, 0, "Last WDay"), "2027-01-29 09:00", "2027-02-26 08:00"},
        {"Last Day, leap February", memory(R, 1, 1, 8, 0, "Last Day"), "2028-02-03 09:00", "2028-02-29 08:00"},
        {"Last Day, common February", memory(R, 1, 1, 8, 0, "Last Day"), "2027-02-03 09:00", "2027-02-28 08:00"},
        {"Last Day, December passed", memory(R, 1, 1, 8, 0, "Last Day"), "2026-12-31 09:00", "2027-01-31 08:00"},
        {"2nd Tu today, to come", memory(R, 1, 1, 8, 0, "2nd. Tu"), "2026-12-08 07:00", "2026-12-08 08:00"},
        {"2nd Tu today, this minute", memory(R, 1, 1, 8, 0, "2nd. Tu"), "2026-12-08 08:00", "2027-01-12 08:00"},
        {"1st Su on the 1st", memory(R, 1, 1, 8, 0, "1st. Su"), "2026-10-31 09:00", "2026-11-01 08:00"},
        {"3rd We", memory(R, 1, 1, 8, 0, "3rd. We"), "2026-03-01 09:00", "2026-03-18 08:00"},
        {"4th Sa", memory(R, 1, 1, 8, 0, "4th. Sa"), "2026-08-01 09:00", "2026-08-22 08:00"},
        {"5th Th on the 31st", memory(R, 1, 1, 8, 0, "5th. Th"), "2026-12-01 09:00", "2026-12-31 08:00"},
        {"5th Mo lacking in February", memory(R, 1, 1, 8, 0, "5th. Mo"), "2026-02-05 09:00", "2026-03-30 08:00"},
        {"5th Fr lacking for three months", memory(R, 1, 1, 8, 0, "5th. Fr"), "2026-02-01 09:00", "2026-05-29 08:00"},
        {"last Sunday of March at 02:30", memory(R, 1, 1, 2, 30, "5th. Su"), "2026-03-02 09:00", "2026-03-29 03:30"},
        {"unknown rule", memory(R, 1, 1, 8, 0, "6th. Mo"), "2026-02-05 09:00", "none"},
        {"rules are exact texts", memory(R, 1, 1, 8, 0, "last day"), "2026-02-05 09:00", "none"},
        {"empty rule", memory(R, 1, 1, 8, 0, ""), "2026-02-05 09:00", "none"},
        {"hour 24", memory(R, 1, 1, 24, 0, "Last Day"), "2026-02-05 09:00", "none"},
    });
}

// Weekly, and kinds outside the known values, have no schedule here.
TEST_F(Schedule, KindsWithoutRule)
{
    runTable({
        {"weekly", memory(TimerKind::Weekly, 1, 1, 8, 0), "2026-02-05 09:00", "none"},
        {"kind 6", memory(6, 1, 1, 8, 0), "2026-02-05 09:00", "none"},
        {"kind -1", memory(-1, 1, 1, 8, 0), "2026-02-05 09:00", "none"},
    });
}

TEST_F(Schedule, RuleTableHasTheEditorsThirtyEightTexts)
{
    // The checked positions show the layout: three special rules first, then seven weekdays from
    // Monday for each of the 1st to the 5th, giving 3 + 5 × 7 = 38 entries.
    const auto& rules = monthRules();
    EXPECT_EQ(rules[0].text, QStringLiteral("1st. WDay"));
    EXPECT_EQ(rules[1].text, QStringLiteral("Last WDay"));
    EXPECT_EQ(rules[2].text, QStringLiteral("Last Day"));
    EXPECT_EQ(rules[3].text, QStringLiteral("1st. Mo"));
    EXPECT_EQ(rules[9].text, QStringLiteral("1st. Su"));
    EXPECT_EQ(rules[10].text, QStringLiteral("2nd. Mo"));
    EXPECT_EQ(rules[17].text, QStringLiteral("3rd. Mo"));
    EXPECT_EQ(rules[24].text, QStringLiteral("4th. Mo"));
    EXPECT_EQ(rules[37].text, QStringLiteral("5th. Su"));
    // Each text must lead back to its own entry, so a duplicate text would fail for its second
    // entry.
    for (const MonthRule& rule : rules)
        EXPECT_EQ(findMonthRule(rule.text), &rule) << rule.text.toStdString();
}

// Every n-th-weekday rule in every month of two years: the right weekday in the right week.
TEST_F(Schedule, NthWeekdayRulesPickTheRightDay)
{
    // Checks qualifyingDay by walking each month day by day and taking the n-th day whose QDate
    // weekday (Monday 1 to Sunday 7) equals rule.dayOfWeek.
    for (const MonthRule& rule : monthRules()) {
        if (rule.day != RuleDay::NthWeekday)
            continue;
        // The 24 months from January 2027 cover a common year and the leap year 2028.
        for (int i = 0; i < 24; ++i) {
            const QDate first = QDate(2027, 1, 1).addMonths(i);
            const auto day = qualifyingDay(rule, first.year(), first.month());
            int count = 0;
            QDate expected;
            for (QDate d = first; d.month() == first.month(); d = d.addDays(1))
                if (d.dayOfWeek() == rule.dayOfWeek && ++count == rule.n)
                    expected = d;
            SCOPED_TRACE(rule.text.toStdString() + " " + first.toString(Qt::ISODate).toStdString());
            // When a month has fewer than n such days, expected stays a null QDate, so an empty
            // result counts as right there.
            EXPECT_EQ(day.value_or(QDate()), expected);
        }
    }
}
