// The timer editor: loading memories into the controls, the fields each kind uses, the
// arrows, the clears, leaving a memory, and what OK and Cancel leave.
#include "TimerEditorFixture.h"
#include "core/FileError.h"
#include "support/ModalDialogs.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

// Opening sets the engine's dialogOpen and panelMenuBlock flags and DayNameStyle 1, shows memory
// index 0 as number "1", and leaves OK off until something changes. Destroying the window below
// clears both flags, so they follow the window's lifetime.
TEST(TimerEditor, OpeningSetsTheFlagsShowsMemoryOneAndKeepsOkOff)
{
    EditorFixture f;
    f.open();
    EXPECT_TRUE(f.engine.state().dialogOpen);
    EXPECT_TRUE(f.engine.state().panelMenuBlock);
    EXPECT_EQ(f.memories.DayNameStyle, 1);
    EXPECT_EQ(f.window->memory(), 0);
    EXPECT_EQ(f.window->memoryNumber()->text(), QStringLiteral("1"));
    EXPECT_FALSE(f.window->okButton()->isEnabled());
    EXPECT_TRUE(f.window->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(f.window->windowTitle(), QStringLiteral("Timer"));
    EXPECT_EQ(f.window->profileList()->count(), 10);
    EXPECT_EQ(f.window->ruleBox()->count(), 38);
    // The weekday boxes run Sunday first; WeekdayFlags use the same index, as the load test
    // compares flag d with box d.
    const QString days[] = {"Su", "Mo", "Tu", "We", "Th", "Fr", "Sa"};
    for (int d = 0; d < 7; ++d)
        EXPECT_EQ(f.window->weekdayBox(d)->text(), days[d]);
    // Destroys the window; both engine flags must drop with it.
    f.window.reset();
    EXPECT_FALSE(f.engine.state().dialogOpen);
    EXPECT_FALSE(f.engine.state().panelMenuBlock);
}

// A memory stores its profile and button by name. Profile "Gone" is not found, so row 0 and its
// first button are shown; caption "Gone" in profile "Main" falls back the same way; an empty
// caption in "Mail" picks that profile's first button, "Reply". The fixture names a button of
// profile 0 "Zeta", and the case-insensitive sort puts it after "Copy".
TEST(TimerEditor, LoadsAMemoryByNamesWithTheFirstEntryForAnythingMissing)
{
    struct Case {
        const char* profile;
        const char* caption;
        int profileRow;
        QString button;
        QStringList buttons;
    };
    const Case cases[] = {
        {"Mail", "Send", 1, "Send", {"Reply", "Send"}},
        {"Gone", "Send", 0, "alpha", {"alpha", "Copy", "Zeta"}},  // sorted without case
        {"Main", "Gone", 0, "alpha", {"alpha", "Copy", "Zeta"}},
        {"Mail", "", 1, "Reply", {"Reply", "Send"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.profile + std::string("/") + c.caption);
        EditorFixture f;
        TimerMemory m = onceAt(5, 7, 9, 35);
        m.ProfileName = QString::fromLatin1(c.profile);
        m.ButtonCaption = QString::fromLatin1(c.caption);
        m.MonthRule = QStringLiteral("2nd. Tu");
        m.MemoryOn = 1;
        m.AskIfPassed = 1;
        // Mo, We and Sa on, so the loop below checks boxes in both states.
        m.WeekdayFlags = {0, 1, 0, 1, 0, 0, 1};
        m.MessageText = QStringLiteral("Tea");
        f.memory() = m;
        f.open();
        EXPECT_EQ(f.window->profileList()->currentRow(), c.profileRow);
        ASSERT_TRUE(f.window->buttonList()->currentItem());
        EXPECT_EQ(f.window->buttonList()->currentItem()->text(), c.button);
        QStringList listed;
        for (int row = 0; row < f.window->buttonList()->count(); ++row)
            listed.append(f.window->buttonList()->item(row)->text());
        EXPECT_EQ(listed, c.buttons);
        EXPECT_EQ(f.window->ruleBox()->currentText(), QStringLiteral("2nd. Tu"));
        EXPECT_TRUE(f.window->memoryOnBox()->isChecked());
        // AskBefore was left at its default, unlike AskIfPassed.
        EXPECT_FALSE(f.window->askBeforeBox()->isChecked());
        EXPECT_TRUE(f.window->askIfPassedBox()->isChecked());
        EXPECT_TRUE(f.window->intervalButton(TimerKind::Once)->isChecked());
        EXPECT_EQ(f.field(Field::Day), QStringLiteral("05"));
        EXPECT_EQ(f.field(Field::Month), QStringLiteral("07"));
        EXPECT_EQ(f.field(Field::Hour), QStringLiteral("9"));
        EXPECT_EQ(f.field(Field::Minute), QStringLiteral("35"));
        for (int d = 0; d < 7; ++d)
            EXPECT_EQ(f.window->weekdayBox(d)->isChecked(), m.WeekdayFlags[d] != 0) << d;
        // The message text is loaded into its box even while QuickMessage is off.
        EXPECT_FALSE(f.window->quickMessageBox()->isChecked());
        EXPECT_EQ(f.window->messageBox()->text(), QStringLiteral("Tea"));
        // Loading is no change: the memory keeps its names until the user acts.
        EXPECT_FALSE(f.window->okButton()->isEnabled());
        // The whole memory still compares equal: the fallbacks change only what is shown, never
        // ProfileName or ButtonCaption.
        EXPECT_EQ(f.memory(), m);
    }
}

// Which controls each kind enables; Hourly uses only the minute field and Weekly none at all.
TEST(TimerEditor, EachKindEnablesItsFields)
{
    struct Case {
        int kind;
        bool askBefore, askIfPassed, day, month, hour, minute, weekdays, rule;
    };
    const Case cases[] = {
        {TimerKind::Hourly, false, false, false, false, false, true, false, false},
        {TimerKind::Daily, true, false, false, false, true, true, true, false},
        {TimerKind::Monthly, true, true, true, false, true, true, false, false},
        {TimerKind::Once, true, true, true, true, true, true, false, false},
        {TimerKind::ByMonthRule, true, true, false, false, true, true, false, true},
        {TimerKind::Weekly, false, false, false, false, false, false, false, false},
    };
    // The background a disabled field box gets; a field in use must not have it.
    const QColor inactive(0xBF, 0xCD, 0xDB);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        EditorFixture f;
        // Only the kind is set; every other field keeps its default.
        f.memory().Kind = static_cast<int16_t>(c.kind);
        f.open();
        EXPECT_EQ(f.window->askBeforeBox()->isEnabled(), c.askBefore);
        EXPECT_EQ(f.window->askIfPassedBox()->isEnabled(), c.askIfPassed);
        const bool used[] = {c.day, c.month, c.hour, c.minute};
        // Because i is cast to Field, used[] must follow the enum's order: day, month, hour,
        // minute.
        for (int i = 0; i < frmTimer2::FieldCount; ++i) {
            const auto field = static_cast<Field>(i);
            SCOPED_TRACE(i);
            EXPECT_EQ(f.window->fieldBox(field)->isEnabled(), used[i]);
            EXPECT_EQ(f.window->fieldBox(field)->palette().color(QPalette::Base) == inactive, !used[i]);
            // The minute arrows always work; the others follow their field.
            const bool arrows = used[i] || field == Field::Minute;
            EXPECT_EQ(f.window->fieldUpButton(field)->isEnabled(), arrows);
            EXPECT_EQ(f.window->fieldDownButton(field)->isEnabled(), arrows);
        }
        for (int d = 0; d < 7; ++d)
            EXPECT_EQ(f.window->weekdayBox(d)->isEnabled(), c.weekdays);
        EXPECT_EQ(f.window->ruleBox()->isEnabled(), c.rule);
        // The lists stay on for every kind, while the message box stays off as long as
        // QuickMessage is off.
        EXPECT_TRUE(f.window->profileList()->isEnabled());
        EXPECT_FALSE(f.window->messageBox()->isEnabled());
    }
}

// Weekly has no interval button, so none of the offered choices is checked, no due date is
// computed and the date and time lines stay blank.
TEST(TimerEditor, AWeeklyMemoryShowsNoChoiceAndNoDueDate)
{
    EditorFixture f;
    f.memory().Kind = TimerKind::Weekly;
    f.memory().MemoryOn = 1;
    f.open();
    for (int kind : {0, 1, 3, 4, 5})
        EXPECT_FALSE(f.window->intervalButton(kind)->isChecked()) << kind;
    EXPECT_EQ(f.window->intervalButton(TimerKind::Weekly), nullptr);
    EXPECT_FALSE(f.window->shownDue());
    EXPECT_TRUE(f.window->dateLine()->text().isEmpty());
    EXPECT_TRUE(f.window->timeLine()->text().isEmpty());
    // A change elsewhere keeps the kind the window does not offer.
    f.press(Field::Minute, +1);
    // The minute arrow still steps Minute by 5 and writes it, without touching Kind.
    EXPECT_EQ(f.memory().Kind, TimerKind::Weekly);
    EXPECT_EQ(f.memory().Minute, 5);
}

// Ticking quick message disables both lists, enables the message box and forces AskBefore off and
// disabled. The memory box ends up checked, and typing writes the text straight into the memory
// and enables OK.
TEST(TimerEditor, QuickMessageDisablesTheListsAndSwitchesAskBeforeOff)
{
    EditorFixture f;
    f.memory() = onceAt(20, 4, 12, 0);
    f.memory().AskBefore = 1;
    f.open();
    EXPECT_TRUE(f.window->askBeforeBox()->isChecked());
    f.click(f.window->quickMessageBox());
    EXPECT_FALSE(f.window->profileList()->isEnabled());
    EXPECT_FALSE(f.window->buttonList()->isEnabled());
    EXPECT_TRUE(f.window->messageBox()->isEnabled());
    EXPECT_FALSE(f.window->askBeforeBox()->isChecked());
    EXPECT_FALSE(f.window->askBeforeBox()->isEnabled());
    EXPECT_TRUE(f.window->memoryOnBox()->isChecked());
    // The alternative allows a run where the window is not active, since keyboard focus only goes
    // to a widget of the active window.
    EXPECT_TRUE(f.window->messageBox()->hasFocus() || !f.window->isActiveWindow());
    QTest::keyClicks(f.window->messageBox(), QStringLiteral("Stretch"));
    EXPECT_EQ(f.memory().QuickMessage, 1);
    EXPECT_EQ(f.memory().MemoryOn, 1);
    EXPECT_EQ(f.memory().AskBefore, 0);
    EXPECT_EQ(f.memory().MessageText, QStringLiteral("Stretch"));
    EXPECT_TRUE(f.window->okButton()->isEnabled());

    // A second click undoes it: the lists and the ask box are enabled again, the message box goes
    // off and QuickMessage is 0.
    f.click(f.window->quickMessageBox());
    EXPECT_TRUE(f.window->profileList()->isEnabled());
    EXPECT_TRUE(f.window->askBeforeBox()->isEnabled());
    EXPECT_FALSE(f.window->messageBox()->isEnabled());
    EXPECT_EQ(f.memory().QuickMessage, 0);
}

// Day wraps within 1..31 (1..28 for Monthly), month within 1..12, hour within 0..23, and minute in
// steps of 5 within 0..55. A date that cannot exist is stepped past: from 31 March the month arrow
// skips April and lands on May, keeping day 31; from 1 February the day arrow goes down past 31,
// 30 and 29, none of which exist in 2026, to 28.
TEST(TimerEditor, ArrowsWrapAndSkipImpossibleDates)
{
    struct Case {
        const char* what;
        int kind;
        int day, month, hour, minute;
        Field field;
        int direction;
        int expected;
        int expectedDay;  // the day afterwards (it may be skipped along)
    };
    const Case cases[] = {
        {"day up wraps", TimerKind::Once, 31, 1, 0, 0, Field::Day, +1, 1, 1},
        {"day down wraps", TimerKind::Once, 1, 1, 0, 0, Field::Day, -1, 31, 31},
        {"monthly day stops at 28", TimerKind::Monthly, 28, 1, 0, 0, Field::Day, +1, 1, 1},
        {"monthly day wraps to 28", TimerKind::Monthly, 1, 1, 0, 0, Field::Day, -1, 28, 28},
        {"month up wraps", TimerKind::Once, 1, 12, 0, 0, Field::Month, +1, 1, 1},
        {"month down wraps", TimerKind::Once, 1, 1, 0, 0, Field::Month, -1, 12, 1},
        {"hour up wraps", TimerKind::Once, 1, 1, 23, 0, Field::Hour, +1, 0, 1},
        {"hour down wraps", TimerKind::Once, 1, 1, 0, 0, Field::Hour, -1, 23, 1},
        {"minute steps by 5", TimerKind::Hourly, 1, 1, 0, 20, Field::Minute, +1, 25, 1},
        {"minute 55 + 5", TimerKind::Hourly, 1, 1, 0, 55, Field::Minute, +1, 0, 1},
        {"minute 0 - 5", TimerKind::Hourly, 1, 1, 0, 0, Field::Minute, -1, 55, 1},
        {"31 April skipped by the day", TimerKind::Once, 30, 4, 0, 0, Field::Day, +1, 1, 1},
        {"31 April skipped by the month", TimerKind::Once, 31, 3, 0, 0, Field::Month, +1, 5, 31},
        {"February 31 to 29 skipped downwards", TimerKind::Once, 1, 2, 0, 0, Field::Day, -1, 28, 28},
        {"29 February of 2026 skipped", TimerKind::Once, 28, 2, 0, 0, Field::Day, +1, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EditorFixture f;
        TimerMemory m = onceAt(c.day, c.month, c.hour, c.minute);
        m.Kind = static_cast<int16_t>(c.kind);
        f.memory() = m;
        f.open();
        // One click on the field's up or down arrow.
        f.press(c.field, c.direction);
        EXPECT_EQ(f.window->fieldValue(c.field), c.expected);
        EXPECT_EQ(f.window->fieldValue(Field::Day), c.expectedDay);
        EXPECT_EQ(f.memory().number(6 + c.field), c.expected);
        // The arrow set the memory anew: the due date shown is the one stored.
        ASSERT_TRUE(f.window->shownDue().has_value());
        // The arrow stores a new due date, and the stored year must be the year shown.
        EXPECT_EQ(f.memory().NextYear, f.window->shownDue()->date.year());
        // Any arrow step counts as a change.
        EXPECT_TRUE(f.window->okButton()->isEnabled());
    }
}

// With only Monday and Wednesday on, switching Monday off is allowed silently. Switching Wednesday
// off would leave no day, so the window beeps and switches all seven on instead, both in the boxes
// and in WeekdayFlags.
TEST(TimerEditor, SwitchingOffTheLastWeekdayBeepsAndSwitchesAllOn)
{
    EditorFixture f;
    f.memory().Kind = TimerKind::Daily;
    f.memory().WeekdayFlags = {0, 1, 0, 1, 0, 0, 0};
    f.open();
    f.click(f.window->weekdayBox(1));
    EXPECT_EQ(f.desktop.beeps(), 0);
    EXPECT_EQ(f.memory().WeekdayFlags, (std::array<int16_t, 7>{0, 0, 0, 1, 0, 0, 0}));
    f.click(f.window->weekdayBox(3));
    EXPECT_EQ(f.desktop.beeps(), 1);
    for (int d = 0; d < 7; ++d)
        EXPECT_TRUE(f.window->weekdayBox(d)->isChecked()) << d;
    EXPECT_EQ(f.memory().WeekdayFlags, (std::array<int16_t, 7>{1, 1, 1, 1, 1, 1, 1}));
}

// Clear returns the memory fully to the defaults. Choosing an interval keeps the profile, the
// button, MemoryOn and the quick message with its text, but clears the ask and done flags and sets
// day and month to 1, the time to 0:00, all weekdays on and the first month rule. Once also takes
// the clock: 15 April 10:02 becomes day 15, month 4, 10:00.
TEST(TimerEditor, ClearResetsEverythingAndAnIntervalChoiceOnlyTheTimes)
{
    const auto prepared = [] {
        TimerMemory m = onceAt(9, 11, 17, 45);
        m.ProfileName = QStringLiteral("Mail");
        m.ButtonCaption = QStringLiteral("Send");
        m.MonthRule = QStringLiteral("3rd. Fr");
        m.MemoryOn = 1;
        m.AskBefore = 1;
        m.AskIfPassed = 1;
        m.OffWhenDone = 1;
        m.ClearWhenDone = 1;
        m.WeekdayFlags = {1, 0, 0, 0, 0, 0, 0};
        m.QuickMessage = 1;
        m.MessageText = QStringLiteral("Tea");
        return m;
    };
    struct Case {
        const char* what;
        std::function<void(EditorFixture&)> act;
        TimerMemory expected;
    };
    TimerMemory full;  // the defaults, hourly, first profile and button
    full.ProfileName = QStringLiteral("Main");
    full.ButtonCaption = QStringLiteral("alpha");
    full.MonthRule = QStringLiteral("1st. WDay");
    TimerMemory daily = prepared();
    daily.Kind = TimerKind::Daily;
    daily.AskBefore = daily.AskIfPassed = daily.OffWhenDone = daily.ClearWhenDone = 0;
    daily.Day = daily.Month = 1;
    daily.Hour = daily.Minute = 0;
    daily.WeekdayFlags = {1, 1, 1, 1, 1, 1, 1};
    daily.MonthRule = QStringLiteral("1st. WDay");
    TimerMemory once = daily;  // "Once" also takes the clock: 15 April, 10:02 -> 10:00
    once.Kind = TimerKind::Once;
    once.Day = 15;
    once.Month = 4;
    once.Hour = 10;
    const Case cases[] = {
        {"CL&R", [](EditorFixture& f) { f.click(f.window->clearButton()); }, full},
        {"Daily", [](EditorFixture& f) { f.click(f.window->intervalButton(TimerKind::Daily)); }, daily},
        {"Once", [](EditorFixture& f) { f.click(f.window->intervalButton(TimerKind::Once)); }, once},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EditorFixture f;
        f.memory() = prepared();
        // Monthly, so that both interval clicks are a real change of kind.
        f.memory().Kind = TimerKind::Monthly;
        f.open();
        c.act(f);
        TimerMemory got = f.memory();
        got.NextMonth = got.NextYear = 0;  // the status's business
        // The single fields are compared first so a failure names the field before the whole
        // memory is compared.
        EXPECT_EQ(got.ProfileName, c.expected.ProfileName);
        EXPECT_EQ(got.ButtonCaption, c.expected.ButtonCaption);
        EXPECT_EQ(got.Kind, c.expected.Kind);
        EXPECT_EQ(got.Day, c.expected.Day);
        EXPECT_EQ(got.Month, c.expected.Month);
        EXPECT_EQ(got.Hour, c.expected.Hour);
        EXPECT_EQ(got, c.expected);
    }
}

// Monthly uses day, hour and minute but not month, so Now leaves month 01 alone. At 18:59 it gives
// hour 18 and minute 55, rounded down to a multiple of 5.
TEST(TimerEditor, NowFillsTheFieldsInUseWithTheMinuteRoundedDown)
{
    EditorFixture f;
    f.memory() = onceAt(1, 1, 0, 0);
    f.memory().Kind = TimerKind::Monthly;  // month not in use
    f.desktop.setWallClock(QDateTime(QDate(2026, 4, 15), QTime(18, 59)));
    f.open();
    f.click(f.window->nowButton());
    EXPECT_EQ(f.field(Field::Day), QStringLiteral("15"));
    EXPECT_EQ(f.field(Field::Month), QStringLiteral("01"));
    EXPECT_EQ(f.field(Field::Hour), QStringLiteral("18"));
    EXPECT_EQ(f.field(Field::Minute), QStringLiteral("55"));
    EXPECT_EQ(f.memory().Day, 15);
    EXPECT_EQ(f.memory().Minute, 55);
}

// The memory arrows wrap over the ten memories, 0 down to 9 and 9 up to 0. Leaving an unchanged
// memory asks nothing, even when it is on with the first profile and button. After a change that
// leaves it Waiting, leaving asks: "no" stays on the memory and "yes" moves on.
TEST(TimerEditor, MemoryArrowsWrapAndAHalfSetMemoryAsksBeforeLeaving)
{
    EditorFixture f;
    f.memory(9).ProfileName = QStringLiteral("Mail");
    f.memory(0).MemoryOn = 1;  // hourly, first profile and button
    f.open();
    f.click(f.window->memoryDownButton());  // unchanged: no question
    EXPECT_EQ(f.window->memory(), 9);
    // Memory 9 names "Mail", which loads as row 1.
    EXPECT_EQ(f.window->profileList()->currentRow(), 1);
    f.click(f.window->memoryUpButton());
    EXPECT_EQ(f.window->memory(), 0);
    EXPECT_TRUE(f.shownOf(QStringLiteral("question")).isEmpty());

    f.press(Field::Minute, +1);
    ASSERT_EQ(f.window->state(), State::Waiting);
    // Queues the answer that the next question box returns.
    f.ui.setAnswers({QStringLiteral("no")});
    f.click(f.window->memoryUpButton());
    EXPECT_EQ(f.window->memory(), 0);
    const auto questions = f.shownOf(QStringLiteral("question"));
    ASSERT_EQ(questions.size(), 1);
    EXPECT_EQ(questions[0].title, QStringLiteral("Warning !"));
    EXPECT_EQ(questions[0].text,
              QStringLiteral("The memory is on, but profile and button are still at the first list entries !\r"
                             "Are you sure?"));
    f.ui.setAnswers({QStringLiteral("yes")});
    f.click(f.window->memoryUpButton());
    EXPECT_EQ(f.window->memory(), 1);
    EXPECT_EQ(f.window->memoryNumber()->text(), QStringLiteral("2"));

    // Memory 2 is on too, but another button is chosen: nothing to ask.
    f.memory(1).MemoryOn = 1;
    // Picking row 1 stores "Copy" as memory 2's caption, so it is no longer on the first list
    // entry.
    f.window->buttonList()->setCurrentRow(1);
    EXPECT_EQ(f.memory(1).ButtonCaption, QStringLiteral("Copy"));
    f.click(f.window->memoryUpButton());
    EXPECT_EQ(f.window->memory(), 2);
    // Still two questions: the move away from memory 2 added none.
    EXPECT_EQ(f.shownOf(QStringLiteral("question")).size(), 2);
}

// The rule box is enabled only for the month-rule kind; choosing entry 1 stores its text as
// MonthRule and recomputes the due date from it.
TEST(TimerEditor, AMonthRuleIsChosenFromTheRuleBox)
{
    EditorFixture f;
    f.open();
    EXPECT_FALSE(f.window->ruleBox()->isEnabled());
    f.click(f.window->intervalButton(TimerKind::ByMonthRule));
    ASSERT_TRUE(f.window->ruleBox()->isEnabled());
    f.window->ruleBox()->setCurrentIndex(1);
    EXPECT_EQ(f.memory().Kind, TimerKind::ByMonthRule);
    EXPECT_EQ(f.memory().MonthRule, QStringLiteral("Last WDay"));
    // The last working day of April 2026 is Thursday the 30th; 0:00 is still to come.
    EXPECT_EQ(f.window->dateLine()->text(), QStringLiteral(" 30. Apr 2026"));
    EXPECT_EQ(f.window->weekdayLine()->text(), QStringLiteral("Thursday "));
}

// Picking profile row 1 stores "Mail" with its first button "Reply", and the Off button clears
// TimerEventsOn. OK writes the file, calls the accepted callback once and closes Accepted, and the
// file reads back equal to the memories held in the program.
TEST(TimerEditor, OkWritesTheFileAndTellsTheProgram)
{
    EditorFixture f;
    f.open();
    f.window->profileList()->setCurrentRow(1);
    f.click(f.window->intervalButton(TimerKind::Daily));
    f.click(f.window->offButton());
    ASSERT_TRUE(f.window->okButton()->isEnabled());
    f.click(f.window->okButton());
    EXPECT_EQ(f.window->result(), QDialog::Accepted);
    EXPECT_EQ(f.accepted, 1);
    EXPECT_FALSE(f.memories.TimerEventsOn);
    events::TimerEvents written;
    ASSERT_EQ(events::readTimerEvents(f.host.path, written), events::TimerFileRead::Read);
    EXPECT_EQ(written, f.memories);
    EXPECT_EQ(written.memories[0].ProfileName, QStringLiteral("Mail"));
    EXPECT_EQ(written.memories[0].ButtonCaption, QStringLiteral("Reply"));
    EXPECT_EQ(written.memories[0].Kind, TimerKind::Daily);
}

// A path inside a folder that does not exist makes the write fail. One error box names the path
// and ends in "\r\n", the window stays open, accepted is not called, and the change stays in the
// memory.
TEST(TimerEditor, OkThatCannotWriteShowsTheErrorAndStaysOpen)
{
    EditorFixture f;
    f.host.path = f.home.path() + QStringLiteral("/no such folder/Timer.dat");
    f.open();
    f.press(Field::Minute, +1);
    f.click(f.window->okButton());
    EXPECT_TRUE(f.window->isVisible());
    EXPECT_EQ(f.accepted, 0);
    EXPECT_EQ(f.memory().Minute, 5);
    const auto boxes = f.shownOf(QStringLiteral("message"));
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0].title, QString::fromLatin1(core::kErrorBoxTitle));
    EXPECT_TRUE(boxes[0].text.contains(f.host.path));
    EXPECT_TRUE(boxes[0].text.endsWith(QStringLiteral("\r\n")));
}

