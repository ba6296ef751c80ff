// The window-free rules of the profile windows: moves and copies, the name filter, the
// saved position, the font steps, the backups and the second set.
#include "ProfileTestSupport.h"

#include "editing/profiles/ProfileOperations.h"

using namespace editing::profiles;
using profile_testing::ProfileFixture;

namespace {
// The fixture adds nothing to ProfileFixture, so each test here gets its session, store and
// helpers such as profile(n), writeFile, exists and onDisk.
struct Operations : ProfileFixture {};
}  // namespace

TEST_F(Operations, MovingExchangesTheProfilesButNotThePlacementOrSlotSettings)
{
    // The override is put on slot 3 before the exchange so the test can show it is still on slot 3
    // afterwards.
    profile(3).MatrixOverride = {2, 0, 0, 0};
    profile(2).StartHere = QStringLiteral("1");
    // After exchanging slots 3 and 2, name, buttons, column count, size step, colours and switch
    // titles are expected to have travelled between the slots.
    exchangeProfiles(session.store, 3, 2);
    EXPECT_EQ(profile(2).Name, QStringLiteral("Code"));
    EXPECT_EQ(profile(3).Name, QStringLiteral("Games"));
    EXPECT_EQ(profile(2).Buttons[0].Caption, QStringLiteral("Code 1"));
    EXPECT_EQ(profile(3).Buttons[0].LeftMacro, QStringLiteral("first\r\nline of Games"));
    EXPECT_EQ(profile(2).Buttons[1].ImageFile, QStringLiteral("code.png"));
    EXPECT_EQ(profile(2).Columns, QStringLiteral("6"));
    EXPECT_EQ(profile(2).WidthStep, 3);
    EXPECT_EQ(profile(2).EmptyColour, 3);
    EXPECT_EQ(profile(2).GraphicsColour, 12);
    EXPECT_EQ(profile(2).SwitchTitles[0], QStringLiteral("Code window"));
    EXPECT_EQ(profile(3).StartHere, QStringLiteral("1"));  // StartHere moves with the profile
    // Placement and the temporary matrix stay with the slot numbers, so does StartProfile.
    EXPECT_EQ(profile(2).PlacementTop, 102);
    // Slot 2 still reads 102 and slot 3 still reads 103, the values those slot numbers had before
    // the exchange.
    EXPECT_EQ(profile(3).PlacementTop, 103);
    EXPECT_EQ(profile(3).MatrixOverride[0], 2);
    EXPECT_EQ(session.store.settings.StartProfile, 3);
}

TEST_F(Operations, ACopyIsNamedAfterItsSourceAndKeepsThePlacementOfItsSlot)
{
    // Copying slot 1 into slot 4 takes the name with " (copy)" appended and the buttons, but slot
    // 4 keeps PlacementLeft 204, and slot 1 itself is left unchanged.
    copyProfileInto(session.store, 1, 4);
    EXPECT_EQ(profile(4).Name, QStringLiteral("Mail (copy)"));
    EXPECT_EQ(profile(4).Buttons[1].ImageFile, QStringLiteral("mail.png"));
    EXPECT_EQ(profile(4).Buttons[1].DoubleWidth, 1);
    EXPECT_EQ(profile(4).PlacementLeft, 204);
    EXPECT_EQ(profile(1).Name, QStringLiteral("Mail"));
}

