// The function-key table: its file in both directions, bad files, the shared Enter
// keys, what a key press runs, missing buttons and the survey.
#include "TestSupport.h"
#include "core/ConfigFile.h"
#include "core/FunctionKeys.h"
#include "core/Startup.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <map>

using namespace core;
using namespace testing_support;

namespace {

// Path of the table file relative to the temporary home, written in lower case; the write test
// checks that only one file of this name ends up in the folder.
const QString kFile = QStringLiteral("Profiles/userkeys.dat");

// The lines of a file of the table with a few texts set; line = level * 227 + key.
QStringList tableLines(const std::map<int, QString>& texts)
{
    QStringList lines;
    // Always yields exactly kUserKeyLines entries, leaving every line that texts does not name
    // empty, so the file has the full table length.
    for (int line = 0; line < kUserKeyLines; ++line)
        lines.append(texts.count(line) ? texts.at(line) : QString());
    return lines;
}

int lineOf(int key, int level) { return level * kUserKeyCount + key; }

// Fixture whose first profile is named Main and whose button 3 is captioned Copy, so the text
// Main|Copy refers to an existing button.
struct FunctionKeysTest : ::testing::Test {
    FunctionKeysTest()
    {
        session.store.profiles[0].Name = QStringLiteral("Main");
        session.store.profiles[0].Buttons[3].Caption = QStringLiteral("Copy");
        // Replaces the session's function-key state with a default one, so every test starts from
        // an empty table with default flags.
        functionKeys(session) = FunctionKeys{};
    }
    UserKeys& keys() { return functionKeys(session).keys; }

    TestSession t;
    // A reference into t; t is declared first, so it is constructed before this member binds to
    // it.
    Session& session = t.session;
};

}  // namespace

TEST_F(FunctionKeysTest, ReadsAndWritesTheWholeTableInItsOrder)
{
    // Key 200 gets a name outside Latin-1, so the round trip only matches if the file is both read
    // and written as UTF-8.
    t.home.writeLines(kFile, tableLines({{lineOf(65, 0), "A"},
                                         {lineOf(116, 3), "Main|Copy"},
                                         {lineOf(226, 8), "Main|a|b"},
                                         {lineOf(0, 1), "OFF"},
                                         {lineOf(200, 0), QString::fromUtf8("Ä€")}}));
    ASSERT_EQ(ReadUserKeys(session), UserKeysRead::Read);
    EXPECT_EQ(keys().name(65), QStringLiteral("A"));
    EXPECT_EQ(keys().name(200), QString::fromUtf8("Ä€"));
    EXPECT_EQ(keys().text(0, 1), QStringLiteral("OFF"));
    ASSERT_TRUE(keys().assignment(116, 3));
    EXPECT_EQ(keys().assignment(116, 3)->profile, QStringLiteral("Main"));
    // The caption is everything after the first bar.
    EXPECT_EQ(keys().assignment(226, 8)->caption, QStringLiteral("a|b"));
    // A text without a bar, such as OFF, gives no assignment.
    EXPECT_FALSE(keys().assignment(0, 1));

    const QByteArray before = t.home.read(kFile);
    ASSERT_TRUE(WriteUserKeys(session, nullptr));
    const QByteArray written = t.home.read(kFile);
    EXPECT_EQ(written, before);  // UTF-8, CR LF, 2043 lines
    // Every line, the last one included, ends in CR LF.
    EXPECT_EQ(written.count("\r\n"), kUserKeyLines);
    // One file, whatever the case of its name.
    EXPECT_EQ(QDir(t.home.path(QStringLiteral("Profiles"))).entryList({QStringLiteral("userkeys.dat")}).size(), 1);
}

