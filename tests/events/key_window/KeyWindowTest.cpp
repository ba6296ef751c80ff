// The keyboard-event window: loading a memory, the key box, the status line, stepping
// through the memories, clearing, and what OK and Cancel leave in the store and the file.
#include "core/ConfigFile.h"
#include "events/KeyEvents.h"
#include "events/ui/EventWindows.h"
#include "events/ui/frmKeyResponse.h"
#include "support/ModalDialogs.h"
#include "tests/events/EventWindowFixture.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

using events::frmKeyResponse;

namespace {

// This window's own language texts; the shared ones come with the fixture.
const char* kLanguage = "404\t\t\tMemory on, but no key chosen\tSpeicher an, aber keine Taste\r\n";

// Status colours the tests expect: green appears only for an active memory, every other state
// shows dark red, and the memory-number background takes the same colour as the status text.
const QColor kDarkRed(0xC0, 0x00, 0x00), kGreen(0x00, 0x80, 0x00);

// Builds a keyboard memory as the store holds it: three texts (profile, button caption, key label)
// and three numbers (memory on, modifier index, key code). For example, memoryOf("Mail", "Send",
// "F5", 1, 2, 116) is the fixture's memory 1, shown as CTRL with F5.
core::KeyEvent memoryOf(const char* profile, const char* caption, const char* label, int on, int modifiers, int code)
{
    core::KeyEvent m;
    m.texts = {QString::fromUtf8(profile), QString::fromUtf8(caption), QString::fromUtf8(label)};
    // The numbers are kept as int16_t, and every value these tests pass fits in that range.
    m.numbers = {static_cast<int16_t>(on), static_cast<int16_t>(modifiers), static_cast<int16_t>(code)};
    return m;
}

// Each test gets its own home and session from the base. The constructor shapes the store and
// writes it, so the configuration file matches the store before any window opens and Cancel has
// something to read back.
struct KeyWindowFixture : EventWindowTestBase {
    std::unique_ptr<frmKeyResponse> window;

    KeyWindowFixture() : EventWindowTestBase(kLanguage)
    {
        // The manual folder is where the Help test puts events.txt for the viewer to show.
        QDir(home.path()).mkpath(QStringLiteral("manual"));
        // Gives profile Main a Paste button, which memory 20 in the arrow test must find in the
        // button list.
        session.store.profiles[0].Buttons[9].Caption = QStringLiteral("Paste");
        session.store.settings.KeyEventsOn = true;
        // Memory 1 names Mail/Send with modifier index 2 (CTRL) and F5, code 116. This gives
        // opening a non-empty memory to load, and gives OK and Cancel a known value in the file.
        settings().KeyEvents[0] = memoryOf("Mail", "Send", "F5", 1, 2, 116);
        // Written before any window opens: the Cancel tests expect exactly this memory to come
        // back, and the OK test expects it still in the file beside the new one.
        EXPECT_TRUE(core::WriteConfiguration(session));
    }
    // Kept in the fixture's unique_ptr so a test can reset it and watch the engine's flags drop
    // when the window is destroyed.
    frmKeyResponse& open()
    {
        window = std::make_unique<frmKeyResponse>(session, engine);
        window->show();
        return *window;
    }
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        // Clicks go to the key box itself, so each key reaches the box's own handling rather than
        // the dialog's default buttons or focus chain.
        QTest::keyClick(window->keyBox(), key, modifiers);
    }
};

// Compares texts and numbers separately, so a failure shows which half differs.
void expectMemory(const core::KeyEvent& actual, const core::KeyEvent& expected)
{
    EXPECT_EQ(actual.texts, expected.texts);
    EXPECT_EQ(actual.numbers, expected.numbers);
}

}  // namespace