TEST_F(Operations, TheNameFilterRefusesWhatAFileNameCannotHold)
{
    // The second argument acts as the current length of the name: 'a' is accepted at 30 and
    // refused at 31, so a name holds at most 31 characters.
    EXPECT_TRUE(nameKeyAccepted(QLatin1Char('a'), 0));
    EXPECT_TRUE(nameKeyAccepted(QLatin1Char(' '), 3));
    EXPECT_TRUE(nameKeyAccepted(QLatin1Char('#'), 3));  // code 35
    // Each of these fourteen characters is refused; streaming c labels the failing one in the
    // report.
    for (char c : {'.', '/', '\\', ':', '|', '<', '>', '+', ';', ',', '?', '*', '!', '"'})
        EXPECT_FALSE(nameKeyAccepted(QLatin1Char(c), 0)) << c;
    // Tab (code 9) is refused.
    EXPECT_FALSE(nameKeyAccepted(QChar(9), 0));
    EXPECT_TRUE(nameKeyAccepted(QLatin1Char('a'), 30));
    EXPECT_FALSE(nameKeyAccepted(QLatin1Char('a'), 31));
    // Backspace (code 8) is accepted even at the limit, so a full name can still be shortened.
    EXPECT_TRUE(nameKeyAccepted(QChar(8), 31));
    // cleanedName drops every refused character, so the dots and slashes disappear, and it cuts 40
    // characters down to 31.
    EXPECT_EQ(cleanedName(QStringLiteral("../etc/passwd")), QStringLiteral("etcpasswd"));
    EXPECT_EQ(cleanedName(QString(40, QLatin1Char('x'))).size(), 31);
}

TEST_F(Operations, FileNamesThatWouldLeaveTheFolderAreRefused)
{
    // fileNameProblem returns an empty text for an acceptable name, otherwise a non-empty reason;
    // empty names, path separators, "..", a leading dot and a leading space each give a reason.
    EXPECT_TRUE(fileNameProblem(QStringLiteral("Office 2")).isEmpty());
    EXPECT_FALSE(fileNameProblem(QString()).isEmpty());
    EXPECT_FALSE(fileNameProblem(QStringLiteral("a/b")).isEmpty());
    EXPECT_FALSE(fileNameProblem(QStringLiteral("a\\b")).isEmpty());
    EXPECT_FALSE(fileNameProblem(QStringLiteral("..")).isEmpty());
    EXPECT_FALSE(fileNameProblem(QStringLiteral(".hidden")).isEmpty());
    EXPECT_FALSE(fileNameProblem(QStringLiteral(" blank")).isEmpty());
}

TEST_F(Operations, SavedPositionOfACentredPanelIsOne)
{
    // Screen 24000 x 18000 twips; the panel's centre exactly in the middle.
    const SavedPosition centred = savedPosition(QSize(24000, 18000), QRect(9000, 3000, 6000, 1500), QSize(6000, 6000));
    // Centred horizontally (9000 + 6000 / 2 = 12000, half of 24000), the left placement is stored
    // as 1.
    EXPECT_EQ(centred.placementLeft, 1);
    // Worked: 18000 − 3000 = 15000, and the positive value carries a leading space, as does the
    // anchorLeft of 9000.
    EXPECT_EQ(centred.anchorTop, QStringLiteral(" 15000"));
    EXPECT_EQ(centred.anchorLeft, QStringLiteral(" 9000"));
    EXPECT_EQ(centred.placementTop, -3000);  // the top half: minus the absolute top
    const SavedPosition right = savedPosition(QSize(24000, 18000), QRect(20000, 15000, 3000, 1500), QSize(6000, 6000));
    // Right of centre: 24000 − 20000 = 4000; in the lower half the top is 18000 − 15000 = 3000.
    EXPECT_EQ(right.placementLeft, 4000);
    EXPECT_EQ(right.placementTop, 3000);
    const SavedPosition left = savedPosition(QSize(24000, 18000), QRect(150, 15000, 3000, 1500), QSize(6000, 6000));
    // Left of centre the placement is minus the left edge, here −150.
    EXPECT_EQ(left.placementLeft, -150);
    // A negative number gets no leading space, unlike the positive anchors above.
    EXPECT_EQ(numericText(-5), QStringLiteral("-5"));
}

