// The GUI program's timer wiring on the simulated desktop: Timer.dat is read at start,
// each tick polls on the desktop's wall clock, and fired memories ask, show quick
// messages or run their buttons, through the queue the other events use, into the
// window that has the focus.
#include "app/TimerWiring.h"

#include "engine/PanelControl.h"
#include "support/SimRun.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QDateTime at(const char* text) { return QDateTime::fromString(QString::fromLatin1(text), QStringLiteral("yyyy-MM-dd HH:mm:ss")); }

events::TimerMemory daily(int hour, int minute)
{
    events::TimerMemory m;
    m.ProfileName = QStringLiteral("work");
    m.ButtonCaption = QStringLiteral("GREET");
    m.MemoryOn = 1;
    m.Kind = events::TimerKind::Daily;
    m.Hour = static_cast<int16_t>(hour);
    m.Minute = static_cast<int16_t>(minute);
    return m;
}

struct TimerRun : SimRun {
    TimerRun()
    {
        session.home = home.path();
        QDir(home.path()).mkpath(QStringLiteral("Profiles"));
        auto& work = session.store.profiles[2];
        work.Name = QStringLiteral("Work");
        work.Buttons[7].Caption = QStringLiteral("Greet");
        work.Buttons[7].LeftMacro = QStringLiteral("hello");
        timers.TimerEventsOn = true;
        desktop.setWallClock(at("2024-03-04 07:59:30"));  // a Monday
    }
    // Writes the memories to Timer.dat and starts the wiring, as the program does.
    app::TimerWiring& start()
    {
        core::FileError error;
        EXPECT_TRUE(events::writeTimerEvents(path(), timers, &error)) << error.description.toStdString();
        wiring.emplace(session, engine, desktop, runs);
        return *wiring;
    }
    QString path() const { return events::timerEventsPath(session.home); }
    // The timer's ticks, one poll interval apart on the virtual clock.
    void ticks(int count)
    {
        for (int i = 0; i < count; ++i) {
            desktop.advance(events::kTimerPollInterval);
            wiring->tick();
            QCoreApplication::processEvents();  // the queued runs
        }
    }
    qsizetype boxes(const QString& kind) const
    {
        qsizetype n = 0;
        for (const auto& s : ui.shown())
            n += s.kind == kind;
        return n;
    }

    int argc = 1;
    char name[8] = "test";
    char* argv[1] = {name};
    QCoreApplication qtApp{argc, argv};  // the wiring's QTimer needs an event dispatcher
    QTemporaryDir home;
    events::TimerEvents timers;
    app::EventRuns runs{engine, desktop};
    std::optional<app::TimerWiring> wiring;
};

TEST(TimerWiring, ReadsTimerDatAtStartAndPollsAtTheInterval)
{
    TimerRun f;
    f.timers.memories[3] = daily(8, 0);
    app::TimerWiring& w = f.start();
    EXPECT_TRUE(w.polling());
    EXPECT_EQ(w.memories(), f.timers);
}

TEST(TimerWiring, StopsPollingWhenTimerEventsAreOff)
{
    TimerRun f;
    f.timers.TimerEventsOn = false;
    f.timers.memories[0] = daily(8, 0);
    f.start();
    f.ticks(1);
    EXPECT_FALSE(f.wiring->polling());
    f.ticks(20);
    EXPECT_EQ(f.editor.text(), QString());
}

TEST(TimerWiring, NoFileMeansTimerEventsOff)
{
    TimerRun f;
    f.wiring.emplace(f.session, f.engine, f.desktop, f.runs);
    EXPECT_FALSE(f.wiring->memories().TimerEventsOn);
    f.ticks(1);
    EXPECT_FALSE(f.wiring->polling());
}

TEST(TimerWiring, MemoryDueAtTheNextMinuteRunsItsButtonOnce)
{
    TimerRun f;
    f.timers.memories[0] = daily(8, 0);
    f.start();
    f.ticks(4);  // 07:59:54: the first tick only filled the due table
    EXPECT_EQ(f.editor.text(), QString());
    f.ticks(30);  // three minutes on, every tick of 08:00 included
    EXPECT_EQ(f.editor.text(), QStringLiteral("hello"));
    EXPECT_TRUE(f.ui.shown().isEmpty());
    EXPECT_TRUE(f.wiring->polling());
}

TEST(TimerWiring, AskBeforeRunsOnlyOnYes)
{
    for (const bool yes : {true, false}) {
        TimerRun f;
        f.timers.memories[2] = daily(8, 0);
        f.timers.memories[2].AskBefore = 1;
        f.ui.setAnswers({yes ? QStringLiteral("yes") : QStringLiteral("no")});
        f.start();
        f.ticks(30);
        ASSERT_EQ(f.boxes(QStringLiteral("question")), 1) << yes;
        const QString question = f.ui.shown().front().text;
        EXPECT_TRUE(question.contains(QStringLiteral("work / GREET"))) << question.toStdString();
        EXPECT_EQ(f.editor.text(), yes ? QStringLiteral("hello") : QString());
    }
}

TEST(TimerWiring, QuickMessageIsShownAndNothingRuns)
{
    TimerRun f;
    f.timers.memories[1] = daily(8, 0);
    f.timers.memories[1].QuickMessage = 1;
    f.timers.memories[1].MessageText = QStringLiteral("Stand up");
    f.start();
    f.ticks(30);
    ASSERT_EQ(f.ui.shown().size(), 1);
    EXPECT_EQ(f.ui.shown().front().kind, QStringLiteral("message"));
    EXPECT_TRUE(f.ui.shown().front().text.endsWith(QStringLiteral("\r\rStand up")));
    EXPECT_EQ(f.editor.text(), QString());
}

