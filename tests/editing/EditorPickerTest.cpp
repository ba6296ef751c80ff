// The button editor's command picker, favourites, key-to-command mode, text tools,
// drops and the tools menu.
#include "EditorTestSupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDropEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QUrl>

using namespace editing;
using editing_testing::EditorFixture;

namespace {

// Adds helpers that read the editor's group box and command list and pick an entry, on top of the
// shared editor fixture.
struct Picker : EditorFixture {
    // QComboBox::findText gives -1 for a name that is not there, and that -1 is passed on
    // unchanged to selectGroup.
    int groupIndex(const QString& name) const { return editor->groupBox()->findText(name); }
    // Collects the command list's texts from top to bottom, so order matters in the comparisons
    // below.
    QStringList listed() const
    {
        QStringList entries;
        for (int row = 0; row < editor->commandList()->count(); ++row)
            entries.append(editor->commandList()->item(row)->text());
        return entries;
    }
    void selectEntry(const QString& entry)
    {
        // Matching is exact, so an entry must be given with its parameter hint.
        const auto found = editor->commandList()->findItems(entry, Qt::MatchExactly);
        // A fatal assertion inside this void helper leaves only the helper. The calling test goes
        // on with the previous selection.
        ASSERT_EQ(found.size(), 1) << entry.toStdString();
        editor->commandList()->setCurrentItem(found.first());
    }
    QString favouritesFile() const { return home + QStringLiteral("/Profiles/favorite commands.dat"); }
};

}  // namespace

// No favourites file exists in the fresh home, so the favourites group starts selected with an
// empty list. The /APP group lists 24 entries, the same count the catalogue test gives that
// family. The user applications group lists the fixture's two named lines and stops at its empty
// third line.
TEST_F(Picker, GroupsStartWithTheFavouritesAndFillTheList)
{
    frmOptKeys& e = open(0);
    EXPECT_EQ(e.groupBox()->count(), 20);
    EXPECT_EQ(e.groupBox()->itemText(0), QStringLiteral("_Favourites"));
    EXPECT_EQ(e.groupBox()->currentIndex(), 0);
    EXPECT_TRUE(listed().isEmpty());
    e.selectGroup(groupIndex(QStringLiteral("All commands")));
    EXPECT_EQ(listed().size(), 465);
    e.selectGroup(groupIndex(QStringLiteral("Programs (/APP)")));
    EXPECT_EQ(listed().size(), 24);
    e.selectGroup(groupIndex(QStringLiteral("Internet Explorer")));
    EXPECT_EQ(listed().first(), QStringLiteral("/IE.BAR.ADDRESS.OFF"));
    e.selectGroup(groupIndex(QStringLiteral("User applications")));
    EXPECT_EQ(listed(), (QStringList{QStringLiteral("/UserApp Calc"), QStringLiteral("/UserApp Notes")}));
}

// The fixture's reference file describes only /APP.OPEN and /CLIP.CLEAR, so KEY.ENTER gets an
// empty text. Once the file is removed, the text becomes "No description" followed by the
// reference path in parentheses. A user application is described by a fixed text naming
// Profiles/UserApp.dat.
TEST_F(Picker, DescriptionsComeFromTheReferenceFile)
{
    frmOptKeys& e = open(0);
    e.selectGroup(groupIndex(QStringLiteral("All commands")));
    selectEntry(QStringLiteral("/APP.OPEN file[,par]"));
    EXPECT_EQ(e.description()->text(), QStringLiteral("Opens a file."));
    selectEntry(QStringLiteral("KEY.ENTER"));
    EXPECT_EQ(e.description()->text(), QString());
    QFile::remove(home + QStringLiteral("/manual/commands.txt"));
    selectEntry(QStringLiteral("/CLIP.CLEAR"));
    EXPECT_EQ(e.description()->text(), QStringLiteral("No description (manual/commands.txt)"));
    e.selectGroup(groupIndex(QStringLiteral("User applications")));
    selectEntry(QStringLiteral("/UserApp Calc"));
    EXPECT_EQ(e.description()->text(), QStringLiteral("Your programs, see Profiles/UserApp.dat"));
}

