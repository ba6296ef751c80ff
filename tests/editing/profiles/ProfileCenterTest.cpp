// The profile center (frmProfCenter): renames, moves, clears and copies of slots, the
// profile files (export, import, rename, delete), the second configuration file,
// dated backups and restoring one, OK, Cancel and the close box.
#include "ProfileTestSupport.h"

#include "core/ConfigOperations.h"
#include "editing/profiles/frmProfCenter.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

using namespace editing;
using profile_testing::ProfileFixture;
using profile_testing::whenModal;

namespace {

// currentProfile starts at 4, so tests can see OK reset it to 0 and Cancel leave it.
struct Center : ProfileFixture {
    std::unique_ptr<frmProfCenter> window;

    Center() { session.run.currentProfile = 4; }
    // Replaces any earlier window and does not show it; tests that need focus or the close box
    // call show() themselves.
    frmProfCenter& open()
    {
        window = std::make_unique<frmProfCenter>(session, engine, host);
        return *window;
    }
    QStringList entries() const
    {
        // Reads the list text, which can differ from the stored names until OK.
        QStringList list;
        for (int slot = 0; slot < window->slotList()->count(); ++slot)
            list.append(window->slotEntry(slot));
        return list;
    }
    QStringList files() const
    {
        QStringList list;
        for (int row = 0; row < window->fileList()->count(); ++row)
            list.append(window->fileList()->item(row)->text());
        return list;
    }
    // The user types a new name into the profile name box.
    void typeName(const QString& text)
    {
        window->profileNameBox()->selectAll();
        QTest::keyClicks(window->profileNameBox(), text);
    }
};

}  // namespace

// Only .tpp files are listed, in either case and sorted. Slot 0 is selected, so the up arrow is
// off, and the last slot turns the down arrow off. Import waits for a chosen file. The engine's
// dialogOpen and panelMenuBlock flags stay set while the window is open and are cleared by
// cancel().
TEST_F(Center, OpeningShowsTheSlotsAndTheProfileFiles)
{
    writeFile(QStringLiteral("Profiles/Travel.tpp"), "x");
    writeFile(QStringLiteral("Profiles/Budget.TPP"), "x");
    writeFile(QStringLiteral("Profiles/other.txt"), "x");
    frmProfCenter& c = open();
    EXPECT_EQ(c.windowTitle(), QStringLiteral("Profile Center"));
    EXPECT_EQ(entries(), profile_testing::kNames);
    EXPECT_EQ(c.selectedSlot(), 0);
    EXPECT_EQ(c.profileNameBox()->text(), QStringLiteral("Office"));
    EXPECT_EQ(files(), (QStringList{QStringLiteral("Budget.TPP"), QStringLiteral("Travel.tpp")}));
    EXPECT_FALSE(c.upArrow()->isEnabled());
    EXPECT_TRUE(c.downArrow()->isEnabled());
    EXPECT_FALSE(c.importArrow()->isEnabled());
    EXPECT_FALSE(c.deleteButton()->isEnabled());
    EXPECT_TRUE(engine.state().dialogOpen);
    EXPECT_TRUE(engine.state().panelMenuBlock);
    c.selectSlot(9);
    EXPECT_TRUE(c.upArrow()->isEnabled());
    EXPECT_FALSE(c.downArrow()->isEnabled());
    c.cancel();
    EXPECT_FALSE(engine.state().dialogOpen);
    EXPECT_FALSE(engine.state().panelMenuBlock);
}

