// The poll against given moments: first poll, firing once, catching up, asking first.
#include "BerlinTime.h"
#include "events/TimerPoll.h"

#include <gtest/gtest.h>

using namespace events;
using events::test::at;
using Prompt = TimerFiring::Prompt;

namespace {

// The part of a firing that the tables compare: the memory index and its prompt. The defaulted
// equality lets EXPECT_EQ compare whole vectors of them.
struct Fired {
    int memory;
    Prompt prompt;
    bool operator==(const Fired&) const = default;
};

// Lets gtest print a Fired in failure messages; the prompt is printed as its underlying number.
std::ostream& operator<<(std::ostream& out, const Fired& f) { return out << "{" << f.memory << ", " << static_cast<int>(f.prompt) << "}"; }

// One poll in a run: the moment to poll at, the firings expected from it in order, and whether the
// poll is blocked. An empty list expects nothing to fire.
struct Tick {
    QDateTime now;
    std::vector<Fired> fired;
    // Defaults to false, so most ticks give only the moment and the firings.
    bool blocked = false;
};

class Poll : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Every at() moment, including the daylight saving days below, is read in this one zone.
        events::test::useBerlinTime();
        // Without this the poll asks to stop the timer (see TimerEventsOffStopsThePoll), and run's
        // EXPECT_FALSE(r.stopTimer) would fail on every tick.
        timers.TimerEventsOn = true;
    }
    // Switches memory m on as a daily timer at hour:minute and returns it so a test can set more
    // fields; its weekday flags are left as they are.
    TimerMemory& daily(int m, int hour, int minute)
    {
        // A reference into the fixture's table, because the poll writes the next due date back
        // into these fields.
        TimerMemory& memory = timers.memories[m];
        memory.MemoryOn = 1;
        memory.Kind = TimerKind::Daily;
        memory.Hour = static_cast<int16_t>(hour);
        memory.Minute = static_cast<int16_t>(minute);
        return memory;
    }
    // Each tick is polled in order against the same TimerPoll, so its due table and its rest after
    // a firing carry over from one tick to the next. Only memory and prompt are compared, and no
    // tick may ask to stop the timer.
    void run(const std::vector<Tick>& ticks)
    {
        for (const Tick& t : ticks) {
            // Labels any failure with the tick's moment and whether it was blocked.
            SCOPED_TRACE(t.now.toString(Qt::ISODate).toStdString() + (t.blocked ? " blocked" : ""));
            const TimerPollResult r = poll.poll(t.now, timers, t.blocked);
            std::vector<Fired> fired;
            for (const TimerFiring& f : r.firings)
                fired.push_back({f.memory, f.prompt});
            EXPECT_EQ(fired, t.fired);
            EXPECT_FALSE(r.stopTimer);
        }
    }
    TimerEvents timers;
    TimerPoll poll;
};

}  // namespace

// The poll at 07:59:58 only fills the due table; 08:00:04 fires, and 08:00:10 and 08:01:00 fire
// nothing.
TEST_F(Poll, FirstPollOnlyFillsTheDueTableThenFiresOnce)
{
    daily(0, 8, 0);
    run({
        {at("2026-12-14 07:59:58"), {}},
        {at("2026-12-14 08:00:04"), {{0, Prompt::None}}},
        {at("2026-12-14 08:00:10"), {}},  // the minute guard rests the poll
        {at("2026-12-14 08:01:00"), {}},
    });
    // After firing, the due time has moved on by one day.
    EXPECT_EQ(poll.due(0)->text(), QStringLiteral("2026-12-15 08:00"));
}

// The first poll already falls in the due minute, so it only fills the table and today's 08:00 is
// skipped for the 15th.
TEST_F(Poll, StartingInTheDueMinuteMissesIt)
{
    daily(0, 8, 0);
    run({{at("2026-12-14 08:00:04"), {}}, {at("2026-12-14 08:00:10"), {}}});
    EXPECT_EQ(poll.due(0)->text(), QStringLiteral("2026-12-15 08:00"));
}