// Cancel after a change reloads the memories from the file, here Minute 30. Without a change it
// leaves them as they were, Minute 40, apart from the DayNameStyle 1 that opening sets.
TEST(TimerEditor, CancelReadsTheFileBackOnlyAfterAChange)
{
    for (const bool change : {true, false}) {
        SCOPED_TRACE(change);
        EditorFixture f;
        events::TimerEvents onDisk;
        onDisk.memories[0].ProfileName = QStringLiteral("Main");
        onDisk.memories[0].Minute = 30;
        core::FileError error;
        ASSERT_TRUE(events::writeTimerEvents(f.host.path, onDisk, &error));
        // In memory the program holds something else (the poll moved a date, say).
        f.memories.memories[0].Minute = 40;
        // The snapshot is taken before opening, since opening itself writes DayNameStyle.
        const events::TimerEvents before = f.memories;
        f.open();
        if (change)
            f.press(Field::Minute, +1);
        f.click(f.window->cancelButton());
        EXPECT_EQ(f.window->result(), QDialog::Rejected);
        EXPECT_EQ(f.accepted, 0);
        if (change) {
            EXPECT_EQ(f.memories, onDisk);
        } else {
            events::TimerEvents expected = before;
            expected.DayNameStyle = 1;
            EXPECT_EQ(f.memories, expected);
        }
    }
}

