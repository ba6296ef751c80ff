// The button editor on a real panel: how the user reaches it, what it changes on the
// panel and in the file, and the recorder sending the panel away.
#include "core/ConfigFile.h"
#include "editing/EditorWidgets.h"
#include "editing/MacroRecorder.h"
#include "editing/PanelEditor.h"
#include "editing/frmOptKeys.h"
#include "panel/PanelFixture.h"
#include "platform/keys/VirtualKeys.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Each fixture gets its own temporary home. The order matters: the Profiles folder is created,
// then the configuration is written, then the editor is built. That way file() already returns a
// stored baseline that later checks compare against.
struct PanelWithEditor : PanelFixture {
    QTemporaryDir dir;
    std::unique_ptr<editing::PanelEditor> buttonEditor;

    PanelWithEditor()
    {
        // Every file the session writes lands under the temporary directory and disappears with
        // the fixture.
        session.home = dir.path();
        // file() reads Profiles/Profiles.dat below this folder, so the folder has to exist before
        // the configuration is written.
        QDir(dir.path()).mkpath(QStringLiteral("Profiles"));
        // EXPECT rather than ASSERT, because googletest's fatal assertions cannot be used in a
        // constructor.
        EXPECT_TRUE(core::WriteConfiguration(session));
        buttonEditor = std::make_unique<editing::PanelEditor>(session, engine, panel, true);
        panel.show();
    }
    // A null result means the editor window has closed; the tests poll for that after OK, Cancel
    // or the close box.
    editing::frmOptKeys* window() const { return buttonEditor->window(); }
    QByteArray file() const
    {
        QFile f(dir.path() + QStringLiteral("/Profiles/Profiles.dat"));
        // A file that cannot be opened yields empty bytes, so an absent file and an empty one
        // compare equal.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void typeCaption(const QString& text)
    {
        // The whole caption is selected first so the typed keys replace it instead of being
        // appended.
        window()->captionBox()->selectAll();
        QTest::keyClicks(window()->captionBox(), text);
    }
    void typeMacro(const QString& text)
    {
        // The macro is set in one go rather than typed key by key; only the stored text matters
        // here.
        window()->macroBox()->setPlainText(text);
    }
};

// Traces one editing session. A Control-click on button 0 opens the editor in arrange mode with
// the panel flashing. The caption changes on the panel while typing, but the file stays unchanged
// until OK. A click on another button selects it instead of running it. OK closes the window and
// ends arrange mode. After that, a plain click runs the new macro.
TEST(PanelEditor, CtrlClickEditLiveOkWritesAndAClickRunsTheNewMacro)
{
    PanelWithEditor f;
    f.panel.clickButton(0, 1, Qt::ControlModifier);
    ASSERT_NE(f.window(), nullptr);
    EXPECT_TRUE(f.session.run.ArrangeMode);
    EXPECT_TRUE(f.panel.flashing());
    EXPECT_EQ(f.window()->captionBox()->text(), QStringLiteral("A"));

    f.typeCaption(QStringLiteral("Greet"));
    EXPECT_EQ(f.panel.grid()->look(0).caption, QStringLiteral("Greet"));  // live, before OK
    f.typeMacro(QStringLiteral("Hello there"));
    // Live edits reach only the panel; nothing is written before OK.
    EXPECT_FALSE(f.file().contains("Greet"));

    // While it is open a click on the panel picks a button instead of running it.
    f.panel.clickButton(2, 1);
    // Button 2 has no caption, so the box is emptied. The still-empty editor text shows that its
    // macro was not run.
    EXPECT_EQ(f.window()->captionBox()->text(), QString());
    EXPECT_TRUE(f.editor.text().isEmpty());
    f.panel.clickButton(0, 1);
    EXPECT_EQ(f.window()->captionBox()->text(), QStringLiteral("Greet"));

    f.window()->okButton()->click();
    // The window may close after the click returns, so the test waits up to 2000 ms for it to go.
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.window() == nullptr; }, 2000));
    EXPECT_FALSE(f.session.run.ArrangeMode);
    EXPECT_FALSE(f.panel.flashing());
    // Caption and macro are stored as lines ending in CR LF.
    EXPECT_TRUE(f.file().contains("Greet\r\n"));
    EXPECT_TRUE(f.file().contains("Hello there\r\n"));

    f.panel.clickButton(0, 1);
    // The same click that selected the button while editing now runs the stored macro, which types
    // its text into the editor.
    EXPECT_EQ(f.editor.text(), QStringLiteral("Hello there"));
}

