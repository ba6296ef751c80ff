// The button editor window: filling, live edits, planes, the button clipboard and
// undo, encryption, OK / Apply / Cancel and closing.
#include "EditorTestSupport.h"
#include "engine/PanelControl.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QUrl>
#include <functional>

using namespace editing;
using editing_testing::EditorFixture;

namespace {

// Adds typing at the end of a line box to the editor fixture.
struct Editor : EditorFixture {
    // The user types at the end of a line box.
    static void appendTo(QLineEdit* box, const QString& text)
    {
        // Pressing End first makes the keys add to the text rather than go in wherever the cursor
        // is. Real key clicks also make the box's edit signals fire.
        QTest::keyClick(box, Qt::Key_End);
        QTest::keyClicks(box, text);
    }
};

}  // namespace

// Filling from button 0 shows its macro with LF breaks and its colours one higher, names the plane
// Left and turns on arrange mode, yet leaves OK and Apply off. Selecting button 1 on plane 2 then
// shows its right macro, again without enabling them.
TEST_F(Editor, FillShowsTheButtonAndNeverEnablesOkOrApply)
{
    button(1).RightMacro = QStringLiteral("right one");
    frmOptKeys& e = open(0);
    EXPECT_EQ(e.captionBox()->text(), QStringLiteral("Hi"));
    EXPECT_EQ(e.toolTipBox()->text(), QStringLiteral("Greeting"));
    EXPECT_EQ(boxText(), QStringLiteral("Hello\nWorld"));
    EXPECT_EQ(e.backColourNumber()->text(), QStringLiteral("4"));
    EXPECT_EQ(e.textColourNumber()->text(), QStringLiteral("1"));
    EXPECT_EQ(e.planeLabel()->text(), QStringLiteral("Left"));
    EXPECT_TRUE(session.run.ArrangeMode);
    EXPECT_FALSE(okOrApplyEnabled());
    EXPECT_TRUE(e.cancelButton()->isEnabled());

    session.run.currentButton = 1;
    session.run.currentMouseButton = 2;
    e.buttonSelected();
    EXPECT_EQ(boxText(), QStringLiteral("right one"));
    EXPECT_FALSE(okOrApplyEnabled());

    e.EnableOK();  // a change made earlier stays offered across a fill
    session.run.currentButton = 0;
    e.buttonSelected();
    EXPECT_TRUE(e.okButton()->isEnabled());
    // No fill asks the panel to redraw a button.
    EXPECT_TRUE(panel.refreshed.isEmpty());
}

// Each edit is written to the button at once and asks the panel to redraw it, so two line box
// edits leave two refreshes of button 0.
TEST_F(Editor, LiveEditsGoIntoTheStoreAndThePanelButton)
{
    frmOptKeys& e = open(0);
    appendTo(e.captionBox(), QStringLiteral("!"));
    EXPECT_EQ(button(0).Caption, QStringLiteral("Hi!"));
    EXPECT_TRUE(e.okButton()->isEnabled());
    appendTo(e.toolTipBox(), QStringLiteral("s"));
    EXPECT_EQ(button(0).ToolTip, QStringLiteral("Greetings"));
    EXPECT_EQ(panel.refreshed, (QList<int>{0, 0}));

    e.macroBox()->moveCursor(QTextCursor::End);
    // A typed LF is stored as CR LF.
    typeIntoMacro(QStringLiteral("\n!"));
    EXPECT_EQ(button(0).LeftMacro, QStringLiteral("Hello\r\nWorld\r\n!"));

    // Each step names the colour (back or text) and the direction, followed by the stored back and
    // text colours expected after it. Text 0 minus 1 wraps to 15, and 15 plus 1 wraps back to 0.
    // Back goes from 3 to 2 and returns to 3.
    const struct {
        bool back;
        int delta;
        const char* back_;
        const char* text;
    } steps[] = {{true, -1, "2", "0"}, {false, -1, "2", "15"}, {false, +1, "2", "0"}, {true, +1, "3", "0"}};
    for (const auto& step : steps) {
        e.stepColour(step.back, step.delta);
        EXPECT_EQ(button(0).BackColour, QString::fromLatin1(step.back_));
        EXPECT_EQ(button(0).TextColour, QString::fromLatin1(step.text));
    }
    // The stored 0 shows as 1.
    EXPECT_EQ(e.textColourNumber()->text(), QStringLiteral("1"));
    e.chooseColour = [] { return 9; };
    e.pickColourFor(false);
    EXPECT_EQ(button(0).TextColour, QStringLiteral("9"));
    // A chooser that returns -1 counts as a cancel, so the back colour stays 3.
    e.chooseColour = [] { return -1; };
    e.pickColourFor(true);
    EXPECT_EQ(button(0).BackColour, QStringLiteral("3"));

    // Each click flips the stored width flag between 1 and 0.
    e.doubleWidthBox()->click();
    EXPECT_EQ(button(0).DoubleWidth, 1);
    e.doubleWidthBox()->click();
    EXPECT_EQ(button(0).DoubleWidth, 0);
}