// After the up click slots 2 to 4 read Code, Games, Music, and two down clicks then give Games,
// Music, Code. Buttons travel with the profile, while PlacementTop stays with the slot, so slot 4
// keeps 104.
TEST_F(Center, RenameAndReorderThenOkWritesTheFileAndShowsProfileOne)
{
    frmProfCenter& c = open();
    c.selectSlot(1);
    typeName(QStringLiteral("Post"));
    EXPECT_EQ(c.slotEntry(1), QStringLiteral("Post"));
    EXPECT_EQ(profile(1).Name, QStringLiteral("Mail"));  // only the list until OK
    c.selectSlot(3);
    c.upArrow()->click();
    EXPECT_EQ(c.selectedSlot(), 2);  // the selection follows the moved profile
    EXPECT_EQ(c.slotEntry(2), QStringLiteral("Code"));
    EXPECT_EQ(c.slotEntry(3), QStringLiteral("Games"));
    EXPECT_EQ(c.profileNameBox()->text(), QStringLiteral("Code"));
    c.downArrow()->click();
    c.downArrow()->click();
    EXPECT_EQ(c.selectedSlot(), 4);
    EXPECT_EQ(entries().mid(2, 3), (QStringList{QStringLiteral("Games"), QStringLiteral("Music"), QStringLiteral("Code")}));

    c.okButton()->click();
    EXPECT_EQ(c.result(), QDialog::Accepted);
    auto disk = onDisk();
    ASSERT_TRUE(disk);
    EXPECT_EQ(disk->profiles[1].Name, QStringLiteral("Post"));
    EXPECT_EQ(disk->profiles[4].Name, QStringLiteral("Code"));
    EXPECT_EQ(disk->profiles[4].Buttons[0].Caption, QStringLiteral("Code 1"));
    EXPECT_EQ(disk->profiles[3].Buttons[0].Caption, QStringLiteral("Music 1"));
    EXPECT_EQ(disk->profiles[4].PlacementTop, 104);  // placement stays with the slot
    EXPECT_EQ(disk->settings.StartProfile, 3);
    EXPECT_EQ(session.run.currentProfile, 0);
    EXPECT_EQ(panel.calls, (QStringList{QStringLiteral("menus"), QStringLiteral("compact 3")}));
    EXPECT_FALSE(engine.state().dialogOpen);
}

// OK zeroes every element of a temporary MatrixOverride.
TEST_F(Center, OkClearsTheTemporaryMatrices)
{
    profile(6).MatrixOverride = {4, 4, 1, 1};
    frmProfCenter& c = open();
    c.ok();
    EXPECT_EQ(profile(6).MatrixOverride, (std::array<int16_t, 4>{}));
}

// Return commits "Fun" to the list only, so Esc brings back the stored "Games". A false escapeMark
// and a result of 0 show that Esc did not close the dialog.
TEST_F(Center, EnterAndEscInTheNameBox)
{
    frmProfCenter& c = open();
    c.selectSlot(2);
    typeName(QStringLiteral("Fun"));
    QTest::keyClick(c.profileNameBox(), Qt::Key_Return);
    EXPECT_EQ(c.slotEntry(2), QStringLiteral("Fun"));
    typeName(QStringLiteral("Nonsense"));
    EXPECT_EQ(c.slotEntry(2), QStringLiteral("Nonsense"));
    QTest::keyClick(c.profileNameBox(), Qt::Key_Escape);
    // The stored name comes back in the box and the list; the dialog stays open.
    EXPECT_EQ(c.profileNameBox()->text(), QStringLiteral("Games"));
    EXPECT_EQ(c.slotEntry(2), QStringLiteral("Games"));
    EXPECT_FALSE(c.escapeMark());
    EXPECT_EQ(c.result(), 0);
}

// Emptying the box beeps, and both the list and the box keep or get back "Mail".
TEST_F(Center, AnEmptyNameIsRefusedWithABeep)
{
    frmProfCenter& c = open();
    c.selectSlot(1);
    c.profileNameBox()->selectAll();
    QTest::keyClick(c.profileNameBox(), Qt::Key_Delete);
    EXPECT_EQ(desktop.beeps(), 1);
    EXPECT_EQ(c.slotEntry(1), QStringLiteral("Mail"));
    c.selectSlot(1);
    EXPECT_EQ(c.profileNameBox()->text(), QStringLiteral("Mail"));
}

// Clear writes into the store at once, as the name check before Cancel shows. Cancel reads all
// names, the cleared slot's buttons and the current profile back.
TEST_F(Center, CancelReadsEverythingBack)
{
    frmProfCenter& c = open();
    c.selectSlot(0);
    typeName(QStringLiteral("Renamed"));
    c.downArrow()->click();
    c.selectSlot(5);
    c.clearButton()->click();
    EXPECT_EQ(profile(5).Name, QStringLiteral("#6 - free"));
    c.cancelButton()->click();
    EXPECT_EQ(c.result(), QDialog::Rejected);
    for (int slot = 0; slot < core::kProfileCount; ++slot)
        EXPECT_EQ(profile(slot).Name, profile_testing::kNames[slot]);
    EXPECT_EQ(profile(5).Buttons[0].Caption, QStringLiteral("Phone 1"));
    EXPECT_EQ(session.run.currentProfile, 4);
}