// Help shows the events page from the manual folder under home, so the shipped page is copied
// there first.
TEST(TimerEditor, HelpShowsTheEventsPage)
{
    EditorFixture f;
    QDir(f.home.path()).mkpath(QStringLiteral("manual"));
    ASSERT_TRUE(QFile::copy(kShippedData + QStringLiteral("/manual/events.txt"), f.home.path() + QStringLiteral("/manual/events.txt")));
    f.open();
    f.click(f.window->helpButton());
    // Exactly one viewer is shown, and it holds the page's text.
    ASSERT_EQ(f.shownOf(QStringLiteral("viewer")).size(), 1);
    EXPECT_FALSE(f.shownOf(QStringLiteral("viewer"))[0].text.isEmpty());
}

// whenModal runs its callback once the window is shown modally. Cancel makes openTimerEditor
// return false, while an hour step followed by OK makes it return true, calls accepted and writes
// the file.
TEST(TimerEditor, OpenTimerEditorRunsTheWindowModally)
{
    EditorFixture f;
    testing_support::whenModal<frmTimer2>([](frmTimer2& w) { QTest::mouseClick(w.cancelButton(), Qt::LeftButton); });
    EXPECT_FALSE(events::openTimerEditor(f.session, f.engine, f.host, nullptr));
    testing_support::whenModal<frmTimer2>([](frmTimer2& w) {
        w.stepField(Field::Hour, +1);
        QTest::mouseClick(w.okButton(), Qt::LeftButton);
    });
    EXPECT_TRUE(events::openTimerEditor(f.session, f.engine, f.host, nullptr));
    EXPECT_EQ(f.accepted, 1);
    EXPECT_TRUE(QFile::exists(f.host.path));
}