// The plane toggle switches to plane 2, shows the right macro on a grey base and names the plane
// Right, without enabling OK or Apply. After the fill the cursor stands at the start, so typed
// text goes before R and only into the right macro.
TEST_F(Editor, PlaneToggleShowsTheRightMacroOnGrey)
{
    button(0).RightMacro = QStringLiteral("R");
    frmOptKeys& e = open(0);
    e.planeToggle()->click();
    EXPECT_EQ(session.run.currentMouseButton, 2);
    EXPECT_EQ(boxText(), QStringLiteral("R"));
    EXPECT_EQ(e.planeLabel()->text(), QStringLiteral("Right"));
    EXPECT_EQ(e.macroBox()->palette().color(QPalette::Base), QColor(0xE0, 0xE0, 0xE0));
    EXPECT_FALSE(okOrApplyEnabled());
    typeIntoMacro(QStringLiteral("x"));
    EXPECT_EQ(button(0).RightMacro, QStringLiteral("xR"));
    EXPECT_EQ(button(0).LeftMacro, QStringLiteral("Hello\r\nWorld"));
    e.planeToggle()->click();
    EXPECT_EQ(boxText(), QStringLiteral("Hello\nWorld"));
    EXPECT_EQ(e.macroBox()->palette().color(QPalette::Base), QColor(Qt::white));
}

TEST_F(Editor, ClipboardAndUndo)
{
    frmOptKeys& e = open(0);
    // After Copy, the empty button 1 is selected: Delete is off for it and Paste is on.
    e.runTool(frmOptKeys::CopyTool);
    session.run.currentButton = 1;
    e.buttonSelected();
    EXPECT_FALSE(e.toolButton(frmOptKeys::DeleteTool)->isEnabled());
    ASSERT_TRUE(e.toolButton(frmOptKeys::PasteTool)->isEnabled());

    // Paste copies every slot of button 0, caption included. Paste is then blocked while the undo
    // buffer holds the replaced button.
    e.runTool(frmOptKeys::PasteTool);
    EXPECT_EQ(slotsOf(button(1)), slotsOf(button(0)));
    EXPECT_EQ(e.captionBox()->text(), QStringLiteral("Hi"));
    EXPECT_TRUE(e.toolButton(frmOptKeys::UndoTool)->isEnabled());
    EXPECT_FALSE(e.toolButton(frmOptKeys::PasteTool)->isEnabled()) << "paste waits while undo holds something";

    // Undo puts back the empty button, empties the buffer and offers Paste again.
    e.runTool(frmOptKeys::UndoTool);
    EXPECT_EQ(slotsOf(button(1)), slotsOf(core::Button()));
    EXPECT_FALSE(e.toolButton(frmOptKeys::UndoTool)->isEnabled());
    EXPECT_TRUE(e.toolButton(frmOptKeys::PasteTool)->isEnabled());

    session.run.currentButton = 0;
    e.buttonSelected();
    // Cut empties button 0, clears the box and has the panel redraw the button. Undo brings it
    // back while the clipboard keeps the cut contents, and undo enables OK.
    e.runTool(frmOptKeys::CutTool);
    EXPECT_EQ(slotsOf(button(0)), slotsOf(core::Button()));
    EXPECT_EQ(boxText(), QString());
    EXPECT_EQ(panel.refreshed.last(), 0);
    e.runTool(frmOptKeys::UndoTool);
    EXPECT_EQ(button(0).Caption, QStringLiteral("Hi"));
    EXPECT_EQ(memory.clipboard, slotsOf(button(0)));
    EXPECT_TRUE(e.okButton()->isEnabled());

    // Another button empties the undo buffer; the clipboard stays.
    e.runTool(frmOptKeys::DeleteTool);
    session.run.currentButton = 1;
    e.buttonSelected();
    EXPECT_TRUE(isEmpty(memory.undo));
    EXPECT_FALSE(isEmpty(memory.clipboard));
}

