/*
 * Drives RunStartup end to end on temporary homes and checks what the session ends up holding:
 * configuration, user applications, date names, the start profile, the start-click request, and
 * the error box shown for missing files or an unusable command-line path. The fixture writes a
 * configuration with one named profile and button, plus a user-applications file, before every
 * test. Tests that need a clean slate build a fresh TestSession and copy the fixture's files into
 * it. The remaining tests call the parsers directly: user applications with USER-DATE lines,
 * colour files, the end-user-mode flag and command-line forms.
 */
#include "TestSupport.h"
#include "core/CommandLine.h"
#include "core/ConfigFile.h"
#include "core/SideFiles.h"
#include "core/Startup.h"

#include <gtest/gtest.h>

using namespace core;
using namespace testing_support;

namespace {

const QStringList kUserAppHeader{"Tippomatic user applications", "line 2", "line 3", "line 4"};

class StartupTest : public ::testing::Test {
protected:
    // Profile slot 1 and button slot 7 are filled so the start-click test can find "Mail" and
    // "Greeting"; these zero-based slots come back one-based as 2 and 8 in AutoClickProfile and
    // AutoClickButton.
    void SetUp() override
    {
        Store store;
        store.profiles[1].Name = QStringLiteral("Mail");
        store.profiles[1].Buttons[7].Caption = QStringLiteral("Greeting");
        // The store is kept in config so a test can change it and call writeConfig again before
        // RunStartup.
        config = store;
        writeConfig();
        // One comment line and one application follow the header; the loaded list then ends with
        // an empty entry, as the first test expects.
        t.home.writeLines(QStringLiteral("Profiles/UserApp.dat"), kUserAppHeader + QStringList{"; a comment", "gedit"});
    }
    // Overwrites the default configuration path with the current config, serialized as UTF-8.
    void writeConfig() { t.home.write(QStringLiteral("Profiles/Profiles.dat"), serializeConfiguration(config).toUtf8()); }

    TestSession t;
    // Refers into t, so t must be declared first; members are initialised in declaration order.
    Session& session = t.session;
    Store config;
};

}  // namespace

// A plain start with no command line shows no message and leaves end-user mode off. The umlauted
// month name at [1][3] shows that non-ASCII date names come through loading intact.
TEST_F(StartupTest, RunsThroughWithTheShippedKindOfFiles)
{
    ASSERT_TRUE(RunStartup(session, QString()));
    EXPECT_TRUE(t.notifier.shown.isEmpty());
    // The comment line is dropped and an empty entry follows the one application.
    EXPECT_EQ(session.userApplications, (QStringList{"gedit", ""}));
    EXPECT_EQ(session.store.profiles[1].Name, QStringLiteral("Mail"));
    EXPECT_EQ(session.dateNames.month[1][3], QString::fromUtf8("M\u00e4rz"));
    EXPECT_FALSE(session.run.EndUserMode);
}