TEST(KeyEventWindow, OpeningLoadsMemoryOneAndBlocksThePanel)
{
    KeyWindowFixture f;
    {
        frmKeyResponse& w = f.open();
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Key Event"));
        EXPECT_TRUE(w.windowFlags() & Qt::WindowStaysOnTopHint);
        EXPECT_TRUE(w.isModal());
        EXPECT_TRUE(f.engine.state().dialogOpen);
        // While the window is open the engine reports an open dialog and a blocked panel menu;
        // both are checked again after the window is destroyed.
        EXPECT_TRUE(f.engine.state().panelMenuBlock);

        EXPECT_EQ(w.memory(), 0);
        EXPECT_EQ(w.memoryNumber()->text(), QStringLiteral("1"));
        EXPECT_TRUE(w.eventsOnButton()->isChecked());
        EXPECT_TRUE(w.memoryOnBox()->isChecked());
        // All ten profiles are listed in store order; row 1 is Mail, the profile that memory 1
        // names.
        EXPECT_EQ(f.listTexts(w.profileList()),
                  QStringList({"Main", "Mail", "P3", "P4", "P5", "P6", "P7", "P8", "P9", "P10"}));
        EXPECT_EQ(w.profileList()->currentRow(), 1);
        EXPECT_EQ(f.listTexts(w.buttonList()), QStringList({"Reply", "Send"}));  // non-empty captions, sorted
        EXPECT_EQ(w.buttonList()->currentItem()->text(), QStringLiteral("Send"));
        // The list holds eight entries ending with all three modifiers at index 7; index 2 reads
        // CTRL, matching the 2 stored in memory 1.
        EXPECT_EQ(w.modifierList()->count(), 8);
        EXPECT_EQ(w.modifierList()->itemText(7), QStringLiteral("SHIFT + CTRL + ALT"));
        EXPECT_EQ(w.modifierList()->currentText(), QStringLiteral("CTRL"));
        EXPECT_EQ(w.keyBox()->text(), QStringLiteral("F5"));
        EXPECT_EQ(w.keyCodeField()->text(), QStringLiteral("116"));
        EXPECT_FALSE(w.okButton()->isEnabled());  // loading is no change
        // Focus starts in the key box, so the first key pressed is recorded at once.
        EXPECT_EQ(w.focusWidget(), w.keyBox());
    }
    // Destroying the window clears both engine flags again.
    f.window.reset();
    EXPECT_FALSE(f.engine.state().dialogOpen);
    EXPECT_FALSE(f.engine.state().panelMenuBlock);
}