// Plane 1 of button 2 is empty, but its right macro makes Delete available, and the plane toggle
// is expected to show a light green background. Delete removes the right macro too and is then
// off.
TEST_F(Editor, DeleteIsOfferedForAButtonWithOnlyARightMacro)
{
    button(2).RightMacro = QStringLiteral("only right");
    frmOptKeys& e = open(2, 1);
    EXPECT_EQ(boxText(), QString());
    ASSERT_TRUE(e.toolButton(frmOptKeys::DeleteTool)->isEnabled());
    EXPECT_EQ(e.planeToggle()->palette().color(QPalette::Window), QColor(0xC0, 0xFF, 0xC0));
    e.runTool(frmOptKeys::DeleteTool);
    EXPECT_TRUE(button(2).RightMacro.isEmpty());
    EXPECT_FALSE(e.toolButton(frmOptKeys::DeleteTool)->isEnabled());
}

TEST_F(Editor, EncryptionRoundTripAndKeysAreSwallowed)
{
    frmOptKeys& e = open(0);
    // The two scripted answers are the password and its repeat. The stored macro becomes a
    // {/CRYPT} text with none of the plain words in it.
    ui.setAnswers({QStringLiteral("secret"), QStringLiteral("secret")});
    e.cryptToggle()->click();
    ASSERT_TRUE(e.cryptToggle()->isChecked());
    EXPECT_TRUE(button(0).LeftMacro.startsWith(QStringLiteral("{/CRYPT}")));
    EXPECT_FALSE(button(0).LeftMacro.contains(QStringLiteral("Hello")));
    const QString scrambled = button(0).LeftMacro;
    // Typing, Backspace and inserting a list entry all leave the scrambled text untouched.
    QTest::keyClicks(e.macroBox(), QStringLiteral("abc"));
    QTest::keyClick(e.macroBox(), Qt::Key_Backspace);
    EXPECT_EQ(button(0).LeftMacro, scrambled);
    e.insertSelectedEntry();
    EXPECT_EQ(button(0).LeftMacro, scrambled);

    e.cryptToggle()->click();  // the password is remembered
    EXPECT_FALSE(e.cryptToggle()->isChecked());
    // Decrypting brings back the plain text without a new question and without a beep.
    EXPECT_EQ(button(0).LeftMacro, QStringLiteral("Hello\r\nWorld"));
    EXPECT_EQ(desktop.beeps(), 0);

    // Filling sets the toggle from the text without asking.
    button(1).LeftMacro = scrambled;
    session.run.currentButton = 1;
    e.buttonSelected();
    EXPECT_TRUE(e.cryptToggle()->isChecked());
    // Emptying an encrypted text switches the toggle off, and an empty text cannot be encrypted.
    e.runTextTool(frmOptKeys::ClearTool);
    EXPECT_FALSE(e.cryptToggle()->isChecked());
    EXPECT_FALSE(e.cryptToggle()->isEnabled());
}

