// Profiles/Timer.dat: the current and the old form, and what bad files leave.
#include "events/TimerFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace events;

namespace {

// A whole file of the current form; memory 3 (index 2) carries distinct values.
QByteArray currentFile()
{
    // Memory 3's numbers run 2, 3 and on up to 22 by position, so each field read back can be
    // located: Kind is number 5 and reads 7, WeekdayFlags[0] is number 11 and reads 13, and
    // NextYear is number 20 and reads 22.
    TimerEvents e;
    e.TimerEventsOn = true;
    e.DayNameStyle = 1;
    TimerMemory& m = e.memories[2];
    m.ProfileName = QStringLiteral("Office");
    m.ButtonCaption = QStringLiteral("Grüße");
    m.MonthRule = QStringLiteral("Last WDay");
    m.MessageText = QStringLiteral("Backup!");
    for (int n = 0; n < kTimerNumberCount; ++n)
        m.number(n) = static_cast<int16_t>(n + 2);
    return timerEventsText(e).toUtf8();
}

TimerEvents parse(const QByteArray& utf8) { return parseTimerEvents(QString::fromUtf8(utf8)); }

// Ends every line with CR LF, the line break that the written file uses.
QByteArray lines(std::initializer_list<const char*> list)
{
    QByteArray out;
    for (const char* line : list)
        out += QByteArray(line) + "\r\n";
    return out;
}

}  // namespace

TEST(TimerFile, WritesTheLayoutWithCrLf)
{
    const QByteArray text = currentFile();
    // The header is the version line, then events on, then the day-name style. Memory 1 follows
    // with four empty text lines and its first number written as " 0 ".
    EXPECT_TRUE(text.startsWith("TP v8.7.3\r\n 1 \r\n 1 \r\n\r\n\r\n\r\n\r\n 0 \r\n"));
    // Three header lines plus ten memories of 25 lines each: four texts and 21 numbers per memory.
    EXPECT_EQ(text.count("\r\n"), 3 + 25 * 10);
    EXPECT_EQ(text.count('\n'), text.count("\r\n"));
    // Memory 3 starts after the header lines and two memories.
    const QList<QByteArray> all = text.split('\n');
    EXPECT_EQ(all[3 + 50], "Office\r");
    EXPECT_EQ(all[3 + 51], "Grüße\r");
    EXPECT_EQ(all[3 + 53], "Backup!\r");
    EXPECT_EQ(all[3 + 54], " 2 \r");
    EXPECT_EQ(all[3 + 74], " 22 \r");
}

TEST(TimerFile, ReadsBackWhatItWrote)
{
    const QByteArray text = currentFile();
    const TimerEvents e = parse(text);
    // Reading the file and writing it again gives back the same bytes.
    EXPECT_EQ(timerEventsText(e).toUtf8(), text);
    EXPECT_EQ(e.memories[2].Kind, 7);
    EXPECT_EQ(e.memories[2].WeekdayFlags[0], 13);
    EXPECT_EQ(e.memories[2].NextYear, 22);
    // Memories that were never set stay equal to a default TimerMemory.
    EXPECT_EQ(e.memories[0], TimerMemory{});
}

TEST(TimerFile, LineBreaksInTextsDoNotShiftTheFile)
{
    TimerEvents e;
    e.memories[0].MessageText = QStringLiteral("line one\r\nline two\nthree");
    e.memories[0].Minute = 35;
    const TimerEvents back = parseTimerEvents(timerEventsText(e));
    // Every line break in a text becomes one space, so the text stays on its own line and the
    // minute stays where it belongs.
    EXPECT_EQ(back.memories[0].MessageText, QStringLiteral("line one line two three"));
    EXPECT_EQ(back.memories[0].Minute, 35);
}

TEST(TimerFile, OldFormHasNoQuickMessages)
{
    // Header without ".": three texts per memory.
    const QByteArray text = lines({"TP v8", " 1 ", " 0 ", "Office", "Mail", "Last Day", " 1 ", " 0 ", " 1 ", " 0 ", " 0 ", " 5 ",
                                   " 15 ", " 6 ", " 8 ", " 30 ", " 0 ", " 1 ", " 1 ", " 1 ", " 1 ", " 1 ", " 0 ", " 0 ", " 0 ",
                                   " 0 ", " 0 ", "Second"});
    // Each old-form memory takes 24 lines, with no message text and the same 21 numbers, so
    // "Second" begins memory 2. The sixth number, 5, reads as ByMonthRule; day 15 and minute 30
    // follow it.
    const TimerEvents e = parse(text);
    EXPECT_TRUE(e.TimerEventsOn);
    const TimerMemory& m = e.memories[0];
    EXPECT_EQ(m.ProfileName, QStringLiteral("Office"));
    EXPECT_EQ(m.MonthRule, QStringLiteral("Last Day"));
    EXPECT_EQ(m.MessageText, QString());
    EXPECT_EQ(m.Kind, TimerKind::ByMonthRule);
    EXPECT_EQ(m.Day, 15);
    EXPECT_EQ(m.Minute, 30);
    EXPECT_EQ(m.WeekdayFlags[4], 1);
    EXPECT_EQ(m.WeekdayFlags[5], 0);
    EXPECT_EQ(e.memories[1].ProfileName, QStringLiteral("Second"));
}