TEST(KeyEventWindow, TheKeyBoxRecordsNamedKeysModifiersAndTypedCharacters)
{
    // Each case gives a key with its modifiers, the label the box should show and the key code
    // stored beside it.
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* label;
        int code;
    };
    // Keys without a label still store a code: F13 leaves the box empty with code 124, while
    // Shift, Ctrl or Alt alone leave it empty with code 0, since modifiers are chosen in the list.
    // Shift+Tab arrives as Backtab yet is recorded as TAB, code 9.
    const Case cases[] = {
        {Qt::Key_F5, {}, "F5", 116},          {Qt::Key_F12, {}, "F12", 123},         {Qt::Key_F13, {}, "", 124},
        {Qt::Key_Tab, {}, "TAB", 9},          {Qt::Key_Backtab, Qt::ShiftModifier, "TAB", 9},
        {Qt::Key_Escape, {}, "ESC", 27},      {Qt::Key_Return, {}, "ENTER", 13},     {Qt::Key_Backspace, {}, "BACKSPACE", 8},
        {Qt::Key_Space, {}, "SPACE", 32},     {Qt::Key_Delete, {}, "xDELETE", 46},   {Qt::Key_Insert, {}, "INSERT", 45},
        {Qt::Key_PageUp, {}, "PGUP", 33},     {Qt::Key_PageDown, {}, "PGDOWN", 34},  {Qt::Key_Home, {}, "HOME", 36},
        {Qt::Key_End, {}, "END", 35},         {Qt::Key_Left, {}, "CR-LEFT", 37},     {Qt::Key_Down, {}, "CR-DOWN", 40},
        {Qt::Key_Pause, {}, "BREAK", 19},     {Qt::Key_CapsLock, {}, "LOCK", 20},    {Qt::Key_NumLock, {}, "NUM", 144},
        {Qt::Key_ScrollLock, {}, "SCROLL", 145}, {Qt::Key_Super_L, {}, "WIN", 91},   {Qt::Key_Menu, {}, "POP", 93},
        {Qt::Key_Shift, Qt::ShiftModifier, "", 0}, {Qt::Key_Control, Qt::ControlModifier, "", 0},
        {Qt::Key_Alt, Qt::AltModifier, "", 0},
        {Qt::Key_A, {}, "A", 65},             {Qt::Key_A, Qt::ShiftModifier, "A", 65}, {Qt::Key_5, {}, "5", 53},
        {Qt::Key_O, Qt::AltModifier, "O", 79},     // no mnemonic fires from the box
    };
    KeyWindowFixture f;
    frmKeyResponse& w = f.open();
    for (const Case& c : cases) {
        SCOPED_TRACE(QTest::toString(QKeySequence(c.key)));
        // Setting "old" first makes each case prove the box was rewritten, which matters for the
        // cases whose expected label is empty.
        w.keyBox()->setText(QStringLiteral("old"));
        f.press(c.key, c.modifiers);
        EXPECT_EQ(w.keyBox()->text(), QString::fromLatin1(c.label));
        EXPECT_EQ(w.keyCodeField()->text(), QString::number(c.code));
        EXPECT_TRUE(w.isVisible());  // Esc and Enter are keys here, not the window's
        EXPECT_EQ(w.focusWidget(), w.keyBox());  // Tab is a key here, not a focus move
        // No key press moves the window to another memory.
        EXPECT_EQ(w.memory(), 0);
    }
    // Any recorded key counts as a change, so OK is now enabled.
    EXPECT_TRUE(w.okButton()->isEnabled());

    // Ctrl with a letter types a control character, as the desktop delivers it: nothing shows.
    QKeyEvent ctrlA(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier, QStringLiteral("\x01"));
    // The event is built and sent by hand so that its text is the control character itself. The
    // box then shows nothing, while the code still comes from the key: A gives 65.
    QApplication::sendEvent(w.keyBox(), &ctrlA);
    EXPECT_EQ(w.keyBox()->text(), QString());
    EXPECT_EQ(w.keyCodeField()->text(), QStringLiteral("65"));
}