// Every way of changing part of an encrypted text must leave it as it is and keep the toggle on.
// Edits inside the box are dropped silently, while tools and drops beep once each.
TEST_F(Editor, AProtectedTextIsReplacedOnlyAsAWhole)
{
    frmOptKeys& e = open(0);
    ui.setAnswers({QStringLiteral("secret"), QStringLiteral("secret")});
    e.cryptToggle()->click();
    const QString scrambled = button(0).LeftMacro;
    ASSERT_TRUE(scrambled.startsWith(QStringLiteral("{/CRYPT}")));
    // Both clipboards are filled: the simulated one, which the editor's paste tool reads, and
    // Qt's, which the standard context menu and the paste keys use. That way each attempt has
    // something to paste.
    desktop.setClipboardText(QStringLiteral("pasted"));
    desktop.setClipboardRichText(QStringLiteral("{\\rtf1 x}"), QStringLiteral("x"));
    QGuiApplication::clipboard()->setText(QStringLiteral("pasted"));
    // Counts calls to the file chooser, which must stay at zero.
    int filesChosen = 0;
    e.chooseFile = [&filesChosen](FileMode) {
        ++filesChosen;
        return QStringLiteral("/tmp/a.txt");
    };
    MacroTextBox* box = e.macroBox();
    const struct {
        const char* name;
        std::function<void()> attempt;
        int beeps;
    } attempts[] = {
        {"every entry of the context menu",
         [box] {
             // Triggers every enabled action of the box's standard menu while all the text is
             // selected.
             box->selectAll();
             std::unique_ptr<QMenu> menu(box->createStandardContextMenu());
             for (QAction* action : menu->actions())
                 if (action->isEnabled())
                     action->trigger();
         },
         0},
        {"paste, cut, undo and delete keys",
         [box] {
             box->selectAll();
             QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
             QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier);
             QTest::keyClick(box, Qt::Key_X, Qt::ControlModifier);
             QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
             QTest::keyClick(box, Qt::Key_Delete);
         },
         0},
        {"dropped text",
         [this] {
             QMimeData text;
             text.setText(QStringLiteral("more"));
             dropOnMacro(text);
         },
         1},
        {"a file path", [&e] { e.runTextTool(frmOptKeys::FilePathTool); }, 1},
        {"the clipboard text", [&e] { e.runTextTool(frmOptKeys::PasteTextTool); }, 1},
        {"the clipboard's rich text", [&e] { e.pasteRich(); }, 1},
        {"a window offset", [&e] { e.runTextTool(frmOptKeys::WindowOffsetTool); }, 1},
        {"a command of the list", [&e] { e.insertSelectedEntry(); }, 1},
        {"the exit mark", [&e] { e.exitMarkToggle()->click(); }, 1},
    };
    // Selects a list entry, so that inserting has something to insert.
    e.selectGroup(e.groupBox()->findText(QStringLiteral("All commands")));
    e.commandList()->setCurrentRow(0);
    for (const auto& a : attempts) {
        SCOPED_TRACE(a.name);
        const int beepsBefore = desktop.beeps();
        a.attempt();
        EXPECT_EQ(button(0).LeftMacro, scrambled);
        EXPECT_EQ(desktop.beeps() - beepsBefore, a.beeps);
        EXPECT_TRUE(e.cryptToggle()->isChecked());
    }
    EXPECT_EQ(filesChosen, 0);          // refused before the chooser opens
    EXPECT_EQ(ui.shown().size(), 2);    // the two password questions only

    // A dropped file replaces the whole text: it is no longer protected.
    QMimeData file;
    file.setUrls({QUrl::fromLocalFile(QStringLiteral("/tmp/notes.txt"))});
    dropOnMacro(file);
    EXPECT_EQ(button(0).LeftMacro, QStringLiteral("{/APP.OPEN /tmp/notes.txt}"));
    EXPECT_FALSE(e.cryptToggle()->isChecked());
    // The box is writable again.
    EXPECT_FALSE(box->isReadOnly());
    // Encrypting again asks no more questions, and decrypting brings back the dropped command.
    e.cryptToggle()->click();
    EXPECT_TRUE(button(0).LeftMacro.startsWith(QStringLiteral("{/CRYPT}")));
    e.cryptToggle()->click();
    EXPECT_EQ(button(0).LeftMacro, QStringLiteral("{/APP.OPEN /tmp/notes.txt}"));
}

// Passwords that do not match leave the toggle off and the text plain. They beep once and enable
// neither OK nor Apply.
TEST_F(Editor, PasswordsThatDoNotMatchChangeNothing)
{
    frmOptKeys& e = open(0);
    ui.setAnswers({QStringLiteral("one"), QStringLiteral("two")});
    e.cryptToggle()->click();
    EXPECT_FALSE(e.cryptToggle()->isChecked());
    EXPECT_EQ(button(0).LeftMacro, QStringLiteral("Hello\r\nWorld"));
    EXPECT_EQ(desktop.beeps(), 1);
    EXPECT_FALSE(okOrApplyEnabled());
}