// The close box keeps the move in memory (slot 2 becomes Code) but neither writes it to disk nor
// keeps the rename.
TEST_F(Center, TheCloseBoxKeepsMovesUnsavedAndDropsRenames)
{
    frmProfCenter& c = open();
    c.show();
    c.selectSlot(0);
    typeName(QStringLiteral("Renamed"));
    c.selectSlot(3);
    c.upArrow()->click();
    c.close();
    EXPECT_EQ(profile(2).Name, QStringLiteral("Code"));
    EXPECT_EQ(profile(0).Name, QStringLiteral("Office"));
    EXPECT_EQ(onDisk()->profiles[2].Name, QStringLiteral("Games"));
    EXPECT_FALSE(engine.state().dialogOpen);

    // Opened from the menu: the matrix is rebuilt afterwards, whatever closed it.
    panel.calls.clear();
    // When the menu path opens the center, the close box makes openProfileCenter return false and
    // MakeMatrix is the only panel call.
    whenModal<frmProfCenter>([](frmProfCenter& center) { center.close(); });
    EXPECT_FALSE(openProfileCenter(session, engine, host));
    EXPECT_EQ(panel.calls, (QStringList{QStringLiteral("MakeMatrix")}));
}

// Clear needs no confirmation: the slot is renamed "#8 - free" for index 7, its first button
// caption becomes "Opt" and its images are removed.
TEST_F(Center, ClearEmptiesTheSlotAtOnce)
{
    frmProfCenter& c = open();
    c.selectSlot(7);
    c.clearButton()->click();
    EXPECT_EQ(c.slotEntry(7), QStringLiteral("#8 - free"));
    EXPECT_EQ(c.profileNameBox()->text(), QStringLiteral("#8 - free"));
    EXPECT_EQ(profile(7).Buttons[0].Caption, QStringLiteral("Opt"));
    EXPECT_TRUE(profile(7).Buttons[1].ImageFile.isEmpty());
    EXPECT_TRUE(notifier.shown.isEmpty());
}

TEST_F(Center, CopyBetweenSlotsAsksAndNamesTheCopy)
{
    frmProfCenter& c = open();
    c.selectSlot(1);
    typeName(QStringLiteral("Post"));
    QStringList offered;
    // chooseEntry replaces the target picker; the offered entries use the list names numbered from
    // 1, and returning 6 picks slot index 6.
    c.chooseEntry = [&offered](const QString&, const QStringList& entries) {
        offered = entries;
        return 6;
    };
    // The copy takes the list name plus " (copy)" and the source's stored buttons, while the
    // target keeps its own PlacementTop.
    notifier.answers = {core::Notifier::Answer::Yes};
    c.copyButton()->click();
    EXPECT_EQ(offered.value(1), QStringLiteral("2: Post"));
    ASSERT_EQ(notifier.shown.size(), 1);
    EXPECT_EQ(notifier.shown[0].text, QStringLiteral("Profile <Web> will be overwritten !\rAre you sure?"));
    EXPECT_EQ(c.slotEntry(6), QStringLiteral("Post (copy)"));
    EXPECT_EQ(c.selectedSlot(), 6);
    EXPECT_EQ(profile(6).Buttons[0].Caption, QStringLiteral("Mail 1"));
    EXPECT_EQ(profile(6).PlacementTop, 106);

    // Answered No, or the slot itself: nothing happens.
    c.chooseEntry = [](const QString&, const QStringList&) { return 2; };
    c.copyButton()->click();
    EXPECT_EQ(profile(2).Name, QStringLiteral("Games"));
    c.chooseEntry = [](const QString&, const QStringList&) { return 6; };
    c.copyButton()->click();
    EXPECT_EQ(desktop.beeps(), 1);
}