TEST(KeyEventWindow, TheStatusLineAndTheNumberShowTheFourStates)
{
    // Each case takes the events switch, the memory-on value and the key code in, and gives the
    // status text and colour out.
    struct Case {
        bool eventsOn;
        int memoryOn;
        int code;
        const char* text;
        QColor colour;
    };
    // Events off wins over everything else. With events on, a memory that is off says so by its
    // number, and an on memory with code 0 says no key is chosen. Only events on, memory on and a
    // nonzero code give green.
    const Case cases[] = {
        {true, 0, 116, " Memory 1 off", kDarkRed},
        {true, 1, 116, " Active, waiting ...", kGreen},
        {true, 1, 0, " Memory on, but no key chosen", kDarkRed},
        {false, 1, 116, " Events off", kDarkRed},
        {false, 0, 0, " Events off", kDarkRed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // A fresh fixture and window per case, so each status checked is the one computed on
        // opening.
        KeyWindowFixture f;
        f.settings().KeyEventsOn = c.eventsOn;
        // The label is left empty when the code is 0, as it is after a modifier alone.
        f.settings().KeyEvents[0] = memoryOf("Main", "Copy", c.code ? "F5" : "", c.memoryOn, 0, c.code);
        frmKeyResponse& w = f.open();
        EXPECT_EQ(w.statusLine()->text(), QString::fromLatin1(c.text));
        // The colour is checked three ways: the window's own value, the status text's palette and
        // the memory number's background.
        EXPECT_EQ(w.statusColour(), c.colour);
        EXPECT_EQ(w.statusLine()->palette().color(QPalette::WindowText), c.colour);
        EXPECT_EQ(w.memoryNumber()->palette().color(QPalette::Window), c.colour);
    }
}

TEST(KeyEventWindow, TheStatusFollowsTheControlsAndShiftAloneLeavesNoKey)
{
    KeyWindowFixture f;
    frmKeyResponse& w = f.open();
    // Shift alone clears the key to code 0, so a memory that is on reports that no key is chosen.
    f.press(Qt::Key_Shift, Qt::ShiftModifier);
    EXPECT_EQ(w.statusLine()->text(), QStringLiteral(" Memory on, but no key chosen"));
    // F7 supplies a key again, and the status turns green without any other step.
    f.press(Qt::Key_F7);
    EXPECT_EQ(w.statusColour(), kGreen);
    // Unchecking the memory updates the status at once and, as the next checks show, writes the
    // whole memory into the store, including F7's code 118.
    w.memoryOnBox()->click();
    EXPECT_EQ(w.statusLine()->text(), QStringLiteral(" Memory 1 off"));
    // "0n" stores the memory at once; "Off" switches the events at once.
    EXPECT_EQ(f.settings().KeyEvents[0].numbers[events::MemoryOn], 0);
    EXPECT_EQ(f.settings().KeyEvents[0].numbers[events::KeyCode], 118);
    w.eventsOffButton()->click();
    EXPECT_FALSE(f.settings().KeyEventsOn);
    EXPECT_EQ(w.statusLine()->text(), QStringLiteral(" Events off"));
    // These immediate writes still count as changes waiting for OK.
    EXPECT_TRUE(w.okButton()->isEnabled());
}

TEST(KeyEventWindow, TheArrowsWrapAroundAndStoreTheMemoryLeft)
{
    KeyWindowFixture f;
    // Memory 20 (index 19) is set so that the wrap-around from memory 1 lands on known values.
    f.settings().KeyEvents[19] = memoryOf("Main", "Paste", "A", 1, 1, 65);
    frmKeyResponse& w = f.open();
    // Memory 1's modifier is changed to index 3 and its button to Reply before the window leaves
    // it.
    w.modifierList()->setCurrentIndex(3);
    f.choose(w.buttonList(), QStringLiteral("Reply"));
    // Down from memory 1 wraps to memory 20 and stores the edited memory 1 on the way, with its
    // key and label unchanged.
    w.memoryDownButton()->click();
    EXPECT_EQ(w.memory(), 19);
    EXPECT_EQ(w.memoryNumber()->text(), QStringLiteral("20"));
    EXPECT_EQ(w.buttonList()->currentItem()->text(), QStringLiteral("Paste"));
    EXPECT_EQ(w.keyBox()->text(), QStringLiteral("A"));
    expectMemory(f.settings().KeyEvents[0], memoryOf("Mail", "Reply", "F5", 1, 3, 116));

    // Up from memory 20 wraps back to memory 1, and the modifier list shows the index 3 that was
    // stored on leaving.
    w.memoryUpButton()->click();
    EXPECT_EQ(w.memory(), 0);
    EXPECT_EQ(w.modifierList()->currentText(), QStringLiteral("SHIFT + CTRL"));
    w.memoryUpButton()->click();
    EXPECT_EQ(w.memoryNumber()->text(), QStringLiteral("2"));
    // No question was asked, because Mail/Reply is not the first profile with its first button.
    EXPECT_TRUE(f.ui.shown().isEmpty());
}

TEST(KeyEventWindow, AMemoryOnlyLookedAtKeepsAProfileOrButtonTheListsLack)
{
    struct Case {
        const char* profile;
        const char* caption;
        int profileRow;
        QString button;
    };
    // Slot 4 is memory 5, reached by four Up clicks from memory 1. An unknown profile falls back
    // to row 0 and its first button, alpha; an unknown button falls back to the first button of
    // the profile that was found.
    const Case cases[] = {
        {"Gone", "Send", 0, "alpha"},   // profile missing: the first profile and its first button
        {"Mail", "Nope", 1, "Reply"},   // button missing: the first button of that profile
        {"", "", 0, "alpha"},           // an empty memory
        {"mail", "SEND", 1, "Send"},    // names match without regard to case, as a run does
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.profile);
        KeyWindowFixture f;
        const core::KeyEvent memory = memoryOf(c.profile, c.caption, "F5", 1, 0, 116);
        f.settings().KeyEvents[4] = memory;
        frmKeyResponse& w = f.open();
        for (int i = 0; i < 4; ++i)
            w.memoryUpButton()->click();
        EXPECT_EQ(w.profileList()->currentRow(), c.profileRow);
        EXPECT_EQ(w.buttonList()->currentItem()->text(), c.button);
        // Leaving and coming back does not write the fallback choices: the stored memory stays as
        // it was, and OK stays disabled.
        w.memoryUpButton()->click();
        w.memoryDownButton()->click();
        EXPECT_EQ(w.memory(), 4);
        expectMemory(f.settings().KeyEvents[4], memory);
        EXPECT_FALSE(w.okButton()->isEnabled());
    }
}