// A command line that is a path selects the configuration file. Both absolute paths and paths
// relative to the home work, and the name may differ in case. A file with the same content under
// another name fails, and so does a missing file; either way exactly one path-check message
// appears and it quotes the line.
TEST_F(StartupTest, CommandLinePathRules)
{
    t.home.write(QStringLiteral("elsewhere/MY-PROFILES.DAT"), serializeConfiguration(config).toUtf8());
    t.home.write(QStringLiteral("elsewhere/other.dat"), serializeConfiguration(config).toUtf8());
    struct Case {
        QString commandLine;
        bool starts;
    };
    const Case cases[] = {
        {t.home.path(QStringLiteral("elsewhere/MY-PROFILES.DAT")), true},
        {QStringLiteral("elsewhere/my-profiles.dat"), true},  // relative to the home, matched in any case
        {t.home.path(QStringLiteral("elsewhere/other.dat")), false},
        {t.home.path(QStringLiteral("elsewhere/missing-profiles.dat")), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.commandLine.toStdString());
        // Each case gets its own home, so a path chosen in one case cannot carry into the next.
        TestSession fresh;
        fresh.home.write(QStringLiteral("Profiles/UserApp.dat"), t.home.read(QStringLiteral("Profiles/UserApp.dat")));
        fresh.home.write(QStringLiteral("elsewhere/MY-PROFILES.DAT"), t.home.read(QStringLiteral("elsewhere/MY-PROFILES.DAT")));
        // Absolute cases were built from the fixture's home, so they are redirected into the fresh
        // home; relative lines are used unchanged.
        const QString line = c.commandLine.startsWith('/') ? QString(c.commandLine).replace(t.home.home, fresh.home.home) : c.commandLine;
        EXPECT_EQ(RunStartup(fresh.session, line), c.starts);
        if (c.starts) {
            EXPECT_TRUE(fresh.session.run.ConfigPath.endsWith(QStringLiteral("elsewhere/MY-PROFILES.DAT")));
            fresh.session.store.profiles[0].Name = QStringLiteral("saved there");
            // Saving must go to the chosen file; the fresh home has no Profiles/Profiles.dat at
            // all.
            EXPECT_TRUE(WriteConfiguration(fresh.session));
            EXPECT_TRUE(fresh.home.read(QStringLiteral("elsewhere/MY-PROFILES.DAT")).contains("saved there"));
        } else {
            ASSERT_EQ(fresh.notifier.shown.size(), 1);
            EXPECT_EQ(fresh.notifier.shown[0].title, kPathCheckTitle);
            EXPECT_TRUE(fresh.notifier.shown[0].text.contains(line));
        }
    }
}

// "BUTTON profile,caption" requests a click at start, and both parts are matched ignoring case. A
// match sets AutoClickProfile and AutoClickButton to the one-based 2 and 8, keeps AutoClickOn at
// 0, and makes startClickDue true. An unknown caption beeps once, leaves AutoClickButton at 0 and
// nothing is due.
TEST_F(StartupTest, StartClickRequestIsResolvedWithoutRegardToCase)
{
    ASSERT_TRUE(RunStartup(session, QStringLiteral("BUTTON mail,GREETING")));
    EXPECT_EQ(session.store.settings.AutoClickProfile, 2);
    EXPECT_EQ(session.store.settings.AutoClickButton, 8);
    EXPECT_EQ(session.store.settings.AutoClickOn, 0);
    EXPECT_TRUE(startClickDue(session));
    EXPECT_EQ(t.notifier.beeps, 0);

    // A second session on copies of the same files, so the failing request starts from the files
    // and not from the first session's state.
    TestSession other;
    other.home.write(QStringLiteral("Profiles/Profiles.dat"), t.home.read(QStringLiteral("Profiles/Profiles.dat")));
    other.home.write(QStringLiteral("Profiles/UserApp.dat"), t.home.read(QStringLiteral("Profiles/UserApp.dat")));
    ASSERT_TRUE(RunStartup(other.session, QStringLiteral("button Mail,Farewell")));
    EXPECT_EQ(other.notifier.beeps, 1);
    EXPECT_FALSE(startClickDue(other.session));
    EXPECT_EQ(other.session.store.settings.AutoClickButton, 0);
}

// Slot 3 is the lowest slot with a StartHere value, so it overrides the configured StartProfile of
// 1, becomes the current profile and has its StartHere reset to "0". The value " 1" with its
// leading space still counts. Slot 6's "5x" is left as it was.
TEST_F(StartupTest, LowestSlotWithStartHereWins)
{
    config.profiles[3].StartHere = QStringLiteral(" 1");
    config.profiles[6].StartHere = QStringLiteral("5x");
    config.settings.StartProfile = 1;
    writeConfig();
    ASSERT_TRUE(RunStartup(session, QString()));
    EXPECT_EQ(session.store.settings.StartProfile, 3);
    EXPECT_EQ(session.run.currentProfile, 3);
    EXPECT_EQ(session.store.profiles[3].StartHere, QStringLiteral("0"));
    EXPECT_EQ(session.store.profiles[6].StartHere, QStringLiteral("5x"));
}