TEST(PanelEditor, CancelAndTheCloseBoxLeaveFileAndPanelAsTheyWere)
{
    // Each way of closing runs in a fresh fixture, so the first pass cannot leave changes for the
    // second. SCOPED_TRACE labels any failure with the path taken.
    for (const bool closeBox : {false, true}) {
        SCOPED_TRACE(closeBox ? "close box" : "Cancel");
        PanelWithEditor f;
        const QByteArray before = f.file();
        f.panel.openEditor(true);  // "Edit Keys": button 0
        ASSERT_NE(f.window(), nullptr);
        f.typeCaption(QStringLiteral("Changed"));
        f.typeMacro(QStringLiteral("other"));
        // The preview is live here too, so the later check for "A" proves the caption was rolled
        // back rather than never changed.
        EXPECT_EQ(f.panel.grid()->look(0).caption, QStringLiteral("Changed"));
        if (closeBox)
            f.window()->close();
        else
            f.window()->cancelButton()->click();
        ASSERT_TRUE(QTest::qWaitFor([&] { return f.window() == nullptr; }, 2000));
        // The file must be byte-for-byte what it was before the editor opened.
        EXPECT_EQ(f.file(), before);
        EXPECT_EQ(f.panel.grid()->look(0).caption, QStringLiteral("A"));
        f.panel.clickButton(0, 1);
        // The button still runs its original macro.
        EXPECT_EQ(f.editor.text(), QStringLiteral("left"));
    }
}

TEST(PanelEditor, RecordingSendsThePanelAwayAndRecordsWhatTheUserDoes)
{
    PanelWithEditor f;
    const QPoint home = f.panel.pos();
    f.panel.clickButton(3, 1);  // empty: the editor opens on it
    ASSERT_NE(f.window(), nullptr);
    editing::frmOptKeys& editor = *f.window();
    // The record button is offered only while the macro text is empty; the last check shows it
    // disabled once text exists.
    ASSERT_TRUE(editor.recButton()->isEnabled());

    editor.recButton()->click();
    ASSERT_TRUE(editor.recording());
    EXPECT_TRUE(f.panel.away());
    // Sent away means moved below the bottom edge of its screen.
    EXPECT_GT(f.panel.y(), f.panel.screen()->geometry().bottom());
    EXPECT_FALSE(editor.macroBox()->isVisible());  // shrunk to the recorder box

    const platform::WindowId notes = f.desktop.addWindow(QStringLiteral("Notes"));
    // Simulated time is advanced past the recorder's countdown so that the following input is
    // captured.
    f.desktop.advance(editing::MacroRecorder::kCountdownMs);
    f.desktop.setForeground(notes);
    using platform::InputEvent;
    // One key press and release of 'A', then a left press and release at (40, 50), each 20 ms
    // apart on the simulated clock.
    for (const InputEvent& e : {InputEvent::key('A', true), InputEvent::key('A', false),
                                InputEvent::button(platform::kVkLeftButton, true, {40, 50}),
                                InputEvent::button(platform::kVkLeftButton, false, {40, 50})}) {
        f.desktop.advance(20);
        f.desktop.playInput(e);
    }
    editor.recButton()->click();
    EXPECT_FALSE(editor.recording());
    EXPECT_FALSE(f.panel.away());
    // Stopping brings the panel back to exactly where it was.
    EXPECT_EQ(f.panel.pos(), home);
    EXPECT_TRUE(editor.macroBox()->isVisible());
    // Each press and release pair becomes one token: 'A' is written as its character code 65, and
    // the click keeps its position 40,50.
    EXPECT_EQ(editor.macroText(), QStringLiteral("{/CODE.KEY 65}{/MOUSE.CLICK.LEFT 40,50}"));
    EXPECT_FALSE(editor.recButton()->isEnabled());  // the text is no longer empty
}

}  // namespace