TEST(KeyEventWindow, LeavingAChangedMemoryAtTheFirstEntriesAsksFirst)
{
    KeyWindowFixture f;
    // Memory 1 names Main and alpha, the first profile and its first button; this is what raises
    // the warning once the memory is changed.
    f.settings().KeyEvents[0] = memoryOf("Main", "alpha", "F5", 1, 0, 116);
    frmKeyResponse& w = f.open();
    w.memoryUpButton()->click();  // nothing changed yet: no question
    EXPECT_EQ(w.memory(), 1);
    // Back to memory 1 unchanged, and still no question.
    w.memoryDownButton()->click();
    ASSERT_TRUE(f.ui.shown().isEmpty());

    // F6, code 117, marks memory 1 as changed.
    f.press(Qt::Key_F6);
    // The test's UI answers the next question with no.
    f.ui.setAnswers({QStringLiteral("no")});
    w.memoryUpButton()->click();
    ASSERT_EQ(f.shownOf("question").size(), 1);
    EXPECT_EQ(f.shownOf("question")[0].title, QStringLiteral("Warning !"));
    EXPECT_EQ(f.shownOf("question")[0].text,
              QStringLiteral("Profile and button at the first entries !\rAre you sure?"));
    EXPECT_EQ(w.memory(), 0);  // No stays
    // A refused move stores nothing, so the store still holds F5's code 116.
    EXPECT_EQ(f.settings().KeyEvents[0].numbers[events::KeyCode], 116);

    f.ui.setAnswers({QStringLiteral("no")});
    // OK asks the same question; answering no keeps the window open, and no refresh happens.
    w.okButton()->click();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(f.refreshes, 0);

    f.ui.setAnswers({QStringLiteral("yes")});
    // With yes the move goes ahead, and memory 1 is stored with F6's code 117.
    w.memoryUpButton()->click();
    EXPECT_EQ(w.memory(), 1);
    EXPECT_EQ(f.settings().KeyEvents[0].numbers[events::KeyCode], 117);

    // Another profile or button, a memory switched off or no key: no question.
    w.memoryDownButton()->click();
    // Copy is not Main's first button, so this move away from memory 1 asks nothing.
    f.choose(w.buttonList(), QStringLiteral("Copy"));
    w.memoryUpButton()->click();
    EXPECT_EQ(f.shownOf("question").size(), 3);  // the two arrows and OK above
}