TEST_F(Poll, MondayOnlyMovesToNextMonday)
{
    TimerMemory& m = daily(0, 8, 0);
    // Flags run Sunday first, so index 1 is Monday; 14 December 2026 is a Monday, so the next due
    // day is the 21st.
    m.WeekdayFlags = {0, 1, 0, 0, 0, 0, 0};
    run({{at("2026-12-14 07:59:58"), {}}, {at("2026-12-14 08:00:03"), {{0, Prompt::None}}}});
    EXPECT_EQ(poll.due(0)->text(), QStringLiteral("2026-12-21 08:00"));
}

// Firings come in memory order, and memory 4's AskBefore turns into Prompt::AskBefore.
TEST_F(Poll, TwoMemoriesInTheSameMinuteBothFireThenTheGuardRests)
{
    daily(0, 8, 0);
    daily(4, 8, 0).AskBefore = 1;
    // The copy has memory 0's schedule, so only MemoryOn keeps it from firing.
    timers.memories[2] = timers.memories[0];
    timers.memories[2].MemoryOn = 0;  // off: never fires
    run({
        {at("2026-12-14 07:59:58"), {}},
        {at("2026-12-14 08:00:01"), {{0, Prompt::None}, {4, Prompt::AskBefore}}},
        {at("2026-12-14 08:00:59"), {}},
    });
}

// After 08:00 fires, the due time is the 15th at 08:00, so passing through 08:00 on the 14th a
// second time fires nothing.
TEST_F(Poll, SettingTheClockBackNeverFiresADueTimeTwice)
{
    daily(0, 8, 0);
    run({
        {at("2026-12-14 07:59:58"), {}},
        {at("2026-12-14 08:00:02"), {{0, Prompt::None}}},
        {at("2026-12-14 08:05:00"), {}},
        {at("2026-12-14 07:55:00"), {}},  // clock set back
        {at("2026-12-14 07:59:57"), {}},
        {at("2026-12-14 08:00:03"), {}},  // the same due time again: not fired
        {at("2026-12-15 07:59:58"), {}},
        {at("2026-12-15 08:00:02"), {{0, Prompt::None}}},
    });
}

// No poll falls in the 08:00 minute. The plain memory 0 is dropped, while memory 1 with
// AskIfPassed fires late with Prompt::Passed.
TEST_F(Poll, AJumpForwardIsCaughtUpOnlyWithAskIfPassed)
{
    daily(0, 8, 0);
    TimerMemory& asks = daily(1, 8, 0);
    asks.AskIfPassed = 1;
    run({
        {at("2026-12-14 07:59:58"), {}},
        {at("2026-12-14 09:30:00"), {{1, Prompt::Passed}}},  // after a suspend
        {at("2026-12-14 09:31:00"), {}},
    });
    // The next due date is stored in the memory for the editor.
    EXPECT_EQ(asks.Day, 15);
    EXPECT_EQ(asks.NextMonth, 12);
    EXPECT_EQ(asks.NextYear, 2026);
    EXPECT_EQ(asks.Hour, 8);
    EXPECT_EQ(asks.Minute, 0);
}

TEST_F(Poll, AskIfPassedWritesTheFileEvenWhenOnTime)
{
    daily(0, 8, 0).AskIfPassed = 1;
    // The first poll only fills the table, so it writes nothing.
    EXPECT_FALSE(poll.poll(at("2026-12-14 07:59:58"), timers, false).memoriesChanged);
    // Firing on time keeps Prompt::None, yet AskIfPassed still stores the next due day (the 15th)
    // and reports memoriesChanged.
    const TimerPollResult r = poll.poll(at("2026-12-14 08:00:05"), timers, false);
    ASSERT_EQ(r.firings.size(), 1u);
    EXPECT_EQ(r.firings[0].prompt, Prompt::None);
    EXPECT_TRUE(r.memoriesChanged);
    EXPECT_EQ(timers.memories[0].Day, 15);
}