TEST_F(Center, ExportImportAndDeleteProfileFiles)
{
    frmProfCenter& c = open();
    c.selectSlot(0);
    typeName(QStringLiteral("Office 2026"));
    // The export goes to Profiles under the list name, is selected at once, and the file name box
    // shows it without .tpp.
    c.exportArrow()->click();
    ASSERT_TRUE(exists(QStringLiteral("Profiles/Office 2026.tpp")));
    EXPECT_EQ(files(), (QStringList{QStringLiteral("Office 2026.tpp")}));
    EXPECT_EQ(c.selectedFile(), QStringLiteral("Office 2026.tpp"));
    EXPECT_EQ(c.fileNameBox()->text(), QStringLiteral("Office 2026"));
    EXPECT_TRUE(c.importArrow()->isEnabled());

    // Importing a file into slot 5 (index 4) names the slot after the file.
    c.selectSlot(4);
    // The import overwrites slot index 4 without asking and names the slot after the file.
    c.importArrow()->click();
    EXPECT_TRUE(notifier.shown.size() == 1);  // only the export's report: the import asks nothing
    EXPECT_EQ(c.slotEntry(4), QStringLiteral("Office 2026"));
    EXPECT_EQ(profile(4).Name, QStringLiteral("Office 2026"));
    EXPECT_EQ(profile(4).Buttons[0].Caption, QStringLiteral("Office 1"));

    // Deleting asks nothing; the file name box is emptied with a beep.
    const int beeps = desktop.beeps();
    c.deleteButton()->click();
    EXPECT_FALSE(exists(QStringLiteral("Profiles/Office 2026.tpp")));
    EXPECT_TRUE(files().isEmpty());
    EXPECT_TRUE(c.fileNameBox()->text().isEmpty());
    EXPECT_EQ(desktop.beeps(), beeps + 1);
    EXPECT_FALSE(c.deleteButton()->isEnabled());
    EXPECT_FALSE(c.importArrow()->isEnabled());
    EXPECT_EQ(notifier.shown.size(), 1);
}

TEST_F(Center, ExportUsesTheListNameAndStaysInsideProfiles)
{
    frmProfCenter& c = open();
    c.selectSlot(3);
    // setText bypasses typing; however the name is written, the export must land inside Profiles
    // as exactly one .tpp.
    c.profileNameBox()->setText(QStringLiteral("../outside"));  // the box has no key filter
    c.exportArrow()->click();
    EXPECT_FALSE(QFileInfo::exists(home + QStringLiteral("/outside.tpp")));
    const QStringList written = QDir(path(QStringLiteral("Profiles"))).entryList({QStringLiteral("*.tpp")});
    EXPECT_EQ(written.size(), 1);
}

TEST_F(Center, RenamingAFileWhenLeavingItsNameBox)
{
    writeFile(QStringLiteral("Profiles/Draft.tpp"), "draft");
    writeFile(QStringLiteral("Profiles/Taken.tpp"), "taken");
    frmProfCenter& c = open();
    c.selectFile(QStringLiteral("Draft.tpp"));
    EXPECT_EQ(c.fileNameBox()->text(), QStringLiteral("Draft"));
    c.fileNameBox()->selectAll();
    QTest::keyClicks(c.fileNameBox(), QStringLiteral("Final"));
    // Return leaves the box, and leaving it renames the file while keeping its bytes.
    QTest::keyClick(c.fileNameBox(), Qt::Key_Return);  // leaves the box
    EXPECT_TRUE(exists(QStringLiteral("Profiles/Final.tpp")));
    EXPECT_FALSE(exists(QStringLiteral("Profiles/Draft.tpp")));
    EXPECT_EQ(readFile(QStringLiteral("Profiles/Final.tpp")), QByteArray("draft"));
    EXPECT_EQ(c.selectedFile(), QStringLiteral("Final.tpp"));

    // Esc keeps the old name.
    c.fileNameBox()->selectAll();
    QTest::keyClicks(c.fileNameBox(), QStringLiteral("Other"));
    QTest::keyClick(c.fileNameBox(), Qt::Key_Escape);
    EXPECT_TRUE(exists(QStringLiteral("Profiles/Final.tpp")));
    EXPECT_EQ(c.fileNameBox()->text(), QStringLiteral("Final"));
    EXPECT_EQ(c.result(), 0);

    // Refused: the target exists, or the name would leave the folder.
    for (const QString& bad : {QStringLiteral("Taken"), QStringLiteral("../Final"), QStringLiteral("a/b")}) {
        notifier.shown.clear();
        c.fileNameBox()->selectAll();
        QTest::keyClicks(c.fileNameBox(), bad);
        QTest::keyClick(c.fileNameBox(), Qt::Key_Return);
        ASSERT_EQ(notifier.shown.size(), 1) << bad.toStdString();
        EXPECT_EQ(notifier.shown[0].title, QStringLiteral("Warning"));
        EXPECT_EQ(c.fileNameBox()->text(), QStringLiteral("Final"));
    }
    EXPECT_EQ(readFile(QStringLiteral("Profiles/Taken.tpp")), QByteArray("taken"));
    EXPECT_EQ(QDir(path(QStringLiteral("Profiles"))).entryList({QStringLiteral("*.tpp")}).size(), 2);
}