TEST(KeyEventWindow, ClearEmptiesTheMemoryAndEnablesOk)
{
    KeyWindowFixture f;
    frmKeyResponse& w = f.open();
    // Clear writes the default, empty memory into the store at once and resets every control to
    // match it.
    w.clearButton()->click();
    expectMemory(f.settings().KeyEvents[0], core::KeyEvent{});
    EXPECT_FALSE(w.memoryOnBox()->isChecked());
    EXPECT_EQ(w.keyBox()->text(), QString());
    EXPECT_EQ(w.keyCodeField()->text(), QStringLiteral("0"));
    EXPECT_EQ(w.profileList()->currentRow(), 0);
    EXPECT_EQ(w.modifierList()->currentIndex(), 0);
    EXPECT_EQ(w.statusLine()->text(), QStringLiteral(" Memory 1 off"));
    // Clearing counts as a change even though it has already written the store.
    EXPECT_TRUE(w.okButton()->isEnabled());
}

TEST(KeyEventWindow, OkWritesTheConfigurationAndRefreshesThePanel)
{
    KeyWindowFixture f;
    frmKeyResponse& w = f.open();
    // Two Up clicks reach memory 3 (index 2), which is empty in the fixture, so the click below
    // switches it on.
    w.memoryUpButton()->click();
    w.memoryUpButton()->click();
    w.memoryOnBox()->click();
    // Modifier index 5 and F7 (code 118) are stored together with Main/Copy, giving the expected
    // memory below.
    w.modifierList()->setCurrentIndex(5);
    f.press(Qt::Key_F7);
    f.choose(w.profileList(), QStringLiteral("Main"));
    f.choose(w.buttonList(), QStringLiteral("Copy"));
    // Events off is written as well, so the file's KeyEventsOn must read false.
    w.eventsOffButton()->click();
    w.okButton()->click();

    EXPECT_EQ(w.result(), QDialog::Accepted);
    EXPECT_FALSE(w.isVisible());
    // OK refreshes the panel exactly once.
    EXPECT_EQ(f.refreshes, 1);
    const core::KeyEvent expected = memoryOf("Main", "Copy", "F7", 1, 5, 118);
    expectMemory(f.settings().KeyEvents[2], expected);
    // Reads the configuration file back so that store and file are compared separately; memory 1
    // must still hold what the fixture wrote.
    const core::Settings inFile = f.settingsInFile();
    expectMemory(inFile.KeyEvents[2], expected);
    expectMemory(inFile.KeyEvents[0], memoryOf("Mail", "Send", "F5", 1, 2, 116));
    EXPECT_FALSE(inFile.KeyEventsOn);
    // Memory 3 on its own counts as armed, being on with a key, even though events are off in the
    // file.
    EXPECT_TRUE(events::isArmed(inFile.KeyEvents[2]));
    // Written whole: no temporary file left beside it.
    EXPECT_EQ(QDir(f.home.path() + QStringLiteral("/Profiles")).entryList(QDir::Files), QStringList({"Profiles.dat"}));
}

TEST(KeyEventWindow, CancelAfterAChangeReadsTheConfigurationBack)
{
    // The Cancel button and the close box must both end the same way.
    for (const bool closeBox : {false, true}) {
        SCOPED_TRACE(closeBox);
        KeyWindowFixture f;
        frmKeyResponse& w = f.open();
        f.press(Qt::Key_F9);
        w.memoryOnBox()->click();
        w.eventsOffButton()->click();
        // The change is already in the store before cancelling, which is why Cancel has to read
        // the file back.
        EXPECT_EQ(f.settings().KeyEvents[0].numbers[events::KeyCode], 120);
        if (closeBox)
            w.close();
        else
            w.cancelButton()->click();
        // After cancelling, the store again holds the fixture's memory 1 with events on, and the
        // panel is not refreshed.
        EXPECT_EQ(w.result(), QDialog::Rejected);
        expectMemory(f.settings().KeyEvents[0], memoryOf("Mail", "Send", "F5", 1, 2, 116));
        EXPECT_TRUE(f.settings().KeyEventsOn);
        EXPECT_EQ(f.refreshes, 0);
    }
}

