// tippomatic-cli timers on hand-written Timer.dat files.
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct Result {
    int exitCode = -1;
    QByteArray out, err;
};

// TZ is fixed so the daylight-saving jump on 2027-03-28, used by the daily 02:30 case, is the same
// on every machine.
Result timers(const QStringList& args)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TZ"), QStringLiteral("Europe/Berlin"));
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(CLI_PATH), QStringList{QStringLiteral("timers")} + args);
    process.waitForFinished(60000);
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

// One memory: four texts, then the 21 numbers (on, ask before, ask if passed, 2 unused,
// kind, day, month, hour, minute, weekday, 7 weekday flags from Sunday, quick message,
// next month, next year).
QByteArray memory(int on, int kind, int day, int month, int hour, int minute, const char* rule = "", const char* flags = "1111111",
                  int nextMonth = 0, int nextYear = 0)
{
    // Four text lines: profile "P", caption "B", the rule, and an empty message.
    QByteArray out = QByteArray("P\r\nB\r\n") + rule + "\r\n\r\n";
    // The first 11 numbers; ask before, ask if passed, the two unused ones and the weekday are
    // always 0.
    for (int n : {on, 0, 0, 0, 0, kind, day, month, hour, minute, 0})
        out += ' ' + QByteArray::number(n) + " \r\n";
    // flags must have at least seven characters; only '1' counts as set.
    for (int d = 0; d < 7; ++d)
        out += flags[d] == '1' ? " 1 \r\n" : " 0 \r\n";
    // Quick message 0, then next month and next year: 11 + 7 + 3 = 21 numbers.
    out += " 0 \r\n " + QByteArray::number(nextMonth) + " \r\n " + QByteArray::number(nextYear) + " \r\n";
    return out;
}

class CliTimers : public ::testing::Test {
protected:
    // Only the Profiles folder is made; each test writes its own Timer.dat or none.
    void SetUp() override { ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("Profiles"))); }
    void write(const QByteArray& bytes)
    {
        QFile file(dir.path() + QStringLiteral("/Profiles/Timer.dat"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }
    QTemporaryDir dir;
};

}  // namespace

TEST_F(CliTimers, EveryKindFromAGivenMoment)
{
    // Header, both switches on, then nine memories; memory 10 is not written, and the expected
    // output shows it as off and hourly, which is what an all-zero memory gives.
    write("TP v8.7.3\r\n 1 \r\n 1 \r\n" + memory(1, 1, 1, 1, 8, 0, "", "0100000")  // daily, Mondays
          + memory(1, 3, 31, 1, 8, 0)                                             // monthly on the 31st
          + memory(0, 4, 29, 2, 10, 0)                                            // once, 29 February
          + memory(1, 5, 1, 1, 8, 0, "Last WDay")                                 // month rule
          + memory(1, 0, 1, 1, 0, 0)                                              // hourly
          + memory(1, 2, 1, 1, 8, 0)                                              // weekly: never
          + memory(1, 3, 1, 1, 24, 0)                                             // hour 24: never
          + memory(1, 1, 1, 1, 2, 30)                                             // daily 02:30
          + memory(1, 5, 1, 1, 8, 0, "6th. Mo"));                                 // unknown rule
    // 23:30 on Saturday 27 March 2027: the Monday-only daily timer lands on Monday the 29th, and
    // hourly lands on the next full hour, midnight.
    const Result r = timers({"--home", dir.path(), "--now", "2027-03-27 23:30:00"});
    ASSERT_EQ(r.exitCode, 0) << r.err.constData();
    const QList<QByteArray> lines = r.out.split('\n');
    // The memory lines start at index 2, one per memory, ten in all.
    ASSERT_GE(lines.size(), 12) << r.out.constData();
    EXPECT_EQ(lines[0], "Timer events: on");
    // 29 February 2027 does not exist and shows as 1 March even though that is in the past, and 31
    // March 2027, a Wednesday, is the last weekday.
    const char* expected[] = {
        " 1  on   daily                   2027-03-29 08:00",
        " 2  on   monthly                 2027-03-31 08:00",
        " 3  off  once                    2027-03-01 10:00",
        " 4  on   month rule \"Last WDay\"  2027-03-31 08:00",
        " 5  on   hourly                  2027-03-28 00:00",
        " 6  on   weekly                  none",
        " 7  on   monthly                 none",
        " 8  on   daily                   2027-03-28 03:30",  // the clock skips 02:30 that night
        " 9  on   month rule \"6th. Mo\"    none",
        "10  off  hourly                  2027-03-28 00:00",
    };
    for (int m = 0; m < 10; ++m)
        EXPECT_EQ(lines[2 + m], expected[m]) << m + 1;
}

