// Keys pressed while the panel has the focus run the buttons assigned to them.
#include "PanelFixture.h"
#include "core/FunctionKeys.h"

#include <QAction>
#include <QKeyEvent>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The Home profile's "Copy" button is assigned to key 116 under "Home|Copy". The function key
// table is reset first, so only that assignment exists.
struct FunctionKeyPanel : PanelFixture {
    FunctionKeyPanel()
    {
        auto& home = session.store.profiles[1];
        home.Buttons[4].Caption = QStringLiteral("Copy");
        home.Buttons[4].LeftMacro = QStringLiteral("copied");
        home.Buttons[4].RightMacro = QStringLiteral("right");
        session.store.settings.FKeysOn = 1;
        core::functionKeys(session) = core::FunctionKeys{};
        core::functionKeys(session).keys.store(116, 3, QStringLiteral("Home|Copy"));  // Ctrl+F5
        panel.show();
    }
    // Sends the key to the panel widget itself, as if the panel had the focus.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) { QTest::keyClick(&panel, key, modifiers); }
};

}  // namespace

TEST(FunctionKeyPanelTest, CtrlF5RunsTheAssignedButtonOfAnotherProfile)
{
    FunctionKeyPanel f;
    // Plain F5 and Shift+Ctrl+F5 match no assignment; only Ctrl+F5 does.
    f.press(Qt::Key_F5);
    EXPECT_EQ(f.editor.text(), QString());
    f.press(Qt::Key_F5, Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_EQ(f.editor.text(), QString());
    f.press(Qt::Key_F5, Qt::ControlModifier);
    EXPECT_EQ(f.editor.text(), QStringLiteral("copied"));  // the left macro, into the window used before
    EXPECT_EQ(f.session.run.currentProfile, 0);            // the profile shown stays
}

TEST(FunctionKeyPanelTest, TheKeyPressedAgainWhileItsButtonRunsDoesNothingSilently)
{
    FunctionKeyPanel f;
    int pressesDuringRun = 0;
    // The user presses the key again (or it repeats) while the run waits for events.
    f.ui.onProcessEvents = [&f, &pressesDuringRun] {
        if (pressesDuringRun++ < 2)
            f.press(Qt::Key_F5, Qt::ControlModifier);
    };
    f.press(Qt::Key_F5, Qt::ControlModifier);
    ASSERT_GE(pressesDuringRun, 1);
    EXPECT_EQ(f.editor.text(), QStringLiteral("copied"));
    EXPECT_TRUE(f.ui.shown().isEmpty());  // no self-call box: the user wrote no ME.BUTTON
}

TEST(FunctionKeyPanelTest, NothingRunsWhileSwitchedOffOrWhenTheButtonIsGone)
{
    struct Case {
        const char* what;
        int16_t on;
        bool tempOff;
        QString assignment;
    };
    const Case cases[] = {
        {"FKeysOn off", 0, false, QStringLiteral("Home|Copy")},
        {"temporarily off", 1, true, QStringLiteral("Home|Copy")},
        {"button renamed", 1, false, QStringLiteral("Home|Paste")},
        {"cleared", 1, false, core::kKeyCleared},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh fixture per case, so each case changes exactly one condition; in "button
        // renamed", Home has no Paste button.
        FunctionKeyPanel f;
        f.session.store.settings.FKeysOn = c.on;
        core::functionKeys(f.session).TempOff = c.tempOff;
        core::functionKeys(f.session).keys.store(116, 3, c.assignment);
        f.press(Qt::Key_F5, Qt::ControlModifier);
        EXPECT_EQ(f.editor.text(), QString());
    }
}

TEST(FunctionKeyPanelTest, KeyEventsMapToTheTablesKeyCodes)
{
    struct Case {
        int qtKey;
        Qt::KeyboardModifiers modifiers;
        quint32 keysym;  // what X11 reports; 0 where the platform reports none
        int vk;
    };
    // Keys map by their physical key rather than the typed character: Shift+A and a both give 65,
    // Shift+1 gives 49, and keypad 7 gives 103 with or without a keysym.
    const Case cases[] = {
        {Qt::Key_F5, {}, 0, 116},
        {Qt::Key_A, Qt::ShiftModifier, 0, 65},
        {Qt::Key_A, {}, 0x61, 65},
        {Qt::Key_Exclam, Qt::ShiftModifier, 0x21, 49},  // Shift+1 on a US layout
        {Qt::Key_Return, {}, 0, 13},
        {Qt::Key_Enter, Qt::KeypadModifier, 0xff8d, 13},  // the keypad Enter is Enter
        {Qt::Key_7, Qt::KeypadModifier, 0, 103},
        {Qt::Key_7, Qt::KeypadModifier, 0xffb7, 103},
        {Qt::Key_Tab, {}, 0, 9},
        {Qt::Key_Control, Qt::ControlModifier, 0xffe4, 17},  // right Ctrl
        {Qt::Key_Less, {}, 0x3c, 226},
        {Qt::Key_Space, {}, 0x20, 32},
        {Qt::Key_Escape, {}, 0, 27},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.vk);
        // The keysym goes into the event's native virtual key, with scan code and native modifiers
        // 0.
        const QKeyEvent event(QEvent::KeyPress, c.qtKey, c.modifiers, 0, c.keysym, 0);
        EXPECT_EQ(panel::frmMain::virtualKeyOf(event), c.vk);
    }
    // The keypad flag does not change the modifier set: Control with Keypad gives the same 2 as
    // Control alone would.
    EXPECT_EQ(panel::frmMain::modifierSetOf(Qt::ShiftModifier | Qt::AltModifier), 5);
    EXPECT_EQ(panel::frmMain::modifierSetOf(Qt::ControlModifier | Qt::KeypadModifier), 2);
}

TEST(FunctionKeyPanelTest, TheFKeysMenuEntryOpensTheFunctionKeyWindowOnceProvided)
{
    FunctionKeyPanel f;
    // Collects every "FKeys" action, because the entry may appear in more than one menu.
    const auto entries = [&f] {
        QList<QAction*> found;
        for (QAction* action : f.panel.findChildren<QAction*>())
            if (action->text() == QLatin1String("FKeys"))
                found.append(action);
        return found;
    };
    ASSERT_FALSE(entries().isEmpty());
    // refreshCheckMarks recomputes enabling, so each entry stays disabled until a function key
    // window is provided.
    f.panel.refreshCheckMarks();
    for (QAction* action : entries())
        EXPECT_FALSE(action->isEnabled());
    int opened = 0;
    f.panel.settingsWindows.fkeys = [&opened] { ++opened; };
    f.panel.refreshCheckMarks();
    for (QAction* action : entries())
        EXPECT_TRUE(action->isEnabled());
    entries().first()->trigger();
    EXPECT_EQ(opened, 1);
}
