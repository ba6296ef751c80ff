/*
 * Checks the configuration operations against a temporary home: a dated backup copy written into
 * the Profiles folder along with its notice, a swap of the main and second configuration files
 * that reloads the session, and a refused swap that leaves the main file untouched. Each test
 * builds its own TestSession, so the language table, the notifier record and the files start
 * empty.
 */
#include "TestSupport.h"
#include "core/ConfigFile.h"
#include "core/ConfigOperations.h"

#include <QFileInfo>
#include <gtest/gtest.h>

using namespace core;
using namespace testing_support;

namespace {
// Writes a whole serialized configuration whose first profile is named firstName, so a later read
// shows which file was loaded. The swap test expects StartProfile 2 to become the current profile,
// and SwitchBorderless to end at 0 despite the 1 written here.
void writeNamed(const TempHome& home, const QString& relative, const QString& firstName)
{
    Store store;
    store.profiles[0].Name = firstName;
    store.settings.StartProfile = 2;
    store.settings.SwitchBorderless = 1;
    home.write(relative, serializeConfiguration(store).toUtf8());
}
}  // namespace

TEST(ConfigOperations, BackupWritesADatedCopyOnce)
{
    TestSession t;
    t.home.writeLines(QStringLiteral("Profiles/Language.txt"),
                      {"t", "1\t\t\tEnglish", "330\t\t\tMessage", "353\t\t\tBackup written", "354\t\t\tFolder", "355\t\t\t(dated file)"});
    t.session.languageTable.load(t.home.path("Profiles/Language.txt"), nullptr);
    const QDateTime when(QDate(2026, 3, 4), QTime(9, 5));
    // The name is Profiles followed by two digits each for year, month and day, an underscore,
    // then hour and minute, with the extension .bak.
    EXPECT_EQ(backupFileName(when), QStringLiteral("Profiles260304_0905.bak"));
    ASSERT_TRUE(BackupConfiguration(t.session, when));
    EXPECT_TRUE(QFileInfo::exists(t.home.path("Profiles/Profiles260304_0905.bak")));
    // The backup writes only the dated file and does not create Profiles.dat.
    EXPECT_FALSE(QFileInfo::exists(t.home.path("Profiles/Profiles.dat")));
    ASSERT_EQ(t.notifier.shown.size(), 1);
    EXPECT_EQ(t.notifier.shown[0].title, QStringLiteral("Message"));
    // The notice combines texts 330 (title), 353, 354 and 355 of the table loaded above, and shows
    // the folder relative to the home.
    EXPECT_EQ(t.notifier.shown[0].text, QStringLiteral("Backup written.\r\nFolder: /Profiles (dated file)"));
    // The next write goes to the configuration file again.
    ASSERT_TRUE(WriteConfiguration(t.session));
    EXPECT_TRUE(QFileInfo::exists(t.home.path("Profiles/Profiles.dat")));
}

TEST(ConfigOperations, SwapExchangesTheFilesAndReloads)
{
    TestSession t;
    writeNamed(t.home, QStringLiteral("Profiles/Profiles.dat"), QStringLiteral("first"));
    writeNamed(t.home, QStringLiteral("Profiles/profiles2.dat"), QStringLiteral("second"));
    int shown = 0;
    t.session.panel.showPanel = [&] { ++shown; };
    // Set beforehand so the test can see the swap clear it.
    t.session.run.BorderOffRequested = true;
    ASSERT_TRUE(SwapConfigurations(t.session));
    EXPECT_EQ(t.session.store.profiles[0].Name, QStringLiteral("second"));
    EXPECT_EQ(t.session.run.currentProfile, 2);
    EXPECT_EQ(t.session.store.settings.SwitchBorderless, 0);
    EXPECT_FALSE(t.session.run.BorderOffRequested);
    EXPECT_EQ(shown, 1);
    // The old main file ends up as Profiles2.dat, and no Profiles0.dat is left behind.
    EXPECT_TRUE(t.home.read("Profiles/Profiles2.dat").contains("first"));
    EXPECT_FALSE(QFileInfo::exists(t.home.path("Profiles/Profiles0.dat")));
}

TEST(ConfigOperations, SwapWithoutASecondFileAsksAndChangesNothing)
{
    TestSession t;
    writeNamed(t.home, QStringLiteral("Profiles/Profiles.dat"), QStringLiteral("first"));
    const QByteArray before = t.home.read("Profiles/Profiles.dat");
    // Answering No to the warning ends the swap with false and leaves the main file byte for byte
    // as it was.
    t.notifier.nextAnswer = Notifier::Answer::No;
    EXPECT_FALSE(SwapConfigurations(t.session));
    ASSERT_EQ(t.notifier.shown.size(), 1);
    EXPECT_EQ(t.notifier.shown[0].title, QStringLiteral("Warning !"));
    EXPECT_EQ(t.home.read("Profiles/Profiles.dat"), before);
}