TEST(KeyEventWindow, CancelWithoutAChangeLeavesTheStoreAlone)
{
    KeyWindowFixture f;
    frmKeyResponse& w = f.open();
    // Looking at memory 2 changes nothing.
    w.memoryUpButton()->click();
    // This edit is made to the store directly. It surviving Cancel shows that, when nothing was
    // changed in the window, Cancel reads nothing from the file.
    f.settings().KeyEvents[7] = memoryOf("Main", "Copy", "", 0, 0, 0);  // not in the file
    w.cancelButton()->click();
    EXPECT_EQ(f.settings().KeyEvents[7].texts[events::ButtonCaption], QStringLiteral("Copy"));
}

TEST(KeyEventWindow, HelpShowsTheEventsPage)
{
    KeyWindowFixture f;
    // Help reads manual/events.txt under the home folder and shows it in the viewer.
    QFile page(f.home.path() + QStringLiteral("/manual/events.txt"));
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    page.write("Events\r\nKeyboard events explained.\r\n");
    page.close();
    frmKeyResponse& w = f.open();
    w.helpButton()->click();
    ASSERT_EQ(f.shownOf("viewer").size(), 1);
    EXPECT_TRUE(f.shownOf("viewer")[0].text.contains(QStringLiteral("Keyboard events explained.")));
}

TEST(KeyEventWindow, OpenKeyEventsTellsWhetherOkClosedIt)
{
    for (const bool ok : {true, false}) {
        KeyWindowFixture f;
        // whenModal runs the lambda once the window runs modally, so its buttons can be clicked
        // while openKeyEvents waits.
        testing_support::whenModal<frmKeyResponse>([ok](frmKeyResponse& w) {
            w.memoryUpButton()->click();
            w.memoryOnBox()->click();
            (ok ? w.okButton() : w.cancelButton())->click();
        });
        // openKeyEvents returns true only when OK closed the window.
        EXPECT_EQ(events::openKeyEvents(f.session, f.engine, nullptr), ok);
        EXPECT_EQ(f.refreshes, ok ? 1 : 0);
        // Memory 2 was switched on in the store at once. It stays 1 only with OK; Cancel reads
        // back the 0 from the file.
        EXPECT_EQ(f.settings().KeyEvents[1].numbers[events::MemoryOn], ok ? 1 : 0);
        // Either way, the engine's dialog flag is cleared by the time openKeyEvents returns.
        EXPECT_FALSE(f.engine.state().dialogOpen);
    }
}

// Every caption fits its control; the window is saved as a picture when KEY_WINDOW_SCREENSHOT
// names a file.
TEST(KeyEventWindow, EveryCaptionFitsItsControl)
{
    KeyWindowFixture f;
    frmKeyResponse& w = f.open();
    // The picture is saved only when the variable is set, and it does not affect the checks below.
    if (const QString path = qEnvironmentVariable("KEY_WINDOW_SCREENSHOT"); !path.isEmpty()) {
        EXPECT_TRUE(w.grab().save(path));
    }
    // The longest status text.
    f.press(Qt::Key_Shift, Qt::ShiftModifier);
    // Only labels, buttons, group boxes and combo boxes are checked, and each must be at least its
    // minimum size hint in both directions.
    for (const QWidget* child : w.findChildren<QWidget*>()) {
        if (!qobject_cast<const QLabel*>(child) && !qobject_cast<const QAbstractButton*>(child)
            && !qobject_cast<const QGroupBox*>(child) && !qobject_cast<const QComboBox*>(child))
            continue;
        SCOPED_TRACE(child->objectName().toStdString() + " " + child->metaObject()->className());
        EXPECT_GE(child->width(), child->minimumSizeHint().width());
        EXPECT_GE(child->height(), child->minimumSizeHint().height());
        // Direct children must also lie inside the window's rectangle; nested widgets are checked
        // only for size.
        EXPECT_TRUE(w.rect().contains(child->geometry()) || child->parentWidget() != &w);
    }
}
