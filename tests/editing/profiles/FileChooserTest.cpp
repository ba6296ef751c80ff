// The file chooser (frmImport): its three modes, the folder and drive lists, the
// `chosen file` result, and its failures; the button editor's choosers through it.
#include "ProfileTestSupport.h"

#include "editing/FileChoice.h"
#include "editing/frmImport.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

using namespace editing;
using profile_testing::ProfileFixture;
using profile_testing::whenModal;

namespace {

// Gives the chooser a Profiles folder with upper- and lower-case .tpp names and a text file, plus
// an Images folder with two pictures and a text file, so every filter has something to exclude.
struct Chooser : ProfileFixture {
    Chooser()
    {
        writeFile(QStringLiteral("Profiles/Office.tpp"), "Tippomatic Profdat V8.7.3\r\n");
        writeFile(QStringLiteral("Profiles/Old.TPP"), "Old\r\n");
        writeFile(QStringLiteral("Profiles/notes.txt"), "no profile\r\n");
        writeFile(QStringLiteral("Profiles/Images/star.png"), "png");
        writeFile(QStringLiteral("Profiles/Images/logo.BMP"), "bmp");
        writeFile(QStringLiteral("Profiles/Images/readme.txt"), "text");
    }
    static QStringList names(const QListWidget* list)
    {
        // Keeps row order, so comparisons check the sort as well as the contents.
        QStringList entries;
        for (int row = 0; row < list->count(); ++row)
            entries.append(list->item(row)->text());
        return entries;
    }
};

}  // namespace

// ArrangeMode alone picks between profile import and image mode; with ArrangeMode still true, the
// any-file flag switches to AnyFile. The flag is cleared before the languageForm checks so nothing
// later sees it set.
TEST_F(Chooser, TheModeFollowsArrangeModeAndTheAnyFileFlag)
{
    session.run.ArrangeMode = false;
    EXPECT_EQ(frmImport::modeFromState(session), ChooserMode::ProfileImport);
    session.run.ArrangeMode = true;
    EXPECT_EQ(frmImport::modeFromState(session), ChooserMode::Image);
    setAnyFileFlag(true);
    EXPECT_EQ(frmImport::modeFromState(session), ChooserMode::AnyFile);
    setAnyFileFlag(false);
    EXPECT_EQ(frmImport::languageForm(ChooserMode::ProfileImport), 13);
    EXPECT_EQ(frmImport::languageForm(ChooserMode::Image), 28);
    EXPECT_EQ(frmImport::languageForm(ChooserMode::AnyFile), 32);
}

// The extension match ignores case (Office.tpp and Old.TPP) and notes.txt is left out. OK stays
// disabled until a file is picked, and the result is folder plus "/" plus name, also kept as
// lastChosenFile.
TEST_F(Chooser, ProfileImportListsProfileFilesAndChoosesTheFullPath)
{
    frmImport chooser(session, ChooserMode::ProfileImport);
    EXPECT_EQ(chooser.folder(), QDir::cleanPath(path(QStringLiteral("Profiles"))));
    EXPECT_EQ(names(chooser.fileList()), (QStringList{QStringLiteral("Office.tpp"), QStringLiteral("Old.TPP")}));
    EXPECT_TRUE(chooser.driveList()->isEnabled());
    EXPECT_TRUE(chooser.folderList()->isEnabled());
    EXPECT_FALSE(chooser.okButton()->isEnabled());
    EXPECT_EQ(chooser.windowTitle(), QStringLiteral("Choose profile to import"));

    chooser.clickFile(QStringLiteral("Office.tpp"));
    EXPECT_EQ(chooser.selectionField()->text(), QStringLiteral("Office.tpp"));
    EXPECT_TRUE(chooser.okButton()->isEnabled());
    chooser.okButton()->click();
    EXPECT_EQ(chooser.result(), QDialog::Accepted);
    EXPECT_EQ(chooser.chosenFile(), chooser.folder() + QStringLiteral("/Office.tpp"));
    EXPECT_EQ(lastChosenFile(), chooser.chosenFile());
}

// Only the pictures are listed and readme.txt is not. The drive and folder lists are disabled, so
// the user cannot leave the Images folder, and the result is the bare file name, not a path.
TEST_F(Chooser, ImageModeShowsPicturesOnlyAndChoosesTheBareName)
{
    frmImport chooser(session, ChooserMode::Image);
    EXPECT_EQ(names(chooser.fileList()), (QStringList{QStringLiteral("logo.BMP"), QStringLiteral("star.png")}));
    EXPECT_FALSE(chooser.driveList()->isEnabled());
    EXPECT_FALSE(chooser.folderList()->isEnabled());
    chooser.doubleClickFile(QStringLiteral("star.png"));  // selects and acts as OK
    EXPECT_FALSE(chooser.isVisible());
    EXPECT_EQ(chooser.chosenFile(), QStringLiteral("star.png"));
}

