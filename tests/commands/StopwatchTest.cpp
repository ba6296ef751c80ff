// The stopwatch: elapsed time on the monotonic clock, totals, the caption display.
#include "DateTestSupport.h"

#include "commands/Stopwatch.h"

#include <gtest/gtest.h>

namespace {

// The text of the last "Stopwatch" box.
QString lastBox(const DateRun& r)
{
    for (auto it = r.ui.shown().crbegin(); it != r.ui.shown().crend(); ++it)
        if (it->title == QLatin1String("Stopwatch"))
            return it->text;
    return QStringLiteral("(no box)");
}

}  // namespace

TEST(Stopwatch, StartStopAndContinue)
{
    DateRun r("2026-02-28 10:00:00");
    // A stop without any start shows zero, and a second stop the same total again.
    r.type(QStringLiteral("{/DAT.STPWTCH.STOP}"));
    EXPECT_EQ(lastBox(r), QStringLiteral("0.000 sec."));
    EXPECT_EQ(r.ui.shown().last().kind, QStringLiteral("message"));

    r.type(QStringLiteral("{/DAT.STPWTCH.START}"));
    r.desktop.advance(1500);
    r.type(QStringLiteral("{/DAT.STPWTCH.STOP}"));
    EXPECT_EQ(lastBox(r), QStringLiteral("1.500 sec."));
    r.desktop.advance(5000);
    r.type(QStringLiteral("{/DAT.STPWTCH.STOP}"));
    EXPECT_EQ(lastBox(r), QStringLiteral("1.500 sec."));

    // Continue keeps the total; continuing a running stopwatch changes nothing.
    r.type(QStringLiteral("{/DAT.STPWTCH.CONT}"));
    r.desktop.advance(250);
    r.type(QStringLiteral("{/DAT.STPWTCH.CONT}"));
    r.desktop.advance(250);
    r.type(QStringLiteral("{/DAT.STPWTCH.STOP}"));
    EXPECT_EQ(lastBox(r), QStringLiteral("2.000 sec."));

    // Start begins at zero again.
    r.type(QStringLiteral("{/DAT.STPWTCH.START}"));
    r.desktop.advance(42);
    r.type(QStringLiteral("{/DAT.STPWTCH.STOP}"));
    EXPECT_EQ(lastBox(r), QStringLiteral("0.042 sec."));
}

TEST(Stopwatch, RunsOverMidnightAndClockChanges)
{
    DateRun r("2026-02-28 23:59:59");
    r.type(QStringLiteral("{/DAT.STPWTCH.START}"));
    r.desktop.advance(3000);
    // The user sets the wall clock back meanwhile: the stopwatch does not care.
    r.desktop.setWallClock(QDateTime(QDate(2026, 2, 28), QTime(8, 0)));
    r.desktop.advance(500);
    r.type(QStringLiteral("{/DAT.STPWTCH.STOP}"));
    EXPECT_EQ(lastBox(r), QStringLiteral("3.500 sec."));
}

TEST(Stopwatch, CaptionWhileRunning)
{
    DateRun r("2026-02-28 10:00:00");
    EXPECT_FALSE(commands::stopwatchCaption(r.engine));
    r.type(QStringLiteral("{/DAT.STPWTCH.START}"));
    r.desktop.advance(2500);
    EXPECT_EQ(commands::stopwatchCaption(r.engine).value_or(QString()), QStringLiteral("    2.500"));
    r.desktop.advance(12'343'178);
    EXPECT_EQ(commands::stopwatchCaption(r.engine).value_or(QString()), QStringLiteral("12345.678"));
    r.desktop.advance(100'000'000);  // 112345.678: the field keeps its last nine characters
    EXPECT_EQ(commands::stopwatchCaption(r.engine).value_or(QString()), QStringLiteral("12345.678"));
    r.type(QStringLiteral("{/DAT.STPWTCH.STOP}"));
    EXPECT_FALSE(commands::stopwatchCaption(r.engine));
}

TEST(Stopwatch, LocaleDecimalPoint)
{
    DateRun r("2026-02-28 10:00:00", "de_DE");
    r.type(QStringLiteral("{/DAT.STPWTCH.START}"));
    r.desktop.advance(1500);
    r.type(QStringLiteral("{/DAT.STPWTCH.STOP}"));
    EXPECT_EQ(lastBox(r), QStringLiteral("1,500 sec."));
}