TEST_F(FunctionKeysTest, ReadsWindowsFilesAndToleratesBadOnes)
{
    struct Case {
        const char* what;
        QByteArray bytes;
        UserKeysRead result;
        QString name65;       // expected name of key 65
        bool assigned116;     // level 3 of key 116 holds Main|Copy
    };
    // Builds a full table as raw bytes. The lone byte 0xC4 on key 65's line is not valid UTF-8, so
    // the reader must fall back to Windows-1252 to produce the expected Ä.
    QByteArray windows;
    for (int line = 0; line < kUserKeyLines; ++line)
        windows += (line == lineOf(65, 0) ? QByteArray("\xC4") : line == lineOf(116, 3) ? QByteArray("Main|Copy") : QByteArray())
            + "\r\n";
    QByteArray unixLines = windows;
    unixLines.replace("\r\n", "\n");
    QByteArray longFile = windows + QByteArray("extra|line\r\n").repeated(50);
    // Cut just before the Main|Copy line, so key 65 is still read but level 3 of key 116 is not.
    const QByteArray shortFile = windows.left(windows.indexOf("Main|Copy"));  // ends before level 3 of key 116
    QByteArray binary = windows;
    // A single NUL byte makes the whole file NotText, and the stale name is cleared all the same.
    binary[5] = '\0';
    const Case cases[] = {
        {"Windows-1252", windows, UserKeysRead::Read, QString::fromUtf8("Ä"), true},
        {"LF line ends", unixLines, UserKeysRead::Read, QString::fromUtf8("Ä"), true},
        {"lines past the table", longFile, UserKeysRead::Read, QString::fromUtf8("Ä"), true},
        {"short", shortFile, UserKeysRead::Read, QString::fromUtf8("Ä"), false},
        {"empty", QByteArray(), UserKeysRead::Read, QString(), false},
        {"binary", binary, UserKeysRead::NotText, QString(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A stale name is set before each case, and every result must overwrite it, which shows
        // that each read starts from a cleared table.
        keys().setName(65, QStringLiteral("stale"));
        t.home.write(kFile, c.bytes);
        EXPECT_EQ(ReadUserKeys(session), c.result);
        EXPECT_EQ(keys().name(65), c.name65);
        EXPECT_EQ(keys().hasAssignment(116, 3), c.assigned116);
        // Only key 116 was ever given an assignment text, so no other key gains one, even when
        // extra lines run past the table.
        for (int key : {0, 100, 226})
            EXPECT_FALSE(keys().hasAnyAssignment(key));
    }
    QFile::remove(t.home.path(kFile));
    keys().setName(65, QStringLiteral("stale"));
    // A missing file also clears the table and reports Missing rather than an error.
    EXPECT_EQ(ReadUserKeys(session), UserKeysRead::Missing);
    EXPECT_EQ(keys().name(65), QString());
    EXPECT_TRUE(t.notifier.shown.isEmpty());  // reading is silent
}

TEST_F(FunctionKeysTest, BothEnterKeysShareTheirAssignmentsButNotTheirNames)
{
    // Keys 4 and 13 are tested in both directions: storing on either lands on both, while a name
    // stays with the key it was set on.
    for (const auto& [from, to] : {std::pair{4, 13}, std::pair{13, 4}}) {
        SCOPED_TRACE(from);
        keys().clear();
        keys().store(from, 3, QStringLiteral("Main|Copy"));
        keys().setName(from, QStringLiteral("Enter"));
        // Level 0 is skipped because that line holds the key name, which is not shared.
        for (int level = 1; level < kUserKeyLevels; ++level)
            EXPECT_EQ(keys().text(to, level), keys().text(from, level));
        EXPECT_EQ(keys().text(to, 3), QStringLiteral("Main|Copy"));
        EXPECT_EQ(keys().name(to), QString());
        // Clearing through the partner key clears the first key too, so the link holds for later
        // changes and not only for the first store.
        keys().store(to, 3, kKeyCleared);
        EXPECT_EQ(keys().text(from, 3), kKeyCleared);
    }
    // Other keys and out-of-range codes stay alone.
    keys().store(65, 1, QStringLiteral("Main|Copy"));
    // 227 is one past the last key and -1 is below the first; both stores are ignored and leave
    // key 66 and the text of 227 empty.
    keys().store(227, 1, QStringLiteral("Main|Copy"));
    keys().store(-1, 1, QStringLiteral("Main|Copy"));
    EXPECT_FALSE(keys().hasAssignment(66, 1));
    EXPECT_EQ(keys().text(227, 1), QString());
}

TEST_F(FunctionKeysTest, AKeyPressRunsOnlyItsLevelAndOnlyWhileSwitchedOn)
{
    // Only the exact modifier set of level 3 runs it; Ctrl together with Shift belongs to another
    // level.
    keys().store(116, 3, QStringLiteral("Main|Copy"));  // Ctrl+F5
    struct Case {
        const char* what;
        int modifiers;
        int16_t on;
        bool tempOff;
        bool runs;
    };
    const Case cases[] = {
        {"Ctrl+F5", kModifierCtrl, 1, false, true},
        {"F5 alone", 0, 1, false, false},
        {"Shift+Ctrl+F5", kModifierShift | kModifierCtrl, 1, false, false},
        {"FKeysOn off", kModifierCtrl, 0, false, false},
        {"temporarily off", kModifierCtrl, 1, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both the FKeysOn setting and the TempOff flag must allow the press; if either one is
        // off, nothing runs.
        session.store.settings.FKeysOn = c.on;
        functionKeys(session).TempOff = c.tempOff;
        const auto a = pressedKeyAssignment(session, 116, c.modifiers);
        EXPECT_EQ(a.has_value(), c.runs);
        if (a) {
            EXPECT_EQ(a->caption, QStringLiteral("Copy"));
        }
    }
}

TEST_F(FunctionKeysTest, AssignmentsOfMissingButtonsAreResetToOff)
{
    struct Case {
        QString text;
        bool reset;
    };
    const Case cases[] = {
        {QStringLiteral("Main|Copy"), false},
        {QStringLiteral("main|COPY"), false},  // found as the nested call finds it
        {QStringLiteral("Main|Paste"), true},
        {QStringLiteral("Gone|Copy"), true},
        {QStringLiteral("OFF"), false},
        {QString(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        keys().store(65, 2, c.text);
        // Returns a value only when it replaced the text with kKeyReset. OFF and empty texts name
        // no button and are left alone.
        const auto reset = resetIfMissing(keys(), session.store, 65, 2);
        EXPECT_EQ(reset.has_value(), c.reset);
        EXPECT_EQ(keys().text(65, 2), c.reset ? kKeyReset : c.text);
    }
    // The lookup lands on profile 0, button 3, the button the fixture captioned Copy.
    const auto ref = findAssignedButton(session.store, {QStringLiteral("Main"), QStringLiteral("Copy")});
    ASSERT_TRUE(ref);
    EXPECT_EQ(ref->profile, 0);
    EXPECT_EQ(ref->button, 3);
}

TEST_F(FunctionKeysTest, TheSurveyListsEveryAssignmentWithItsModifiers)
{
    keys().setName(116, QStringLiteral("F5"));
    // A name of ? counts as no name, so the survey shows (Key 65) in its place.
    keys().setName(65, QStringLiteral("?"));
    keys().store(116, 3, QStringLiteral("Main|Copy"));
    keys().store(65, 8, QStringLiteral("Main|Copy"));
    keys().store(66, 1, kKeyCleared);
    session.store.settings.FKeysOn = 1;
    functionKeys(session).TempOff = true;
    // The survey opens with text 570, a colon and a blank line.
    const QString heading = session.text(570) + QStringLiteral(":\r\n\r\n");
    const QString survey = FKeysSurveyText(session);
    EXPECT_TRUE(survey.startsWith(heading));
    const QStringList lines = survey.mid(heading.size()).split(QStringLiteral("\r\n"));
    ASSERT_GE(lines.size(), 6);
    // Each label is padded with dots and cut to 20 characters before the colon. With FKeysOn at 1
    // the first line pairs text 619 with text 8; with TempOff set the second line pairs text 620
    // with text 9.
    EXPECT_EQ(lines[0], (session.text(619) + QStringLiteral("....................")).left(20) + QStringLiteral(": ") + session.text(8));
    EXPECT_EQ(lines[1], (session.text(620) + QStringLiteral("....................")).left(20) + QStringLiteral(": ") + session.text(9));
    EXPECT_EQ(lines[3], QStringLiteral("SHIFT+CTRL+ALT+(Key : Main / Copy"));  // "(Key 65)" cut to 20
    EXPECT_EQ(lines[4], QStringLiteral("CTRL+F5.............: Main / Copy"));
    EXPECT_EQ(lines.size(), 6);  // the cleared key is not listed; the text ends with CR LF

    session.store.settings.FKeysOn = 0;
    // With FKeysOn at 0 the status value becomes --.
    EXPECT_TRUE(FKeysSurveyText(session).contains(QStringLiteral(": --\r\n")));
    keys().clear();
    keys().store(65, 1, QStringLiteral("Main|Copy"));
    keys().setName(65, QStringLiteral("?"));
    // Level 1 adds no modifier prefix, so the whole label (Key 65) fits and is padded to 20
    // characters.
    EXPECT_TRUE(FKeysSurveyText(session).contains(QStringLiteral("(Key 65)............: Main / Copy")));
}

TEST_F(FunctionKeysTest, StartUpReadsTheTableAndTheSwitchStartsOff)
{
    // Files the startup reads besides the key table: a four-line UserApp.dat and a configuration
    // serialized from the fixture's store.
    t.home.writeLines(QStringLiteral("Profiles/UserApp.dat"), {"1", "2", "3", "4"});
    t.home.write(QStringLiteral("Profiles/Profiles.dat"), serializeConfiguration(session.store).toUtf8());
    t.home.writeLines(kFile, tableLines({{lineOf(116, 3), "Main|Copy"}}));
    // TempOff starts false and must still be false after the startup.
    functionKeys(session).TempOff = false;
    ASSERT_TRUE(RunStartup(session, QString()));
    EXPECT_TRUE(keys().hasAssignment(116, 3));
    EXPECT_FALSE(functionKeys(session).TempOff);
}

TEST_F(FunctionKeysTest, AFailedWriteSaysSoAndLeavesWhatWasThere)
{
    // A folder where the file should be: nothing can replace it, not even as root.
    ASSERT_TRUE(QDir(t.home.path(QStringLiteral("Profiles"))).mkdir(QStringLiteral("userkeys.dat")));
    keys().setName(65, QStringLiteral("B"));
    FileError error;
    EXPECT_FALSE(WriteUserKeys(session, &error));
    EXPECT_TRUE(error.isError());
    EXPECT_TRUE(QFileInfo(t.home.path(kFile)).isDir());
    EXPECT_EQ(keys().name(65), QStringLiteral("B"));  // the table in memory stays
    // A folder at the file's path counts as Missing to the reader.
    EXPECT_EQ(ReadUserKeys(session), UserKeysRead::Missing);
}