// At the smallest window size, the group box must be at least as wide as its own size hint. That
// hint must cover the widest name, and the box must end inside the window.
TEST_F(Editor, TheCommandGroupsShowTheirWholeNamesAtTheSmallestSize)
{
    frmOptKeys& e = open(0);
    e.resize(e.minimumSize());
    const auto* groups = e.findChild<QComboBox*>(QStringLiteral("groups"));
    ASSERT_NE(groups, nullptr);
    int widest = 0;
    for (int i = 0; i < groups->count(); ++i)
        widest = std::max(widest, groups->fontMetrics().horizontalAdvance(groups->itemText(i)));
    // Makes sure the widest name is longer than a cut-off group name, so the checks below would
    // catch a box that is too short.
    EXPECT_GT(widest, groups->fontMetrics().horizontalAdvance(QStringLiteral("Batch control (/BTC")));
    // Wide enough for the widest name beside the arrow, and still inside the window.
    EXPECT_GE(groups->width(), groups->sizeHint().width());
    EXPECT_GE(groups->sizeHint().width(), widest);
    // mapTo gives the box's right edge in window coordinates.
    EXPECT_LE(groups->mapTo(&e, QPoint(groups->width(), 0)).x(), e.width());
}

// Checks the recorder action label at the smallest window size, in English and German, for button
// 0 with a macro and for the empty button 5. Its text must fit, and its right edge must lie inside
// the window.
TEST_F(Editor, TheRecorderFieldAndTheKeyInfoShowTheirTextsWholeAtTheSmallestSize)
{
    frmOptKeys& e = open(0);
    e.setRecorderAvailable(true);
    e.resize(e.minimumSize());
    const auto whole = [](const QLabel* label) {
        return label->contentsRect().width() >= label->fontMetrics().horizontalAdvance(label->text());
    };
    for (int language : {0, 1}) {
        session.store.settings.Language = language;
        for (int b : {0, 5}) {  // with a macro, empty
            session.run.currentButton = b;
            e.buttonSelected();
            const QLabel* action = e.actionField();
            SCOPED_TRACE(action->text().toStdString());
            EXPECT_TRUE(whole(action));
            EXPECT_LE(action->mapTo(&e, QPoint(action->width(), 0)).x(), e.width());
        }
    }
    // "asc : 65   key : 65": each value whole, with room on either side.
    e.ascValue()->setText(QStringLiteral("-1500"));
    e.keyValue()->setText(QStringLiteral("20013"));
    EXPECT_TRUE(whole(e.ascValue()));
    EXPECT_TRUE(whole(e.keyValue()));
    EXPECT_GE(e.ascValue()->x() - e.infoModeToggle()->geometry().right(), 3);
    EXPECT_GE(e.keyLabel()->x() - e.ascValue()->geometry().right(), 3);
    EXPECT_GE(e.keyValue()->x() - e.keyLabel()->geometry().right(), 3);
}

// Cancel reloads the configuration file, so the caption edit is lost, but the matrix override set
// only in memory survives. Cancel also leaves arrange mode, lifts the engine's panel menu block,
// has the panel rebuilt and keeps the button clipboard.
TEST_F(Editor, CancelRestoresTheFileKeepingTemporaryMatrixOverrides)
{
    frmOptKeys& e = open(0);
    appendTo(e.captionBox(), QStringLiteral("xx"));
    e.runTool(frmOptKeys::CopyTool);
    session.store.profiles[0].MatrixOverride[0] = 5;
    e.cancel();
    EXPECT_EQ(button(0).Caption, QStringLiteral("Hi"));
    EXPECT_EQ(session.store.profiles[0].MatrixOverride[0], 5);
    EXPECT_FALSE(session.run.ArrangeMode);
    EXPECT_FALSE(engine.state().panelMenuBlock);
    EXPECT_TRUE(panel.calls.contains(QStringLiteral("MakeMatrix")));
    EXPECT_TRUE(panel.calls.contains(QStringLiteral("arrange 0")));
    EXPECT_FALSE(isEmpty(memory.clipboard)) << "the button clipboard lives on";
}