// Any-file mode starts in the user's home folder and lists every file. trimmed() allows for
// leading padding in the folder entries. Emitting itemActivated stands for a double click or
// Enter.
TEST_F(Chooser, AnyFileModeBrowsesFoldersAndAddsExactlyOneSlash)
{
    frmImport chooser(session, ChooserMode::AnyFile);
    EXPECT_EQ(chooser.folder(), QDir::cleanPath(QDir::homePath()));
    ASSERT_TRUE(chooser.chooseFolder(path(QStringLiteral("Profiles"))));
    // The folder list: the path down from the root, then the sub-folders.
    const QStringList folders = names(chooser.folderList());
    ASSERT_FALSE(folders.isEmpty());
    EXPECT_EQ(folders.first(), QStringLiteral("/"));
    EXPECT_EQ(folders.last().trimmed(), QStringLiteral("Images"));
    // Opening a folder from the list (double click or Enter).
    QListWidgetItem* images = chooser.folderList()->item(chooser.folderList()->count() - 1);
    emit chooser.folderList()->itemActivated(images);
    EXPECT_TRUE(chooser.folder().endsWith(QStringLiteral("/Profiles/Images")));
    EXPECT_EQ(names(chooser.fileList()),
              (QStringList{QStringLiteral("logo.BMP"), QStringLiteral("readme.txt"), QStringLiteral("star.png")}));
    chooser.clickFile(QStringLiteral("readme.txt"));
    chooser.acceptChoice();
    EXPECT_EQ(chooser.chosenFile(), chooser.folder() + QStringLiteral("/readme.txt"));

    // At the root the folder is "/" and the name "etc", and the result is "/etc", not "//etc".
    frmImport atRoot(session, ChooserMode::AnyFile);
    ASSERT_TRUE(atRoot.chooseFolder(QStringLiteral("/")));
    atRoot.selectionField()->setText(QStringLiteral("etc"));
    atRoot.acceptChoice();
    EXPECT_EQ(atRoot.chosenFile(), QStringLiteral("/etc"));
}

// Even after a file was clicked, clearing the selection box makes the result empty.
TEST_F(Chooser, AnEmptySelectionChoosesNothing)
{
    frmImport chooser(session, ChooserMode::ProfileImport);
    chooser.clickFile(QStringLiteral("Office.tpp"));
    chooser.selectionField()->clear();
    chooser.acceptChoice();
    EXPECT_TRUE(chooser.chosenFile().isEmpty());
}

// The first chooser leaves a result in lastChosenFile. The close box then yields Rejected and
// clears both its own result and lastChosenFile, and Cancel likewise chooses nothing.
TEST_F(Chooser, TheCloseBoxAndCancelChooseNothingWhateverCameBefore)
{
    {
        frmImport first(session, ChooserMode::ProfileImport);
        first.clickFile(QStringLiteral("Office.tpp"));
        first.acceptChoice();
        ASSERT_FALSE(lastChosenFile().isEmpty());
    }
    frmImport chooser(session, ChooserMode::ProfileImport);
    chooser.show();
    chooser.clickFile(QStringLiteral("Old.TPP"));
    chooser.close();
    EXPECT_EQ(chooser.result(), QDialog::Rejected);
    EXPECT_TRUE(chooser.chosenFile().isEmpty());
    EXPECT_TRUE(lastChosenFile().isEmpty());

    frmImport again(session, ChooserMode::Image);
    again.clickFile(QStringLiteral("star.png"));
    again.cancelButton()->click();
    EXPECT_TRUE(again.chosenFile().isEmpty());
}

// Return in the folder list opens the highlighted folder and does not trigger the default button,
// so the dialog stays visible; reject() closes the shown window at the end.
TEST_F(Chooser, EnterInTheFolderListOpensTheFolderWithoutClosing)
{
    frmImport chooser(session, ChooserMode::ProfileImport);
    chooser.show();
    QListWidget* folders = chooser.folderList();
    folders->setCurrentRow(folders->count() - 1);  // Images
    QTest::keyClick(folders, Qt::Key_Return);
    EXPECT_TRUE(chooser.isVisible());
    EXPECT_TRUE(chooser.folder().endsWith(QStringLiteral("/Images")));
    chooser.reject();
}