// Button 3 starts empty. The entry goes into the macro box as text and is stored at once, without
// passing through the simulated key sender, and the edit enables OK.
TEST_F(Picker, InsertingAnEntryPutsItInBracesAsText)
{
    frmOptKeys& e = open(3);
    e.selectGroup(groupIndex(QStringLiteral("Programs (/APP)")));
    selectEntry(QStringLiteral("/APP.POS.DESK.LEFT x%"));
    e.insertSelectedEntry();
    EXPECT_EQ(button(3).LeftMacro, QStringLiteral("{/APP.POS.DESK.LEFT x%}"));
    EXPECT_TRUE(desktop.events().empty()) << "nothing is typed through the key sender";
    EXPECT_TRUE(e.okButton()->isEnabled());

    e.selectGroup(groupIndex(QStringLiteral("All commands")));
    selectEntry(QStringLiteral("/MACRO.COPY"));
    // With the cursor moved to the start, the macro entry's expansion lands in front of the
    // earlier text.
    e.macroBox()->moveCursor(QTextCursor::Start);
    e.insertSelectedEntry();
    EXPECT_EQ(button(3).LeftMacro, QStringLiteral("{HOLD.CONTROL}c{/APP.POS.DESK.LEFT x%}"));
}

// An entry added twice is listed once, in the order it was first added, and adding switches the
// group box to the favourites. Removal rewrites the file with one CR LF-ended line per remaining
// entry. Favourites change neither the button nor OK and Apply.
TEST_F(Picker, FavouritesAddAndRemove)
{
    frmOptKeys& e = open(0);
    e.selectGroup(groupIndex(QStringLiteral("All commands")));
    e.addFavourite(QStringLiteral("KEY.ENTER"));
    e.addFavourite(QStringLiteral("/ME.QUIT"));
    e.addFavourite(QStringLiteral("KEY.ENTER"));
    EXPECT_EQ(e.groupBox()->currentIndex(), e.favouritesGroupIndex());
    EXPECT_EQ(listed(), (QStringList{QStringLiteral("KEY.ENTER"), QStringLiteral("/ME.QUIT")}));
    e.removeFavourite(QStringLiteral("KEY.ENTER"));
    EXPECT_EQ(listed(), (QStringList{QStringLiteral("/ME.QUIT")}));
    EXPECT_EQ(readFile(QStringLiteral("Profiles/favorite commands.dat")), QByteArray("/ME.QUIT\r\n"));
    EXPECT_FALSE(okOrApplyEnabled()) << "favourites are no change to the button";
}

TEST_F(Picker, FavouritesSkipUnknownDuplicateAndDeletedUserApplicationLines)
{
    // The file holds a known user application, a line that is no entry, a user application the
    // session lacks, a key, and a repeat of the first line.
    writeFile(QStringLiteral("Profiles/favorite commands.dat"),
              "/UserApp Calc\r\nnonsense\r\n/UserApp Deleted\r\nKEY.TAB\r\n/UserApp Calc\r\n");
    frmOptKeys& e = open(0);
    // Only the known entries survive loading, each once and in file order. The next save writes
    // only what is listed.
    EXPECT_EQ(listed(), (QStringList{QStringLiteral("/UserApp Calc"), QStringLiteral("KEY.TAB")}));
    e.removeFavourite(QStringLiteral("KEY.TAB"));
    EXPECT_EQ(readFile(QStringLiteral("Profiles/favorite commands.dat")), QByteArray("/UserApp Calc\r\n"));
}

TEST_F(Picker, KeyToCommandModeTypesKeyNames)
{
    frmOptKeys& e = open(3);
    // With the key-to-command toggle on, keys that have a name are typed as their {KEY.…} command
    // instead of having their usual effect.
    e.keyToCommandToggle()->setChecked(true);
    QTest::keyClick(e.macroBox(), Qt::Key_Return);
    QTest::keyClick(e.macroBox(), Qt::Key_F5);
    QTest::keyClick(e.macroBox(), Qt::Key_Tab);
    EXPECT_EQ(button(3).LeftMacro, QStringLiteral("{KEY.ENTER}{KEY.F5}{KEY.TAB}"));
    EXPECT_TRUE(e.keyToCommandToggle()->isChecked());

    // A lone Shift press and release is written as a HOLD command and leaves the mode on.
    QTest::keyPress(e.macroBox(), Qt::Key_Shift);
    QTest::keyRelease(e.macroBox(), Qt::Key_Shift);
    EXPECT_TRUE(button(3).LeftMacro.endsWith(QStringLiteral("{HOLD.SHIFT}")));
    EXPECT_TRUE(e.keyToCommandToggle()->isChecked());

    // A key without a name goes in as its character and switches the mode off. The Return that
    // follows therefore becomes a plain line break, stored as CR LF.
    QTest::keyClick(e.macroBox(), Qt::Key_A);
    EXPECT_TRUE(button(3).LeftMacro.endsWith(QStringLiteral("{HOLD.SHIFT}a")));
    EXPECT_FALSE(e.keyToCommandToggle()->isChecked()) << "a key without a name switches the mode off";
    QTest::keyClick(e.macroBox(), Qt::Key_Return);
    EXPECT_TRUE(button(3).LeftMacro.endsWith(QStringLiteral("a\r\n")));

    // With the mode off, Pause adds nothing. With the mode on, Pause is written as KEY.BREAK.
    // Exactly one beep is expected over the whole sequence.
    QTest::keyClick(e.macroBox(), Qt::Key_Pause);  // mode off: nothing
    e.keyToCommandToggle()->setChecked(true);
    QTest::keyClick(e.macroBox(), Qt::Key_Pause);
    EXPECT_TRUE(button(3).LeftMacro.endsWith(QStringLiteral("{KEY.BREAK}")));
    EXPECT_EQ(desktop.beeps(), 1);
}