// Apply writes the file and turns Apply and Cancel off until the next edit, leaving OK on. Closing
// with the close box then drops only the edit made after Apply, so the caption is Hi1, not Hi12.
TEST_F(Editor, ApplyWritesAndTheCloseBoxDiscardsOnlyLaterChanges)
{
    frmOptKeys& e = open(0);
    appendTo(e.captionBox(), QStringLiteral("1"));
    e.apply();
    EXPECT_FALSE(e.applyButton()->isEnabled());
    EXPECT_FALSE(e.cancelButton()->isEnabled());
    EXPECT_TRUE(e.okButton()->isEnabled());
    appendTo(e.captionBox(), QStringLiteral("2"));
    EXPECT_TRUE(e.cancelButton()->isEnabled());
    e.close();
    EXPECT_EQ(button(0).Caption, QStringLiteral("Hi1"));
    EXPECT_FALSE(session.run.ArrangeMode);
}

// Delete, Undo, Delete leave button 0 empty. OK writes that, empties the undo buffer, and stores
// the toggles and the window geometry in the editor memory.
TEST_F(Editor, OkWritesTheFileAndRemembersGeometryAndToggles)
{
    frmOptKeys& e = open(0);
    appendTo(e.captionBox(), QStringLiteral("!"));
    e.textEndMarkToggle()->click();
    e.longListToggle()->click();
    e.runTool(frmOptKeys::DeleteTool);
    e.runTool(frmOptKeys::UndoTool);
    e.runTool(frmOptKeys::DeleteTool);
    e.ok();
    EXPECT_TRUE(isEmpty(memory.undo));
    // Reading the file back overwrites this in-memory change, which shows that OK wrote the empty
    // caption.
    session.store.profiles[0].Buttons[0].Caption = QStringLiteral("changed in memory");
    ASSERT_TRUE(core::ReadConfiguration(session, true));
    EXPECT_EQ(button(0).Caption, QString());
    EXPECT_TRUE(memory.textEndMark);
    EXPECT_TRUE(memory.longList);
    EXPECT_FALSE(memory.geometry.isEmpty());

    // A new editor takes its geometry and text end mark from the memory. With the long list on,
    // the description is expected to be hidden.
    frmOptKeys& again = open(0);
    EXPECT_EQ(again.geometry(), memory.geometry);
    EXPECT_TRUE(again.textEndMarkToggle()->isChecked());
    EXPECT_FALSE(again.description()->isVisible());
}