TEST_F(Operations, FontSizeAndWeightSteps)
{
    // Size steps up from 0 to 8, then by 2 to a cap of 42; stepping down from 8 returns to 0.
    EXPECT_EQ(fontSizeStep(0, true), 8);
    EXPECT_EQ(fontSizeStep(8, true), 10);
    EXPECT_EQ(fontSizeStep(40, true), 42);
    EXPECT_EQ(fontSizeStep(42, true), 42);
    EXPECT_EQ(fontSizeStep(8, false), 0);
    EXPECT_EQ(fontSizeStep(12, false), 10);
    // Weight runs from 0 to a cap of 2 and stays at 0 when stepped down there.
    EXPECT_EQ(fontWeightStep(0, true), 1);
    EXPECT_EQ(fontWeightStep(2, true), 2);
    EXPECT_EQ(fontWeightStep(0, false), 0);
}

TEST_F(Operations, BackupsAreListedNewestFirst)
{
    // The time stamp in the name is read as yyMMdd_hhmm; the second file shows the match ignores
    // case, and the third, without a stamp, is left out.
    writeFile(QStringLiteral("Profiles/Profiles250101_0900.bak"), "x");
    writeFile(QStringLiteral("Profiles/profiles260312_1745.BAK"), "x");
    writeFile(QStringLiteral("Profiles/Profiles.dat.bak"), "x");
    const QList<BackupFile> backups = listBackups(session);
    ASSERT_EQ(backups.size(), 2);
    EXPECT_EQ(backups[0].name, QStringLiteral("profiles260312_1745.BAK"));
    // 260312_1745 is read as 12 March 2026 at 17:45, which puts it before the 2025 file.
    EXPECT_EQ(backups[0].when, QDateTime(QDate(2026, 3, 12), QTime(17, 45)));
    EXPECT_EQ(backups[1].name, QStringLiteral("Profiles250101_0900.bak"));
}

TEST_F(Operations, TheSecondSetIsStartedFromClearedSlotsAndWrittenWhole)
{
    SecondSet second(session);
    // Loading succeeds while the second file does not exist yet; exists() tells that case apart.
    EXPECT_TRUE(second.load());
    EXPECT_FALSE(second.exists());
    // Slot 1 of the store goes to slot 4 of the second set; the set is marked changed but no file
    // is written until save().
    second.copyFromStore(session.store, 1, 4, QStringLiteral("Profiles"), QStringLiteral("Mail"));
    EXPECT_TRUE(second.changed());
    EXPECT_FALSE(exists(QStringLiteral("Profiles/profiles2.dat")));
    core::FileError error;
    ASSERT_TRUE(second.save(&error));
    auto written = onDisk(QStringLiteral("Profiles/profiles2.dat"));
    ASSERT_TRUE(written);
    EXPECT_EQ(written->profiles[4].Name, QStringLiteral("Mail"));
    EXPECT_EQ(written->profiles[4].Buttons[0].Caption, QStringLiteral("Mail 1"));
    // Slots not copied into are written in their cleared form, numbered from 1, with the first
    // button captioned "Opt".
    EXPECT_EQ(written->profiles[0].Name, QStringLiteral("#1 - free"));
    EXPECT_EQ(written->profiles[0].Buttons[0].Caption, QStringLiteral("Opt"));

    SecondSet again(session);
    ASSERT_TRUE(again.load());
    ASSERT_TRUE(again.exists());
    // A fresh SecondSet reads the written file back and copies its slot 4 into store slot 7.
    EXPECT_TRUE(again.copyToStore(session.store, 4, 7));
    EXPECT_EQ(profile(7).Name, QStringLiteral("Mail"));
}

TEST_F(Operations, AnUnreadableSecondSetSaysWhy)
{
    writeFile(QStringLiteral("Profiles/profiles2.dat"), "not a configuration\r\n");
    SecondSet second(session);
    // Content that cannot be parsed makes load() fail, usable() false, and problem() carry a
    // reason.
    EXPECT_FALSE(second.load());
    EXPECT_FALSE(second.usable());
    EXPECT_FALSE(second.problem().isEmpty());
    // On an unusable set a copy is ignored, so changed() stays false.
    second.copyFromStore(session.store, 0, 0, QString(), QString());
    EXPECT_FALSE(second.changed());
}