TEST_F(Picker, InfoFieldsShowTheCharacterCode)
{
    frmOptKeys& e = open(3);
    // Each case sends a raw key event carrying text, and Key_unknown still inserts that text. The
    // euro sign shows 128 rather than its Unicode value 8364, while 中 shows its Unicode value
    // 20013.
    const struct {
        int key;
        const char16_t* text;
        const char* code;
    } cases[] = {{Qt::Key_unknown, u"€", "128"}, {Qt::Key_A, u"A", "65"}, {Qt::Key_unknown, u"中", "20013"}};
    for (const auto& c : cases) {
        QKeyEvent press(QEvent::KeyPress, c.key, Qt::NoModifier, QString::fromUtf16(c.text));
        QCoreApplication::sendEvent(e.macroBox(), &press);
        EXPECT_EQ(e.ascValue()->text(), QString::fromLatin1(c.code));
    }
    // All three characters end up in the macro in typing order.
    EXPECT_EQ(button(3).LeftMacro, QStringLiteral("€A中"));
}

TEST_F(Picker, TextToolsCopyPasteRichAndFilePath)
{
    frmOptKeys& e = open(0);
    // Copy puts the macro on the simulated clipboard with its stored CR LF line ends.
    e.runTextTool(frmOptKeys::CopyTextTool);
    EXPECT_EQ(desktop.clipboardText(), QStringLiteral("Hello\r\nWorld"));

    desktop.setClipboardText(QStringLiteral("pasted\r\ntext"));
    // checkClipboard reads the clipboard again. Plain text enables Paste, while the rich button is
    // enabled only once rich text is there.
    e.checkClipboard();
    EXPECT_TRUE(e.textToolButton(frmOptKeys::PasteTextTool)->isEnabled());
    EXPECT_FALSE(e.richButton()->isEnabled());
    e.macroBox()->moveCursor(QTextCursor::Start);
    // The cursor was moved to the start, so the pasted text comes before Hello, with its CR LF
    // kept.
    e.runTextTool(frmOptKeys::PasteTextTool);
    EXPECT_EQ(button(0).LeftMacro, QStringLiteral("pasted\r\ntextHello\r\nWorld"));

    desktop.setClipboardRichText(QStringLiteral("{\\rtf1 bold}"), QStringLiteral("bold"));
    e.checkClipboard();
    EXPECT_TRUE(e.richButton()->isEnabled());
    // Clear empties the macro, and its button is then disabled while the macro is empty.
    e.runTextTool(frmOptKeys::ClearTool);
    EXPECT_TRUE(button(0).LeftMacro.isEmpty());
    EXPECT_FALSE(e.textToolButton(frmOptKeys::ClearTool)->isEnabled());
    // The rich content, not its plain text, is wrapped between {/RICH.BEGIN} and {/RICH.END}.
    e.pasteRich();
    EXPECT_EQ(button(0).LeftMacro, QStringLiteral("{/RICH.BEGIN}{\\rtf1 bold}{/RICH.END}"));

    // A lambda replaces the file chooser. It checks that any kind of file is asked for and returns
    // a fixed path, which the file path tool inserts as it stands, case and slashes included.
    e.chooseFile = [](FileMode mode) {
        EXPECT_EQ(mode, FileMode::AnyFile);
        return QStringLiteral("/home/Ann/Report.TXT");
    };
    e.runTextTool(frmOptKeys::ClearTool);
    e.runTextTool(frmOptKeys::FilePathTool);
    EXPECT_EQ(button(0).LeftMacro, QStringLiteral("/home/Ann/Report.TXT"));
}