// Each required file is removed in turn from an otherwise complete fresh home. Startup must then
// fail with a single "Error Message" box whose text ends with that file's full path.
TEST_F(StartupTest, MissingRequiredFilesEndStartUpWithTheErrorBox)
{
    for (const char* file : {"Profiles/UserApp.dat", "Profiles/Language.txt", "Profiles/Profiles.dat"}) {
        SCOPED_TRACE(file);
        TestSession fresh;
        for (const char* copy : {"Profiles/UserApp.dat", "Profiles/Profiles.dat"})
            fresh.home.write(QString::fromLatin1(copy), t.home.read(QString::fromLatin1(copy)));
        QFile::remove(fresh.home.path(QString::fromLatin1(file)));
        EXPECT_FALSE(RunStartup(fresh.session, QString()));
        ASSERT_EQ(fresh.notifier.shown.size(), 1);
        EXPECT_EQ(fresh.notifier.shown[0].title, QStringLiteral("Error Message"));
        EXPECT_TRUE(fresh.notifier.shown[0].text.endsWith(fresh.home.path(QString::fromLatin1(file))));
    }
}

// USER-DATE lines are not applications; each one adds the next user date name. In both forms here
// the name starts at index 21, and only "Sun-day" is kept, not "day 1". Nineteen names are
// accepted, and a twentieth is an error that mentions USER-DATE. Applications still end with an
// empty entry.
TEST(UserApplications, EntriesDateNamesAndErrors)
{
    QStringList lines = kUserAppHeader;
    lines << "; comment" << "gedit" << "USER-DATE  day 1     Sun-day";
    for (int i = 2; i <= 19; ++i)
        lines << QStringLiteral("USER-DATE            N%1").arg(i);
    lines << "xterm -e top";
    UserAppContent content;
    FileError error;
    // Lines are joined with CR LF, as the data files are written.
    ASSERT_TRUE(parseUserApplications(lines.join("\r\n"), content, &error));
    EXPECT_EQ(content.applications, (QStringList{"gedit", "xterm -e top", ""}));
    ASSERT_EQ(content.userDateNames.size(), 19);
    EXPECT_EQ(content.userDateNames[0], QStringLiteral("Sun-day"));
    EXPECT_EQ(content.userDateNames[18], QStringLiteral("N19"));

    EXPECT_FALSE(parseUserApplications((lines + QStringList{"USER-DATE            N20"}).join("\r\n"), content, &error));
    EXPECT_TRUE(error.description.contains(QStringLiteral("USER-DATE")));
    EXPECT_FALSE(parseUserApplications((kUserAppHeader + QStringList{"gedit", "", "xterm"}).join("\r\n"), content, &error));
    EXPECT_TRUE(error.description.contains(QStringLiteral("Empty line 6")));
    // An empty line among the four ignored ones is fine.
    EXPECT_TRUE(parseUserApplications(QStringList{"", "", "", "", "gedit"}.join("\r\n"), content, &error));
}

// Eight names fill the user column 3: N1 to N7 go to day indexes 1 to 7 and N8 continues at month
// index 1, while column 0 keeps the built-in "Sunday".
TEST(UserApplications, UserDateNamesFillTheUserColumn)
{
    TestSession t;
    QStringList lines = kUserAppHeader;
    for (int i = 1; i <= 8; ++i)
        lines << QStringLiteral("USER-DATE            N%1").arg(i);
    t.home.writeLines(QStringLiteral("Profiles/UserApp.dat"), lines);
    ASSERT_TRUE(readUserApplications(t.session));
    EXPECT_EQ(t.session.dateNames.day[3][7], QStringLiteral("N7"));
    EXPECT_EQ(t.session.dateNames.month[3][1], QStringLiteral("N8"));
    EXPECT_EQ(t.session.dateNames.day[0][1], QStringLiteral("Sunday"));
}