// The second drive's path does not exist, so choosing it fails with one beep and one warning. The
// drive list falls back to index 0, the folder stays on the first drive, and choosing that drive
// still works.
TEST_F(Chooser, AFailingDriveWarnsAndGoesBackToTheFirstDrive)
{
    frmImport chooser(session, ChooserMode::AnyFile);
    chooser.setDrives({{QStringLiteral("home"), path(QStringLiteral("Profiles"))},
                       {QStringLiteral("stick"), path(QStringLiteral("no-such-volume"))}});
    EXPECT_FALSE(chooser.chooseDrive(1));
    EXPECT_EQ(notifier.beeps, 1);
    ASSERT_EQ(notifier.shown.size(), 1);
    EXPECT_EQ(notifier.shown[0].title, QStringLiteral("Attention"));
    EXPECT_EQ(notifier.shown[0].text, QStringLiteral("The drive is not ready !"));
    EXPECT_EQ(chooser.driveList()->currentIndex(), 0);
    EXPECT_EQ(chooser.folder(), QDir::cleanPath(path(QStringLiteral("Profiles"))));
    EXPECT_TRUE(chooser.chooseDrive(0));
}

// With Profiles gone the start folder is unusable: exec() shows an error and an explanation, then
// returns Rejected on its own. The 240 ms floor leaves some slack below the 250 ms delay.
TEST_F(Chooser, AMissingProfilesFolderWarnsAndCancelsItself)
{
    ASSERT_TRUE(QDir(path(QStringLiteral("Profiles"))).removeRecursively());
    frmImport chooser(session, ChooserMode::ProfileImport);
    EXPECT_FALSE(chooser.startFolderUsable());
    QElapsedTimer timer;
    timer.start();
    EXPECT_EQ(chooser.exec(), QDialog::Rejected);  // by itself, 250 ms after the warning
    EXPECT_GE(timer.elapsed(), 240);
    EXPECT_TRUE(chooser.chosenFile().isEmpty());
    ASSERT_EQ(notifier.shown.size(), 2);
    EXPECT_EQ(notifier.shown[0].title, QStringLiteral("Error Message"));
    EXPECT_EQ(notifier.shown[0].text, QStringLiteral("Path not found (76)"));
    EXPECT_EQ(notifier.shown[1].title, QStringLiteral("Message"));
    EXPECT_EQ(notifier.shown[1].text,
              QStringLiteral("TP needs a sub folder in the Tippomatic folder namend <Profiles> for the Im- & Export function!"));
}

// The explanation names the folder to create, starting with the home path.
TEST_F(Chooser, AMissingImagesFolderSaysWhereToCreateIt)
{
    ASSERT_TRUE(QDir(path(QStringLiteral("Profiles/Images"))).removeRecursively());
    frmImport chooser(session, ChooserMode::Image);
    EXPECT_EQ(chooser.exec(), QDialog::Rejected);
    ASSERT_EQ(notifier.shown.size(), 2);
    EXPECT_TRUE(notifier.shown[1].text.startsWith(QStringLiteral("TP needs a sub folder including the TP Profiles-folder")));
    EXPECT_TRUE(notifier.shown[1].text.contains(QStringLiteral("Please create: ") + home));
}

// whenModal runs each callback once the modal chooser appears. In image mode chooseFileDialog
// returns the full path under Profiles/Images, although the chooser itself yields only the bare
// name.
TEST_F(Chooser, TheEditorsChoosersGoThroughIt)
{
    whenModal<frmImport>([](frmImport& chooser) {
        EXPECT_EQ(chooser.mode(), ChooserMode::Image);
        chooser.doubleClickFile(QStringLiteral("star.png"));
    });
    EXPECT_EQ(chooseFileDialog(nullptr, session, FileMode::Image), path(QStringLiteral("Profiles/Images")) + QStringLiteral("/star.png"));

    // The any-file flag is set only for the duration of the call and is read back false
    // afterwards.
    whenModal<frmImport>([this](frmImport& chooser) {
        EXPECT_EQ(chooser.mode(), ChooserMode::AnyFile);
        EXPECT_TRUE(anyFileFlag());  // set for the call
        chooser.chooseFolder(path(QStringLiteral("Profiles")));
        chooser.doubleClickFile(QStringLiteral("notes.txt"));
    });
    EXPECT_EQ(chooseFileDialog(nullptr, session, FileMode::AnyFile),
              QDir::cleanPath(path(QStringLiteral("Profiles"))) + QStringLiteral("/notes.txt"));
    EXPECT_FALSE(anyFileFlag());  // cleared right after

    // A rejected chooser makes chooseFileDialog return an empty string.
    whenModal<frmImport>([](frmImport& chooser) { chooser.reject(); });
    EXPECT_TRUE(chooseFileDialog(nullptr, session, FileMode::Image).isEmpty());
}