TEST_F(Picker, WindowOffsetPutsTheCommandFirst)
{
    // Two windows match the pattern Mail*. The Inbox window, added first, has its top left corner
    // at 40,30.
    desktop.addWindow(QStringLiteral("Mail - Inbox"), QRect(40, 30, 300, 200));
    desktop.addWindow(QStringLiteral("Mail - Draft"), QRect(70, 80, 300, 200));
    frmOptKeys& e = open(0);
    // Answers are used in order: the pattern, then the reply to the confirmation. With "no" the
    // macro stays as it was, and the second message lists the matching titles with Draft first,
    // each followed by CR.
    ui.setAnswers({QStringLiteral("Mail*"), QStringLiteral("no")});
    e.runTextTool(frmOptKeys::WindowOffsetTool);
    EXPECT_EQ(button(0).LeftMacro, QStringLiteral("Hello\r\nWorld"));
    ASSERT_EQ(ui.shown().size(), 2);
    EXPECT_TRUE(ui.shown()[1].text.contains(QStringLiteral("Mail - Draft\rMail - Inbox\r")));

    ui.setAnswers({QStringLiteral("Mail*"), QStringLiteral("yes")});
    e.runTextTool(frmOptKeys::WindowOffsetTool);
    // With "yes", the command with the offset 40,30 is put in front of the macro.
    EXPECT_EQ(button(0).LeftMacro, QStringLiteral("{/MOUSE.OFFSET Mail*,40,30}Hello\r\nWorld"));

    // A pattern that matches no window still inserts an offset of 0,0, again at the front, and
    // beeps once.
    ui.setAnswers({QStringLiteral("Nothing")});
    e.runTextTool(frmOptKeys::WindowOffsetTool);
    EXPECT_TRUE(button(0).LeftMacro.startsWith(QStringLiteral("{/MOUSE.OFFSET Nothing,0,0}{/MOUSE.OFFSET Mail*")));
    EXPECT_EQ(desktop.beeps(), 1);

    const QString before = button(0).LeftMacro;
    // A cancelled question and the answer "x" must each leave the macro exactly as it was.
    for (const char* refused : {"{CANCEL}", "x"}) {
        ui.setAnswers({QString::fromLatin1(refused)});
        e.runTextTool(frmOptKeys::WindowOffsetTool);
        EXPECT_EQ(button(0).LeftMacro, before) << refused;
    }
}

TEST_F(Picker, DropsReplaceOrExtendTheMacro)
{
    open(0);
    QMimeData text;
    text.setText(QStringLiteral("more"));
    dropOnMacro(text);
    // A dropped text goes after the existing macro on a new line, stored with CR LF.
    EXPECT_EQ(button(0).LeftMacro, QStringLiteral("Hello\r\nWorld\r\nmore"));
    QMimeData file;
    file.setUrls({QUrl::fromLocalFile(QStringLiteral("/tmp/notes (1).txt"))});
    dropOnMacro(file);
    // A dropped file replaces the whole macro with an /APP.OPEN command for its path, with the
    // spaces and parentheses kept as they are.
    EXPECT_EQ(button(0).LeftMacro, QStringLiteral("{/APP.OPEN /tmp/notes (1).txt}"));
    QMimeData unusable;
    unusable.setUrls({QUrl::fromLocalFile(QStringLiteral("/tmp/a}b.txt"))});
    // A path containing a closing brace is refused with a beep, and the macro is kept.
    dropOnMacro(unusable);
    EXPECT_EQ(button(0).LeftMacro, QStringLiteral("{/APP.OPEN /tmp/notes (1).txt}"));
    EXPECT_EQ(desktop.beeps(), 1);
}

TEST_F(Picker, ToolsMenuStartsInstalledAddOnsOnly)
{
    frmOptKeys& e = open(0);
    // With no app/AscProbe in the home, starting tool 1 starts nothing.
    e.startTool(1);
    EXPECT_TRUE(desktop.startedPrograms().empty());

    QDir(home).mkpath(QStringLiteral("app"));
    // A shell script with owner execute permission is enough for the tool to count as installed.
    writeFile(QStringLiteral("app/AscProbe"), "#!/bin/sh\n");
    QFile::setPermissions(home + QStringLiteral("/app/AscProbe"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    platform::WindowId probe = 0;
    // The hook plays the started program. It opens a window titled like the program and then an
    // unrelated one, so the checks below show that the editor picks the probe window, not just the
    // newest one, brings it to the front and keeps it on top.
    desktop.onProgramStarted = [this, &probe](const platform::sim::StartedProgram&) {
        probe = desktop.addWindow(QStringLiteral("AscProbe"));
        desktop.addWindow(QStringLiteral("Other"));
    };
    e.startTool(1);
    ASSERT_EQ(desktop.startedPrograms().size(), 1u);
    ASSERT_NE(probe, 0u);
    EXPECT_EQ(desktop.foregroundWindow(), probe);
    EXPECT_TRUE(desktop.isTopmost(probe));
}