// parseColors returns how many entries it read. A header and four numbers set entries 1 to 4,
// leave 5 onward at the built-in values and report a problem for the short file. Reading stops at
// a non-number, so "x, 255, red, 7" sets only entry 1, and the problem argument may be left out.
TEST(SideFiles, PartialColoursFile)
{
    Palette palette = kBuiltInPalette;
    QString problem;
    EXPECT_EQ(parseColors(QStringLiteral("colours\r\n1\r\n2\r\n3\r\n4\r\n"), palette, &problem), 4);
    EXPECT_EQ(palette[4], 4u);
    EXPECT_EQ(palette[5], kBuiltInPalette[5]);
    EXPECT_FALSE(problem.isEmpty());

    palette = kBuiltInPalette;
    EXPECT_EQ(parseColors(QStringLiteral("x\r\n255\r\nred\r\n7\r\n"), palette), 1);
    EXPECT_EQ(palette[1], 255u);
    EXPECT_EQ(palette[3], kBuiltInPalette[3]);
    EXPECT_EQ(palette[0], 0xFFFFFFu);
}

// Only entries 1 to 14 are written, in decimal after the header and one per CR LF line, which
// gives 15 line ends; 0x123456 appears as 1193046. Reading back gives 14 entries, and entry 0
// stays built-in despite the change in memory.
TEST(SideFiles, WrittenColoursReadBack)
{
    Palette palette = kBuiltInPalette;
    palette[1] = 0x123456;
    palette[14] = 0xABCDEF;
    palette[0] = 0x010101;  // entries 0 and 15 are not the file's
    const QString text = formatColors(palette, QStringLiteral("Tippomatic colours"));
    EXPECT_TRUE(text.startsWith(QStringLiteral("Tippomatic colours\r\n1193046\r\n")));
    EXPECT_EQ(text.count(QStringLiteral("\r\n")), 15);
    Palette read = kBuiltInPalette;
    EXPECT_EQ(parseColors(text, read), 14);
    for (int entry = 1; entry <= 14; ++entry)
        EXPECT_EQ(read[entry], palette[entry]) << entry;
    EXPECT_EQ(read[0], kBuiltInPalette[0]);
}

// Only the first line is searched, ignoring case and anywhere in the line, for endusermode=
// followed by ON or 1; "off", or the setting on a later line, leaves the mode off.
TEST(SideFiles, EndUserModeOnlyFromTheFirstLine)
{
    EXPECT_TRUE(parseEndUserMode(QStringLiteral("EndUserMode=ON\r\n")));
    EXPECT_TRUE(parseEndUserMode(QStringLiteral("# endusermode=1 for the kiosk")));
    EXPECT_FALSE(parseEndUserMode(QStringLiteral("settings\r\nendusermode=on\r\n")));
    EXPECT_FALSE(parseEndUserMode(QStringLiteral("endusermode=off")));
}

// A command line is Empty, a StartClick whose text is everything after the keyword (later commas
// included), or a ConfigPath; joinArguments rejoins split arguments with single spaces.
TEST(CommandLine, Forms)
{
    EXPECT_EQ(parseCommandLine(QString()).kind, CommandLine::Kind::Empty);
    const CommandLine click = parseCommandLine(QStringLiteral("Button My Profile,Caption, with comma"));
    EXPECT_EQ(click.kind, CommandLine::Kind::StartClick);
    EXPECT_EQ(click.text, QStringLiteral("My Profile,Caption, with comma"));
    EXPECT_EQ(parseCommandLine(QStringLiteral("/home/me/profiles.dat")).kind, CommandLine::Kind::ConfigPath);
    EXPECT_EQ(joinArguments({"button", "My", "Profile,Hi"}), QStringLiteral("button My Profile,Hi"));
}