// A once memory for 1 March 08:00 polled in December: its date has passed.
TEST_F(Poll, APassedOnceMemoryAsksAndSwitchesOff)
{
    TimerMemory& once = timers.memories[3];
    once.MemoryOn = 1;
    once.Kind = TimerKind::Once;
    once.Day = 1;
    once.Month = 3;
    once.Hour = 8;
    EXPECT_FALSE(poll.poll(at("2026-12-13 10:00:00"), timers, false).memoriesChanged);
    const TimerPollResult r = poll.poll(at("2026-12-13 10:00:06"), timers, false);
    ASSERT_EQ(r.firings.size(), 1u);
    // The second poll fires it with Prompt::Passed and carries the passed due time 2026-03-01
    // 08:00, although AskIfPassed is not set.
    EXPECT_EQ(r.firings[0], (TimerFiring{3, Prompt::Passed, false, DueTime{QDate(2026, 3, 1), 8, 0}}));
    EXPECT_TRUE(r.memoriesChanged);
    EXPECT_EQ(once.MemoryOn, 0);
    // Once switched off, the memory fires nothing more.
    run({{at("2026-12-13 10:01:00"), {}}});
}

TEST_F(Poll, QuickMessages)
{
    TimerMemory& onTime = daily(0, 8, 0);
    onTime.QuickMessage = 1;
    TimerMemory& passed = daily(1, 7, 0);
    passed.QuickMessage = 1;
    passed.AskIfPassed = 1;
    TimerMemory& asks = daily(2, 8, 0);
    asks.QuickMessage = 1;
    asks.AskBefore = 1;
    // The poll at 06:59 only fills the table with today's 07:00 and 08:00; its result is not
    // needed.
    poll.poll(at("2026-12-14 06:59:00"), timers, false);
    // 07:00 passed with no poll in its minute, so memory 1 is caught up; with QuickMessage set,
    // its prompt is PassedMessage instead of Passed.
    const TimerPollResult r = poll.poll(at("2026-12-14 08:00:00"), timers, false);
    ASSERT_EQ(r.firings.size(), 3u);
    EXPECT_EQ(r.firings[0].prompt, Prompt::None);
    EXPECT_EQ(r.firings[1].prompt, Prompt::PassedMessage);
    EXPECT_EQ(r.firings[2].prompt, Prompt::AskBefore);
    for (const TimerFiring& f : r.firings)
        EXPECT_TRUE(f.quickMessage);
}

// At 08:00:02 the poll is blocked and fires nothing. At 08:01:02 only memory 1, with AskIfPassed,
// catches up, and memory 0 is not fired late.
TEST_F(Poll, BlockedPollsChangeNothing)
{
    daily(0, 8, 0);
    daily(1, 8, 0).AskIfPassed = 1;
    run({
        {at("2026-12-14 07:59:58"), {}},
        {at("2026-12-14 08:00:02"), {}, true},  // the button editor is open
        {at("2026-12-14 08:01:02"), {{1, Prompt::Passed}}},
    });
}

// Firing at 08:59 rests the poll for the rest of that minute only: 08:59:55 fires nothing, but
// 09:00:01 still fires memory 1.
TEST_F(Poll, TheGuardEndsWithTheHour)
{
    daily(0, 8, 59);
    daily(1, 9, 0);
    run({
        {at("2026-12-14 08:58:58"), {}},
        {at("2026-12-14 08:59:01"), {{0, Prompt::None}}},
        {at("2026-12-14 08:59:55"), {}},
        {at("2026-12-14 09:00:01"), {{1, Prompt::None}}},
    });
}