TEST(TimerWiring, BlockedWhileADialogIsOpenThenCatchesUpOnlyWhatAsksIfPassed)
{
    TimerRun f;
    f.timers.memories[0] = daily(8, 0);  // misses its time
    events::TimerMemory monthly = daily(8, 0);
    monthly.Kind = events::TimerKind::Monthly;
    monthly.Day = 4;
    monthly.AskIfPassed = 1;
    monthly.ButtonCaption = QStringLiteral("Greet");
    f.timers.memories[5] = monthly;
    f.ui.setAnswers({QStringLiteral("yes")});
    f.start();
    f.ticks(1);  // fills the due table
    f.engine.state().dialogOpen = true;
    f.ticks(30);
    EXPECT_TRUE(f.ui.shown().isEmpty());
    EXPECT_EQ(f.editor.text(), QString());
    f.engine.state().dialogOpen = false;
    f.ticks(1);
    ASSERT_EQ(f.ui.shown().size(), 1);
    EXPECT_EQ(f.ui.shown().front().kind, QStringLiteral("question"));
    EXPECT_EQ(f.editor.text(), QStringLiteral("hello"));
    // The caught-up memory moved to its next due date, in memory and in the file.
    EXPECT_EQ(f.wiring->memories().memories[5].NextMonth, 4);
    events::TimerEvents stored;
    ASSERT_EQ(events::readTimerEvents(f.path(), stored), events::TimerFileRead::Read);
    EXPECT_EQ(stored, f.wiring->memories());
    f.ticks(30);
    EXPECT_EQ(f.editor.text(), QStringLiteral("hello"));
}

TEST(TimerWiring, BlockedWhileTheButtonEditorIsOpen)
{
    TimerRun f;
    f.timers.memories[0] = daily(8, 0);
    bool editorOpen = true;
    f.engine.control().editorOpen = [&editorOpen] { return editorOpen; };
    f.start();
    f.ticks(30);
    EXPECT_EQ(f.editor.text(), QString());
    editorOpen = false;
    f.desktop.setWallClock(at("2024-03-05 07:59:50"));
    f.ticks(3);
    EXPECT_EQ(f.editor.text(), QStringLiteral("hello"));
}

TEST(TimerWiring, WriteFailureShowsTheErrorBoxAndKeepsRunning)
{
    TimerRun f;
    events::TimerMemory once = daily(8, 0);
    once.Kind = events::TimerKind::Once;
    once.Day = 4;
    once.Month = 3;
    f.timers.memories[0] = once;
    f.timers.memories[1] = daily(8, 1);
    f.start();
    f.ticks(1);
    // The file's folder becomes a file: Timer.dat can no longer be written.
    const QString profiles = QFileInfo(f.path()).absolutePath();
    ASSERT_TRUE(QDir(profiles).removeRecursively());
    QFile blocker(profiles);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    f.ticks(13);  // 08:00:54
    ASSERT_EQ(f.boxes(QStringLiteral("message")), 1);
    EXPECT_EQ(f.ui.shown().front().title, QString::fromLatin1(core::kErrorBoxTitle));
    EXPECT_TRUE(f.ui.shown().front().text.contains(f.path())) << f.ui.shown().front().text.toStdString();
    EXPECT_EQ(f.editor.text(), QStringLiteral("hello"));
    EXPECT_EQ(f.wiring->memories().memories[0].MemoryOn, 0);  // kept in memory
    EXPECT_TRUE(f.wiring->polling());
    f.ticks(15);  // the next memory still runs
    EXPECT_EQ(f.editor.text(), QStringLiteral("hellohello"));
}

}  // namespace

// A timer that falls due while another run goes (an event's, or a click's) runs its
// button after it, and an event that fires during a timer's run waits for it: nothing
// is dropped, nothing runs inside another run.
TEST(TimerWiring, TimerAndEventRunsGoOneAfterTheOther)
{
    enum class Other { EventFirst, TimerFirst, ClickFirst };
    for (const Other order : {Other::EventFirst, Other::TimerFirst, Other::ClickFirst}) {
        SCOPED_TRACE(static_cast<int>(order));
        TimerRun f;
        f.session.store.profiles[2].Buttons[8].Caption = QStringLiteral("Sign");
        f.session.store.profiles[2].Buttons[8].LeftMacro = QStringLiteral("bye");
        f.timers.memories[0] = daily(8, 0);
        f.start();
        f.ticks(4);  // 07:59:54, the due table filled
        bool inside = false;
        // While the first run waits for events, the other one comes up.
        f.ui.onProcessEvents = [&] {
            if (std::exchange(inside, true))
                return;
            if (order == Other::TimerFirst) {
                f.runs.queue(app::EventRuns::Source::Keys, 0, QStringLiteral("Work"), QStringLiteral("Sign"));
            } else {
                f.desktop.advance(events::kTimerPollInterval);  // 08:00:00
                f.wiring->tick();
            }
            QCoreApplication::processEvents();
        };
        if (order == Other::TimerFirst) {
            f.ticks(1);
        } else if (order == Other::EventFirst) {
            f.runs.queue(app::EventRuns::Source::Keys, 0, QStringLiteral("Work"), QStringLiteral("Sign"));
            QCoreApplication::processEvents();
        } else {
            f.engine.run(QStringLiteral("bye"), f.window);
        }
        // The queue looks again shortly after a run it did not start.
        const QDeadlineTimer deadline(5000);
        while (f.editor.text().size() < 8 && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        EXPECT_EQ(f.editor.text().toStdString(), order == Other::TimerFirst ? "hellobye" : "byehello");
        EXPECT_TRUE(f.ui.shown().isEmpty());
    }
}