TEST_F(CliTimers, JsonAndAMissingFile)
{
    // With no Timer.dat all ten memories are still listed, memory 1 as off; hourly from 23:59:30
    // is next at midnight on New Year's Day.
    Result r = timers({"--json", "--now", "2026-12-31 23:59:30", "--home", dir.path()});
    ASSERT_EQ(r.exitCode, 0) << r.err.constData();
    EXPECT_TRUE(r.err.contains("timer events are off")) << r.err.constData();
    QJsonObject out = QJsonDocument::fromJson(r.out).object();
    EXPECT_FALSE(out[QStringLiteral("TimerEventsOn")].toBool());
    const QJsonArray memories = out[QStringLiteral("memories")].toArray();
    ASSERT_EQ(memories.size(), 10);
    EXPECT_EQ(memories[0].toObject()[QStringLiteral("memory")].toInt(), 1);
    EXPECT_FALSE(memories[0].toObject()[QStringLiteral("on")].toBool());
    EXPECT_EQ(memories[9].toObject()[QStringLiteral("next")].toString(), QStringLiteral("2027-01-01 00:00"));

    // A single weekly memory: JSON gives null for "next" where the text form says none.
    write("TP v8.7.3\r\n 1 \r\n 1 \r\n" + memory(1, 2, 1, 1, 8, 0));
    r = timers({"--json", "--now", "2026-12-31 23:59:30", "--home", dir.path()});
    out = QJsonDocument::fromJson(r.out).object();
    EXPECT_TRUE(out[QStringLiteral("TimerEventsOn")].toBool());
    EXPECT_TRUE(out[QStringLiteral("memories")].toArray()[0].toObject()[QStringLiteral("next")].isNull());
}

TEST_F(CliTimers, RefusesBadFilesAndBadArguments)
{
    // The first ten bytes of a picture; the length is given because of the zero bytes.
    write(QByteArray("\x89PNG\r\n\x1a\n\0\0", 10));
    Result r = timers({"--home", dir.path()});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.contains("not a timer file")) << r.err.constData();

    // A --now in any other form, --now with no value, and an unknown option are usage errors, exit
    // 2.
    EXPECT_EQ(timers({"--home", dir.path(), "--now", "31.12.2026"}).exitCode, 2);
    EXPECT_EQ(timers({"--home", dir.path(), "--now"}).exitCode, 2);
    EXPECT_EQ(timers({"--home", dir.path(), "--verbose"}).exitCode, 2);
    // A missing home is exit 1 with its own message.
    r = timers({"--home", dir.path() + QStringLiteral("/nowhere")});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.contains("does not exist")) << r.err.constData();
}

// A once-date the editor moved into next year is shown in that year, as the poll sees it.
TEST_F(CliTimers, AOnceDateKeepsItsStoredYear)
{
    // Same date and time twice; only the first stores next month 1 and next year 2027.
    write("TP v8.7.3\r\n 1 \r\n 1 \r\n" + memory(1, 4, 20, 1, 9, 0, "", "1111111", 1, 2027)  // moved into 2027
          + memory(1, 4, 20, 1, 9, 0));                                                      // never moved
    const Result r = timers({"--home", dir.path(), "--now", "2026-12-14 10:00:00"});
    ASSERT_EQ(r.exitCode, 0) << r.err.constData();
    const QList<QByteArray> lines = r.out.split('\n');
    ASSERT_GE(lines.size(), 4) << r.out.constData();
    // From 14 December 2026 the moved memory shows its stored 2027, while the other one keeps
    // 2026, already past.
    EXPECT_EQ(lines[2], " 1  on   once                    2027-01-20 09:00");
    EXPECT_EQ(lines[3], " 2  on   once                    2026-01-20 09:00");
}