TEST_F(Center, BackupWritesADatedCopy)
{
    frmProfCenter& c = open();
    c.backupButton()->click();
    // The backup name is Profiles, six digits, an underscore, four digits, then .bak, and the file
    // holds the same bytes as Profiles.dat.
    const QStringList backups = QDir(path(QStringLiteral("Profiles"))).entryList({QStringLiteral("Profiles*.bak")});
    ASSERT_EQ(backups.size(), 1);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^Profiles\\d{6}_\\d{4}\\.bak$")).match(backups[0]).hasMatch());
    EXPECT_EQ(readFile(QStringLiteral("Profiles/") + backups[0]), readFile(QStringLiteral("Profiles/Profiles.dat")));
    ASSERT_EQ(notifier.shown.size(), 1);
    EXPECT_EQ(notifier.shown[0].title, QStringLiteral("Information"));
    // Later writes go to Profiles.dat again.
    c.ok();
    EXPECT_EQ(onDisk()->profiles[0].Name, QStringLiteral("Office"));
}

// Folders take the names for this minute and the next, so a minute that rolls over before the call
// still hits a taken name. The failed backup leaves BackupPath empty.
TEST_F(Center, ABackupThatCannotBeWrittenSaysWhere)
{
    // Every backup name of this minute and the next is taken by a folder: the write fails
    // as it does in a read-only folder, even for root.
    const QDateTime now = QDateTime::currentDateTime();
    for (int minute = 0; minute < 2; ++minute)
        QDir(path(QStringLiteral("Profiles"))).mkdir(core::backupFileName(now.addSecs(60 * minute)));
    frmProfCenter& c = open();
    c.backup();
    ASSERT_EQ(notifier.shown.size(), 2);
    EXPECT_EQ(notifier.shown[0].title, QStringLiteral("Error Message"));
    EXPECT_TRUE(notifier.shown[1].text.startsWith(QStringLiteral("The backup could not be written to")));
    EXPECT_TRUE(notifier.shown[1].text.contains(QStringLiteral(".bak")));
    EXPECT_TRUE(session.run.BackupPath.isEmpty());
    // The configuration itself is untouched and still written where it belongs.
    c.ok();
    EXPECT_TRUE(onDisk());
}

TEST_F(Center, RestoringABackupReplacesTheProfilesUntilOkOrCancel)
{
    // The backup name carries its timestamp, and the offered entry repeats that time in readable
    // form.
    ASSERT_TRUE(core::BackupConfiguration(session, QDateTime(QDate(2025, 1, 2), QTime(3, 4))));
    profile(0).Name = QStringLiteral("Changed later");
    profile(0).Buttons[0].Caption = QStringLiteral("later");
    ASSERT_TRUE(core::WriteConfiguration(session));
    notifier.shown.clear();

    frmProfCenter& c = open();
    QStringList offered;
    c.chooseEntry = [&offered](const QString&, const QStringList& entries) {
        offered = entries;
        return 0;
    };
    notifier.answers = {core::Notifier::Answer::Yes};
    // The restore replaces the profiles in memory only: the disk keeps "Changed later" until OK
    // writes the restored set.
    c.restoreButton()->click();
    EXPECT_EQ(offered, (QStringList{QStringLiteral("Profiles250102_0304.bak  (2025-01-02 03:04)")}));
    EXPECT_EQ(c.slotEntry(0), QStringLiteral("Office"));
    EXPECT_EQ(profile(0).Buttons[0].Caption, QStringLiteral("Office 1"));
    EXPECT_EQ(onDisk()->profiles[0].Name, QStringLiteral("Changed later"));  // not yet written
    c.ok();
    EXPECT_EQ(onDisk()->profiles[0].Name, QStringLiteral("Office"));
    EXPECT_EQ(onDisk()->profiles[0].Buttons[0].Caption, QStringLiteral("Office 1"));
}