// A memory with long texts and every choice filled, so each visible control can be checked against
// the window's rectangle and against its own text width.
TEST(TimerEditor, EveryControlFitsInsideTheWindow)
{
    EditorFixture f;
    TimerMemory& m = f.memory();
    m = onceAt(24, 12, 18, 30);
    m.ProfileName = QStringLiteral("Mail");
    m.ButtonCaption = QStringLiteral("Send");
    m.MemoryOn = 1;
    m.AskBefore = 1;
    m.AskIfPassed = 1;
    m.NextMonth = 12;
    m.NextYear = 2026;
    f.open();
    // Lets pending layout and paint events run before the geometry is measured.
    QApplication::processEvents();
    EXPECT_EQ(f.window->dateLine()->text(), QStringLiteral(" 24. Dec 2026"));
    const QRect inside = f.window->rect();
    for (QWidget* child : f.window->findChildren<QWidget*>()) {
        if (!child->isVisible())
            continue;
        // The child's rectangle in window coordinates, so that nested widgets are compared with
        // the window's own rect.
        const QRect r(child->mapTo(f.window.get(), QPoint(0, 0)), child->size());
        EXPECT_TRUE(inside.contains(r)) << child->objectName().toStdString();
        // Texts are not cut off (a push button's style padding may be narrowed).
        int needed = 0;
        // A push button needs only the width of its text without the '&' mnemonic marker, plus 8
        // px; labels, other buttons and group boxes need their full size-hint width.
        if (auto* push = qobject_cast<QPushButton*>(child))
            needed = push->fontMetrics().horizontalAdvance(QString(push->text()).remove(QLatin1Char('&'))) + 8;
        else if (qobject_cast<QLabel*>(child) || qobject_cast<QAbstractButton*>(child) || qobject_cast<QGroupBox*>(child))
            needed = child->sizeHint().width();
        EXPECT_GE(child->width(), needed) << child->metaObject()->className() << " " << child->objectName().toStdString();
    }
    // TIMER_EDITOR_SCREENSHOT=file.png keeps a picture of the window for a look.
    if (const QString shot = qEnvironmentVariable("TIMER_EDITOR_SCREENSHOT"); !shot.isEmpty()) {
        // grab() renders the window to a pixmap, and save picks the image format from the file
        // name.
        EXPECT_TRUE(f.window->grab().save(shot));
    }
}