TEST_F(Editor, OpeningAndClosingDriveThePanel)
{
    panel.borderless = true;
    session.run.currentButton = 7;
    // Opening from the panel menu moves the selection from button 7 to button 0, plane 1. It makes
    // the panel normal, stops the window check, asks for a border and turns on arrange mode, in
    // that order.
    QPointer<frmOptKeys> e = frmOptKeys::open(session, engine, host, memory, frmOptKeys::Opening::PanelMenu);
    EXPECT_EQ(session.run.currentButton, 0);
    EXPECT_EQ(session.run.currentMouseButton, 1);
    EXPECT_EQ(panel.calls.mid(0, 4), (QStringList{"normal", "stop check", "bordered", "arrange 1"}));
    EXPECT_TRUE(panel.calls.contains(QStringLiteral("pointer 1")));
    EXPECT_TRUE(panel.calls.contains(QStringLiteral("flash 1")));
    EXPECT_TRUE(engine.state().panelMenuBlock);
    EXPECT_EQ(e->captionBox()->text(), QStringLiteral("Hi"));
    EXPECT_FALSE(e->okButton()->isEnabled());
    panel.calls.clear();
    e->close();
    // Closing schedules the window's deletion. Sending the deferred deletes makes it happen now,
    // so the QPointer becomes null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(e.isNull());
    // Because switchToBordered reported a borderless panel, the panel is switched back last, after
    // the matrix is rebuilt.
    EXPECT_EQ(panel.calls, (QStringList{"flash 0", "arrange 0", "pointer 0", "MakeMatrix", "borderless"}));

    panel.calls.clear();
    session.run.currentButton = 7;
    // Opening by command keeps the selected button and does not flash it.
    e = frmOptKeys::open(session, engine, host, memory, frmOptKeys::Opening::Command);
    EXPECT_EQ(session.run.currentButton, 7);
    EXPECT_FALSE(panel.calls.contains(QStringLiteral("flash 1")));
    e->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// With the end mark on, the box shows the mark after the text, but the stored macro does not
// contain it. Moving to the end stops in front of the mark, so Return goes before it. Switching
// the mark off shows the line break as LF.
TEST_F(Editor, TextEndMarkShowsATrailingBlankThatIsStored)
{
    frmOptKeys& e = open(3);
    e.textEndMarkToggle()->click();
    EXPECT_EQ(boxText(), QString(kTextEndMark));
    QTest::keyClicks(e.macroBox(), QStringLiteral("ab "));
    EXPECT_EQ(boxText(), QStringLiteral("ab ") + kTextEndMark);
    EXPECT_EQ(button(3).LeftMacro, QStringLiteral("ab "));
    e.macroBox()->moveCursor(QTextCursor::End);
    EXPECT_EQ(e.macroBox()->textCursor().position(), 3) << "the cursor stays in front of the mark";
    QTest::keyClick(e.macroBox(), Qt::Key_Return);
    EXPECT_EQ(button(3).LeftMacro, QStringLiteral("ab \r\n"));
    e.textEndMarkToggle()->click();
    EXPECT_EQ(boxText(), QStringLiteral("ab \n"));
    EXPECT_EQ(button(3).LeftMacro, QStringLiteral("ab \r\n"));
}

// Clicking the exit mark toggle inserts {<} at the cursor and checks the toggle. With a second
// mark typed at the start, clicking again removes both marks, unchecks the toggle and leaves the
// cursor at 0.
TEST_F(Editor, ExitMarkTogglesFollowTheText)
{
    frmOptKeys& e = open(0);
    e.macroBox()->moveCursor(QTextCursor::End);
    e.exitMarkToggle()->click();
    EXPECT_EQ(button(0).LeftMacro, QStringLiteral("Hello\r\nWorld{<}"));
    EXPECT_TRUE(e.exitMarkToggle()->isChecked());
    e.macroBox()->moveCursor(QTextCursor::Start);
    typeIntoMacro(QStringLiteral("{<}"));
    e.exitMarkToggle()->click();
    EXPECT_FALSE(e.exitMarkToggle()->isChecked());
    EXPECT_EQ(button(0).LeftMacro, QStringLiteral("Hello\r\nWorld"));
    EXPECT_EQ(e.macroBox()->textCursor().position(), 0);
}

// The toggle switches the engine's single step mode and opens or closes the run UI's step window.
TEST_F(Editor, SingleStepToggleSwitchesTheRunsMode)
{
    frmOptKeys& e = open(0);
    e.singleStepToggle()->click();
    EXPECT_TRUE(engine.state().singleStepOn);
    EXPECT_TRUE(ui.stepState().open);
    e.singleStepToggle()->click();
    EXPECT_FALSE(engine.state().singleStepOn);
    EXPECT_FALSE(ui.stepState().open);
}

// The chooser is asked for an image each time. An empty choice counts as a cancel and does not
// beep. A missing file, a file that is not a picture and a picture outside Profiles/Images each
// beep once and leave the button as it was, so the beep count grows 0, 1, 2, 3. A picture inside
// the folder is stored by its file name alone.
TEST_F(Editor, PicturesMustBePicturesInTheImagesFolder)
{
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(home + QStringLiteral("/Profiles/Images/red.png")));
    ASSERT_TRUE(image.save(home + QStringLiteral("/elsewhere.png")));
    writeFile(QStringLiteral("Profiles/Images/fake.png"), "not a picture");
    frmOptKeys& e = open(0);
    const struct {
        QString chosen;
        QString imageFile;
        int beeps;
    } cases[] = {
        {QString(), QString(), 0},
        {home + QStringLiteral("/Profiles/Images/missing.png"), QString(), 1},
        {home + QStringLiteral("/Profiles/Images/fake.png"), QString(), 2},
        {home + QStringLiteral("/elsewhere.png"), QString(), 3},
        {home + QStringLiteral("/Profiles/Images/red.png"), QStringLiteral("red.png"), 3},
    };
    for (const auto& c : cases) {
        e.chooseFile = [&c](FileMode mode) {
            EXPECT_EQ(mode, FileMode::Image);
            return c.chosen;
        };
        e.selectImage();
        EXPECT_EQ(button(0).ImageFile, c.imageFile) << c.chosen.toStdString();
        EXPECT_EQ(desktop.beeps(), c.beeps);
    }
    EXPECT_EQ(e.imageName()->text(), QStringLiteral("red.png"));
    EXPECT_TRUE(e.imageClearButton()->isEnabled());
    // Clearing removes the name and disables the clear button.
    e.clearImage();
    EXPECT_TRUE(button(0).ImageFile.isEmpty());
    EXPECT_FALSE(e.imageClearButton()->isEnabled());
}

