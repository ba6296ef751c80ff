// The timer editor's status block: the state line in its colour, the due date shown, and
// the due date a changed memory stores for the poll.
#include "TimerEditorFixture.h"
#include "events/TimerPoll.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>

TEST(TimerEditor, TheStatusShowsTheStateInItsColourAndTheDueTime)
{
    struct Case {
        const char* what;
        bool eventsOn;
        TimerMemory memory;
        State state;
        QString line;
        QColor colour;
        QString weekday, date, time;
    };
    TimerMemory waiting = onceAt(20, 4, 11, 30);
    waiting.MemoryOn = 1;
    TimerMemory memoryOff = waiting;
    memoryOff.MemoryOn = 0;
    TimerMemory passed = onceAt(1, 4, 8, 5);
    passed.MemoryOn = 1;
    TimerMemory dueNow = onceAt(15, 4, 10, 2);  // at now counts as passed
    TimerMemory stored;                         // the poll's stored due date counts
    stored.Kind = TimerKind::Monthly;
    stored.AskIfPassed = 1;
    stored.MemoryOn = 1;
    stored.Day = 20;
    stored.NextMonth = 6;
    stored.NextYear = 2027;
    stored.Hour = 9;
    stored.Minute = 5;
    TimerMemory neverStored = stored;  // no stored year yet: computed
    neverStored.NextMonth = neverStored.NextYear = 0;
    const Case cases[] = {
        {"events off", false, waiting, State::EventsOff, " Events off", kDarkRed, "Monday ", " 20. Apr 2026", " 11:30"},
        {"waiting", true, waiting, State::Waiting, " Active, waiting ...", kGreen, "Monday ", " 20. Apr 2026", " 11:30"},
        {"memory off", true, memoryOff, State::MemoryOff, " Memory 1 off", kDarkRed, "Monday ", " 20. Apr 2026", " 11:30"},
        {"passed", true, passed, State::Passed, " Due time has passed", kDarkRed, "Wednesday ", " 01. Apr 2026", " 8:05"},
        {"due now", true, dueNow, State::Passed, " Due time has passed", kDarkRed, "Wednesday ", " 15. Apr 2026", " 10:02"},
        {"stored", true, stored, State::Waiting, " Active, waiting ...", kGreen, "Sunday ", " 20. Jun 2027", " 9:05"},
        {"never stored", true, neverStored, State::Waiting, " Active, waiting ...", kGreen, "Monday ", " 20. Apr 2026", " 9:05"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EditorFixture f;
        f.memories.TimerEventsOn = c.eventsOn;
        f.memory() = c.memory;
        f.open();
        EXPECT_EQ(f.window->state(), c.state);
        EXPECT_EQ(f.window->stateLine()->text(), c.line);
        EXPECT_EQ(f.window->stateLine()->palette().color(QPalette::WindowText), c.colour);
        EXPECT_EQ(f.window->memoryNumber()->palette().color(QPalette::Window), c.colour);
        EXPECT_EQ(f.window->weekdayLine()->text(), c.weekday);
        EXPECT_EQ(f.window->dateLine()->text(), c.date);
        EXPECT_EQ(f.window->timeLine()->text(), c.time);
        EXPECT_EQ(f.memory(), c.memory);  // showing changes nothing
    }
}

TEST(TimerEditor, AChangedMemoryShowsAndStoresItsComputedDueDate)
{
    EditorFixture f;
    TimerMemory& m = f.memory();
    m.Kind = TimerKind::Monthly;
    m.AskIfPassed = 1;
    m.MemoryOn = 1;
    m.Day = 10;  // the 10th has passed this month: May
    m.NextMonth = 6;
    m.NextYear = 2027;
    m.Hour = 9;
    m.Minute = 0;
    f.open();
    EXPECT_EQ(f.window->dateLine()->text(), QStringLiteral(" 10. Jun 2027"));
    f.press(Field::Minute, +1);
    EXPECT_EQ(f.window->dateLine()->text(), QStringLiteral(" 10. May 2026"));
    EXPECT_EQ(f.window->timeLine()->text(), QStringLiteral(" 9:05"));
    EXPECT_EQ(m.NextMonth, 5);
    EXPECT_EQ(m.NextYear, 2026);
}

TEST(TimerEditor, AnArrowPressMovesAPassedOnceDateIntoNextYear)
{
    EditorFixture f;
    f.memory() = onceAt(1, 4, 8, 0);
    f.memory().MemoryOn = 1;
    f.open();
    EXPECT_EQ(f.window->state(), State::Passed);
    f.press(Field::Minute, +1);
    EXPECT_EQ(f.window->dateLine()->text(), QStringLiteral(" 01. Apr 2027"));
    EXPECT_EQ(f.window->state(), State::Waiting);
    EXPECT_EQ(f.memory().NextYear, 2027);
}

// On 14 December a once-memory set for 20 January falls due next year: the editor shows
// that date, keeps it after OK and a reopening, and the poll waits for it instead of
// seeing this year's passed date.
TEST(TimerEditor, AOnceDateMovedIntoNextYearKeepsItsYearInThePoll)
{
    EditorFixture f;
    f.desktop.setWallClock(QDateTime(QDate(2026, 12, 14), QTime(10, 2)));
    f.open();
    f.window->profileList()->setCurrentRow(1);
    f.click(f.window->intervalButton(TimerKind::Once));  // 14 December 10:00
    f.click(f.window->memoryOnBox());
    for (int i = 0; i < 6; ++i)
        f.press(Field::Day, +1);
    f.press(Field::Month, +1);  // January
    f.press(Field::Hour, -1);
    EXPECT_EQ(f.window->dateLine()->text(), QStringLiteral(" 20. Jan 2027"));
    EXPECT_EQ(f.window->timeLine()->text(), QStringLiteral(" 9:00"));
    EXPECT_EQ(f.window->state(), State::Waiting);
    f.click(f.window->okButton());
    ASSERT_EQ(f.window->result(), QDialog::Accepted);

    events::TimerEvents saved;
    ASSERT_EQ(events::readTimerEvents(f.host.path, saved), events::TimerFileRead::Read);
    EXPECT_EQ(saved.memories[0].NextYear, 2027);
    // What the command line shows.
    EXPECT_EQ(events::dueOnClock(saved.memories[0], f.desktop.currentDateTime())->text().toStdString(), "2027-01-20 09:00");

    // The poll after OK: a first round, then every 6 seconds; nothing fires until the day.
    events::TimerPoll poll;
    QDateTime now = f.desktop.currentDateTime().addSecs(6);
    for (int round = 0; round < 20; ++round, now = now.addSecs(6))
        EXPECT_TRUE(poll.poll(now, saved, false).firings.empty()) << round;
    EXPECT_EQ(saved.memories[0].MemoryOn, 1);
    EXPECT_EQ(poll.due(0)->text().toStdString(), "2027-01-20 09:00");
    const events::TimerPollResult due = poll.poll(QDateTime(QDate(2027, 1, 20), QTime(9, 0, 3)), saved, false);
    ASSERT_EQ(due.firings.size(), 1u);
    EXPECT_EQ(due.firings[0].prompt, events::TimerFiring::Prompt::None);

    // Opened again, the editor shows the kept date, and a change of something else keeps it.
    EditorFixture again;
    again.desktop.setWallClock(QDateTime(QDate(2026, 12, 15), QTime(8, 0)));
    ASSERT_EQ(events::readTimerEvents(f.host.path, again.memories), events::TimerFileRead::Read);
    again.open();
    EXPECT_EQ(again.window->dateLine()->text(), QStringLiteral(" 20. Jan 2027"));
    EXPECT_EQ(again.window->state(), State::Waiting);
    again.click(again.window->askBeforeBox());
    EXPECT_EQ(again.window->dateLine()->text(), QStringLiteral(" 20. Jan 2027"));
    EXPECT_EQ(again.memory().NextYear, 2027);
}