// With no backup there is one message. With an unreadable .bak, a No answer asks one question and
// does nothing; a Yes adds an error, and the profiles stay unchanged.
TEST_F(Center, ARestoreAnsweredNoOrUnreadableChangesNothing)
{
    frmProfCenter& c = open();
    c.chooseEntry = [](const QString&, const QStringList&) { return 0; };
    c.restoreBackup();  // none there
    ASSERT_EQ(notifier.shown.size(), 1);
    EXPECT_TRUE(notifier.shown[0].text.startsWith(QStringLiteral("There is no backup")));

    writeFile(QStringLiteral("Profiles/Profiles250102_0304.bak"), "garbage\r\n");
    notifier.shown.clear();
    c.restoreBackup();  // answered No
    EXPECT_EQ(notifier.shown.size(), 1);
    notifier.answers = {core::Notifier::Answer::Yes};
    c.restoreBackup();
    ASSERT_EQ(notifier.shown.size(), 3);
    EXPECT_EQ(notifier.shown[2].title, QStringLiteral("Error Message"));
    EXPECT_EQ(profile(0).Name, QStringLiteral("Office"));
}

TEST_F(Center, CopyingToAndFromTheSecondSet)
{
    frmProfCenter& c = open();
    // With no profiles2.dat the second set shows all 10 slots as free entries. Export needs both a
    // slot and a second-set target, and import stays off while no second set exists.
    c.showPage(frmProfCenter::SecondSetPage);
    EXPECT_EQ(c.secondSetList()->count(), 10);
    EXPECT_EQ(c.secondSetList()->item(0)->text(), QStringLiteral("1: #1 - free"));
    EXPECT_FALSE(c.exportArrow()->isEnabled());  // no target chosen yet
    c.selectSlot(2);
    c.selectSecondSlot(5);
    EXPECT_TRUE(c.exportArrow()->isEnabled());
    EXPECT_FALSE(c.importArrow()->isEnabled());  // there is no second set yet
    notifier.answers = {core::Notifier::Answer::Yes};
    // The list updates at once, but profiles2.dat is written only by OK.
    c.exportArrow()->click();
    EXPECT_EQ(notifier.shown.last().text, QStringLiteral("Profile <#6 - free> will be overwritten !\rAre you sure?"));
    EXPECT_EQ(c.secondSetList()->item(5)->text(), QStringLiteral("6: Games"));
    EXPECT_FALSE(exists(QStringLiteral("Profiles/profiles2.dat")));  // written with OK

    c.ok();
    auto second = onDisk(QStringLiteral("Profiles/profiles2.dat"));
    ASSERT_TRUE(second);
    EXPECT_EQ(second->profiles[5].Name, QStringLiteral("Games"));
    EXPECT_EQ(second->profiles[5].Buttons[0].Caption, QStringLiteral("Games 1"));

    // Back the other way: from the second set into slot 9.
    frmProfCenter& again = open();
    again.selectSlot(9);
    again.selectSecondSlot(5);
    EXPECT_TRUE(again.importArrow()->isEnabled());
    again.importArrow()->click();
    EXPECT_EQ(again.slotEntry(9), QStringLiteral("Games"));
    EXPECT_EQ(profile(9).Buttons[1].ImageFile, QStringLiteral("games.png"));
    again.ok();
    EXPECT_EQ(onDisk()->profiles[9].Name, QStringLiteral("Games"));
}

TEST_F(Center, CancelLeavesTheSecondSetUnwritten)
{
    frmProfCenter& c = open();
    c.selectSlot(1);
    c.selectSecondSlot(0);
    notifier.answers = {core::Notifier::Answer::Yes};
    // Cancel discards a pending export, so profiles2.dat is never created.
    c.exportSlot();
    c.cancel();
    EXPECT_FALSE(exists(QStringLiteral("Profiles/profiles2.dat")));
}