// The configuration file is rewritten as Latin-1, so the editor must read a file that is not
// UTF-8; ü and ß are single bytes there.
TEST_F(Editor, AConfigurationInTheOldCodePageAndALongMacroSurviveEditing)
{
    // 1 MB in lines of 200 characters, and a run of 8 KB without a break.
    QString longMacro;
    // Each line is 198 x plus CR LF, 200 characters. Since 1 << 20 is 1048576, the loop builds
    // 5243 lines, 1048600 characters.
    while (longMacro.size() < (1 << 20))
        longMacro += QString(198, QLatin1Char('x')) + QStringLiteral("\r\n");
    button(0).Caption = QStringLiteral("Grüße");
    button(5).LeftMacro = longMacro;
    // One line of 8192 z with no break in it.
    button(6).LeftMacro = QString(8192, QLatin1Char('z'));
    ASSERT_TRUE(core::WriteConfiguration(session));
    const QString path = session.defaultConfigPath();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    file.close();
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text.toLatin1());  // as the original platform wrote it
    file.close();

    frmOptKeys& e = open(5);
    e.macroBox()->moveCursor(QTextCursor::End);
    typeIntoMacro(QStringLiteral("y"));
    // Typing at the end of the long macro keeps all of it and adds the one character.
    EXPECT_EQ(button(5).LeftMacro, longMacro + QStringLiteral("y"));
    session.run.currentButton = 6;
    e.buttonSelected();
    EXPECT_EQ(e.macroBox()->wordWrapMode(), QTextOption::WrapAnywhere) << "word-wise layout of it takes far longer";
    session.run.currentButton = 0;
    e.buttonSelected();
    // A button with ordinary lines goes back to word-wise wrapping.
    EXPECT_EQ(e.macroBox()->wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
    // This change is made in memory only, so cancel must bring back the caption read from the
    // Latin-1 file.
    button(0).Caption = QStringLiteral("lost");
    e.cancel();
    EXPECT_EQ(button(0).Caption, QStringLiteral("Grüße"));
    EXPECT_EQ(button(5).LeftMacro, longMacro);
}

// With the configuration file gone, cancel has nothing to reload and keeps the edits in memory. It
// still leaves arrange mode.
TEST_F(Editor, CancelWithAnUnreadableFileKeepsTheEditsInMemory)
{
    frmOptKeys& e = open(0);
    appendTo(e.captionBox(), QStringLiteral("!"));
    QFile::remove(session.defaultConfigPath());
    e.cancel();
    EXPECT_EQ(button(0).Caption, QStringLiteral("Hi!"));
    EXPECT_FALSE(session.run.ArrangeMode);
}

TEST_F(Editor, TheHiddenSurveyKeyOpensTheCompactPanelAndKeepsTheCaptionBox)
{
    QList<int> views;
    // Alt+S in the macro box asks the engine's panel control for the compact panel with view 0,
    // and focus then goes to the caption box.
    engine.control().showCompactPanel = [&views](int view) { views << view; };
    editing::frmOptKeys& e = open();
    e.show();
    e.activateWindow();
    // Waits until the window is active, since key handling that depends on the active window, such
    // as shortcuts, needs it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&e));
    QTest::keyClick(e.macroBox(), Qt::Key_S, Qt::AltModifier);
    EXPECT_EQ(views, QList<int>{0});
    EXPECT_EQ(e.focusWidget(), e.captionBox());
}