TEST_F(Poll, DaylightSavingDays)
{
    // 02:30 falls in the hour skipped on 29 March.
    daily(0, 2, 30);
    TimerMemory& hourly = timers.memories[1];
    hourly.MemoryOn = 1;
    hourly.Kind = TimerKind::Hourly;
    hourly.Minute = 30;
    // Spring: 02:00 becomes 03:00; both fall due at 03:30.
    run({
        {at("2026-03-29 01:59:58"), {}},
        {at("2026-03-29 03:00:00"), {}},
        {at("2026-03-29 03:30:02"), {{0, Prompt::None}, {1, Prompt::None}}},
    });
    // Autumn: 02:30 comes twice; each memory fires at it once.
    QDateTime firstHalfPast = at("2026-10-25 02:30:01");
    // at() may choose either of the two 02:30s on 25 October; an offset of 3600 seconds means it
    // chose the second one, so step back an hour to the first.
    if (firstHalfPast.offsetFromUtc() == 3600)
        firstHalfPast = firstHalfPast.addSecs(-3600);
    const QDateTime secondHalfPast = firstHalfPast.addSecs(3600);
    // The first 02:30 is at UTC+2 and the second at UTC+1, with the same wall time.
    ASSERT_EQ(firstHalfPast.offsetFromUtc(), 7200);
    ASSERT_EQ(secondHalfPast.offsetFromUtc(), 3600);
    ASSERT_EQ(secondHalfPast.time(), firstHalfPast.time());
    // Both memories fire at the first 02:30 and neither fires at the second. Only the hourly
    // memory fires an hour later, at 03:30 wall time.
    run({
        {firstHalfPast.addSecs(-4), {}},
        {firstHalfPast, {{0, Prompt::None}, {1, Prompt::None}}},
        {firstHalfPast.addSecs(60), {}},
        {secondHalfPast.addSecs(-60), {}},
        {secondHalfPast, {}},
        {secondHalfPast.addSecs(3600), {{1, Prompt::None}}},
    });
}

TEST_F(Poll, AOnceMemoryKeepsTheYearItStores)
{
    TimerMemory& once = timers.memories[0];
    once.MemoryOn = 1;
    once.Kind = TimerKind::Once;
    once.Day = 1;
    once.Month = 3;
    once.Hour = 8;
    once.NextMonth = 3;
    once.NextYear = 2027;  // the editor moved the passed date into next year
    // The stored year 2027 keeps 1 March 2027 as the due time, so the December polls see nothing
    // passed, unlike APassedOnceMemoryAsksAndSwitchesOff. The memory fires in 2027 and then
    // switches off.
    run({{at("2026-12-13 10:00:00"), {}}, {at("2026-12-13 10:00:06"), {}}, {at("2026-12-13 10:00:12"), {}},
         {at("2027-03-01 07:59:58"), {}}, {at("2027-03-01 08:00:04"), {{0, Prompt::None}}}});
    EXPECT_EQ(once.MemoryOn, 0);
}

TEST_F(Poll, RestartOnlyFillsTheTableAgain)
{
    daily(0, 8, 0);
    run({{at("2026-12-14 07:59:00"), {}}});
    // After restart the next poll only refills the table, so 08:00:00 fires nothing although it is
    // due.
    poll.restart();
    run({{at("2026-12-14 08:00:00"), {}}});
}

TEST_F(Poll, TimerEventsOffStopsThePoll)
{
    daily(0, 8, 0);
    timers.TimerEventsOn = false;
    // With TimerEventsOn false, the poll asks for the timer to stop and leaves the due table
    // empty.
    EXPECT_TRUE(poll.poll(at("2026-12-14 07:59:58"), timers, false).stopTimer);
    EXPECT_FALSE(poll.dueTableFilled());
}

TEST_F(Poll, MemoriesThatCanNeverBeDueDoNotFire)
{
    // Hour 24 is never due, so even AskIfPassed does not fire it late.
    TimerMemory& bad = daily(0, 24, 0);
    bad.AskIfPassed = 1;
    TimerMemory& weekly = daily(1, 8, 0);
    weekly.Kind = TimerKind::Weekly;
    TimerMemory& noDays = daily(2, 8, 0);
    // Clears all seven weekday flags.
    noDays.WeekdayFlags = {};
    run({{at("2026-12-14 07:59:58"), {}}, {at("2026-12-14 08:00:00"), {}}, {at("2026-12-15 08:00:00"), {}}});
    // A memory that can never be due gets no entry in the due table.
    EXPECT_FALSE(poll.due(0).has_value());
}