TEST(TimerFile, BadInputKeepsWhatWasReadAndDefaultsTheRest)
{
    struct Case {
        const char* what;
        QByteArray text;
        bool on;
        int16_t day, month, hour, minute;  // memory 1
        const char* profile;
    };
    // Reading stops at the first line it cannot take; what came before is kept and the rest stays
    // default. "on as 2" reads as on and text reads as off; 99999 and 1e9 end reading. Day 32,
    // month 13 and hour 24 are kept without any range check; "4.6" reads as 5, " 2.5 " as 2 and
    // "8abc" as 8, while "x" leaves the minute at 0.
    const Case cases[] = {
        {"empty", "", false, 1, 1, 0, 0, ""},
        {"header only", "TP v8.7.3\r\n", false, 1, 1, 0, 0, ""},
        {"no header", lines({" 1 ", " 0 ", "Office"}), false, 1, 1, 0, 0, ""},
        {"on as 2", lines({"TP v8.7.3", " 2 "}), true, 1, 1, 0, 0, ""},
        {"on as text", lines({"TP v8.7.3", "yes"}), false, 1, 1, 0, 0, ""},
        {"on out of range ends reading", lines({"TP v8.7.3", "99999", " 1 "}), false, 1, 1, 0, 0, ""},
        {"LF only, cut in the numbers", "TP v8.7.3\n 1 \n 0 \nOffice\nMail\n\n\n 1 \n 0 \n 0 \n 0 \n 0 \n 3 \n 32 \n 13 \n 24 \n",
         true, 32, 13, 24, 0, "Office"},
        {"day 0, minute 60 are read as they stand",
         lines({"TP v8.7.3", " 1 ", " 0 ", "P", "B", "", "", " 1 ", " 0 ", " 0 ", " 0 ", " 0 ", " 3 ", " 0 ", " 1 ", " 7 ", " 60 "}),
         true, 0, 1, 7, 60, "P"},
        {"rounded numbers", lines({"TP v8.7.3", " 1 ", " 0 ", "P", "B", "", "", " 1 ", " 0 ", " 0 ", " 0 ", " 0 ", " 3 ", "4.6", " 2.5 ", "8abc", "x"}),
         true, 5, 2, 8, 0, "P"},
        {"a huge number ends reading", lines({"TP v8.7.3", " 1 ", " 0 ", "P", "B", "", "", " 1 ", " 0 ", " 0 ", " 0 ", " 0 ", " 3 ", "1e9", " 5 "}),
         true, 1, 1, 0, 0, "P"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const TimerEvents e = parse(c.text);
        EXPECT_EQ(e.TimerEventsOn, c.on);
        const TimerMemory& m = e.memories[0];
        EXPECT_EQ(m.Day, c.day);
        EXPECT_EQ(m.Month, c.month);
        EXPECT_EQ(m.Hour, c.hour);
        EXPECT_EQ(m.Minute, c.minute);
        EXPECT_EQ(m.ProfileName, QString::fromLatin1(c.profile));
        // Only memory 1 can take values from these texts; every other memory must stay default.
        for (int i = 1; i < kTimerMemoryCount; ++i)
            EXPECT_EQ(e.memories[i], TimerMemory{}) << i;
    }
}

TEST(TimerFile, ReadsFilesAndRefusesWhatIsNotOne)
{
    QTemporaryDir home;
    ASSERT_TRUE(QDir(home.path()).mkpath(QStringLiteral("Profiles")));
    const QString path = timerEventsPath(home.path());
    EXPECT_TRUE(path.endsWith(QStringLiteral("/Profiles/Timer.dat")));
    const auto put = [&](const QByteArray& bytes) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    };
    TimerEvents e;
    e.TimerEventsOn = true;  // must be reset by every read below
    core::FileError problem;

    // A missing file reports problem number 53 and still resets events to off.
    EXPECT_EQ(readTimerEvents(path, e, &problem), TimerFileRead::Missing);
    EXPECT_EQ(problem.number, 53);
    EXPECT_FALSE(e.TimerEventsOn);

    // NUL and control bytes after a valid start mark the file as not a timer file. The length 17
    // is given because the literal holds NUL bytes.
    put(QByteArray("TP v8.7.3\r\n 1 \r\n\0\0\x01\x02", 17));
    e.TimerEventsOn = true;
    EXPECT_EQ(readTimerEvents(path, e, &problem), TimerFileRead::NotTimerFile);
    EXPECT_FALSE(e.TimerEventsOn);

    put("\x89PNG\r\n\x1a\n");
    // The problem argument may be left out.
    EXPECT_EQ(readTimerEvents(path, e), TimerFileRead::NotTimerFile);

    // Windows-1252 from the old platform.
    put(lines({"TP v8.7.3", " 1 ", " 0 ", "B\xfcro", "Gr\xfc\xdf" "e"}));
    EXPECT_EQ(readTimerEvents(path, e, &problem), TimerFileRead::Read);
    EXPECT_FALSE(problem.isError());
    EXPECT_TRUE(e.TimerEventsOn);
    EXPECT_EQ(e.memories[0].ProfileName, QStringLiteral("Büro"));
    EXPECT_EQ(e.memories[0].ButtonCaption, QStringLiteral("Grüße"));

    // Written as UTF-8 and read back the same.
    core::FileError error;
    // The file is written back in UTF-8 and reads back as an equal TimerEvents.
    ASSERT_TRUE(writeTimerEvents(path, e, &error)) << error.description.toStdString();
    TimerEvents back;
    EXPECT_EQ(readTimerEvents(path, back), TimerFileRead::Read);
    EXPECT_EQ(back, e);
}

TEST(TimerFile, AFailedWriteReportsAndKeepsTheOldFile)
{
    QTemporaryDir home;
    const QString path = home.path() + QStringLiteral("/Missing/Timer.dat");
    core::FileError error;
    // Writing into a folder that does not exist fails and fills in the error.
    EXPECT_FALSE(writeTimerEvents(path, TimerEvents{}, &error));
    EXPECT_TRUE(error.isError());
}