TEST_F(Center, AnUnreadableSecondSetIsShownAndLeftAlone)
{
    // An unreadable second set disables its list and both arrows, and OK leaves the file's bytes
    // untouched.
    writeFile(QStringLiteral("Profiles/profiles2.dat"), "broken\r\n");
    frmProfCenter& c = open();
    c.showPage(frmProfCenter::SecondSetPage);
    EXPECT_FALSE(c.secondSetList()->isEnabled());
    EXPECT_TRUE(c.secondSetState()->text().startsWith(QStringLiteral("profiles2.dat cannot be read")));
    EXPECT_FALSE(c.exportArrow()->isEnabled());
    EXPECT_FALSE(c.importArrow()->isEnabled());
    c.ok();
    EXPECT_EQ(readFile(QStringLiteral("Profiles/profiles2.dat")), QByteArray("broken\r\n"));
}

TEST_F(Center, HelpShowsItsPage)
{
    frmProfCenter& c = open();
    c.helpButton()->click();
    // Help goes through the scripted run UI as a single shown entry.
    ASSERT_EQ(ui.shown().size(), 1);
    EXPECT_EQ(ui.shown()[0].text, QStringLiteral("Center help"));
}

TEST_F(Center, ARedirectedConfigurationIsNotWrittenButOkStillCloses)
{
    // With a redirected configuration, OK still accepts and closes but only reports; the file on
    // disk keeps the old name.
    session.run.ConfigRedirected = true;
    frmProfCenter& c = open();
    c.selectSlot(0);
    typeName(QStringLiteral("New"));
    c.ok();
    EXPECT_EQ(c.result(), QDialog::Accepted);
    ASSERT_EQ(notifier.shown.size(), 1);
    EXPECT_EQ(notifier.shown[0].text, QStringLiteral("Only points to another file"));
    EXPECT_EQ(onDisk()->profiles[0].Name, QStringLiteral("Office"));
}

TEST_F(Center, LeavingTheFileNameBoxWithTheMouseRenamesTheFile)
{
    writeFile(QStringLiteral("Profiles/Draft.tpp"), "draft");
    frmProfCenter& c = open();
    // Focus changes need an active window, hence show, activate and the wait before the click.
    c.show();
    c.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&c));
    c.selectFile(QStringLiteral("Draft.tpp"));
    c.fileNameBox()->setFocus();
    c.fileNameBox()->selectAll();
    QTest::keyClicks(c.fileNameBox(), QStringLiteral("Letters"));
    // A click into the slot list takes the focus: the box is left.
    QListWidget* list = c.slotList();
    // The click moves focus out of the file name box, which renames the file, and also selects
    // slot 4 and shows its name.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(4)).center());
    EXPECT_EQ(c.selectedSlot(), 4);
    EXPECT_TRUE(exists(QStringLiteral("Profiles/Letters.tpp")));
    EXPECT_FALSE(exists(QStringLiteral("Profiles/Draft.tpp")));
    EXPECT_EQ(c.profileNameBox()->text(), QStringLiteral("Music"));
    c.cancel();
}

TEST_F(Center, CopyToOffersTheSlotsInAMenu)
{
    frmProfCenter& c = open();
    c.selectSlot(0);
    notifier.answers = {core::Notifier::Answer::Yes};
    // A zero-delay timer fires once the popup's event loop is running inside copySlot(). Its first
    // action is the title, and Return on "9: Notes" copies into index 8.
    QTimer::singleShot(0, [] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_TRUE(menu);
        QStringList captions;
        QAction* target = nullptr;
        for (QAction* action : menu->actions()) {
            captions.append(action->text());
            if (action->text() == QStringLiteral("9: Notes"))
                target = action;
        }
        EXPECT_EQ(captions.first(), QStringLiteral("Copy \"Office\" to"));
        ASSERT_TRUE(target);
        menu->setActiveAction(target);
        QTest::keyClick(menu, Qt::Key_Return);
    });
    c.copySlot();
    EXPECT_EQ(profile(8).Name, QStringLiteral("Office (copy)"));
}
