/*
 * Checks SimEditor, which attaches to one window of a SimDesktop. While that window is in front,
 * it turns the key events sent to the desktop into edits of its text and cursor, as a plain text
 * box would. The cases cover scripts, paste from the clipboard, Shift held by commands or by the
 * user, and characters bound to spare keys.
 */
#include "platform/sim/SimEditor.h"

#include "SimTestSupport.h"
#include "platform/keys/VirtualKeys.h"

#include <gtest/gtest.h>

using namespace platform;
using namespace platform::sim;

namespace {

struct EditorCase {
    const char* script;
    QString before;        // the editor's text beforehand, cursor at its end
    QString expected;
    qsizetype cursor = -1;  // -1: at the end of the expected text
};

}  // namespace

TEST(SimEditor, AppliesKeysAsAPlainTextBox)
{
    // In these scripts, +Key and -Key press and release a key, a bare name taps it, and #n taps a
    // key by number. Backspace and Left at the start, and Delete and Right at the end, do nothing.
    // Ctrl+V pastes at the cursor even with Shift held. Ctrl and Alt leave Backspace and Left
    // unchanged, and while either is held, letters, Enter and Tab type nothing. Releasing an
    // unpressed key, or tapping a lone modifier, types nothing.
    const EditorCase cases[] = {
        {"h e l l o Space w 1 #191", "", "hello w1/"},
        {"+Shift h -Shift i", "", "Hi"},
        {"+LShift 1 2 -LShift +RShift #222 -RShift 3", "", "!@\"3"},
        {"+Shift 1 2 3 4 5 6 7 8 9 0 -Shift", "", "!@#$%^&*()"},
        {"#186 #187 #188 #189 #190 #191 #192 #219 #220 #221 #222", "", ";=,-./`[\\]'"},
        {"+Shift #186 #187 #188 #189 #190 #191 #192 #219 #220 #221 #222 -Shift", "", ":+<_>?~{|}\""},
        {"#96 #105 #106 #107 #109 #110 #111", "", "09*+-./"},
        {"a Enter b Tab c", "", "a\nb\tc"},
        {"Back Back", "abc", "a"},
        {"Home Back Left x", "ab", "xab", 1},
        {"Home Right Del Right x End y", "abcd", "acxdy"},
        {"Left Left Del", "abc", "ac", 1},
        {"End Del Right", "abc", "abc"},
        {"Left +Ctrl V -Ctrl", "ab", "aXYb", 3},
        {"+LCtrl +Shift V -Shift -LCtrl", "", "XY"},
        {"+Ctrl A C X Enter -Ctrl +Alt F Tab -Alt +Ctrl +Alt V -Alt -Ctrl z", "", "z"},
        {"+Ctrl Back -Ctrl +Alt Left -Alt q", "abc", "aqb", 2},
        {"+A -A -B +Shift -Shift", "", "a"},
        {"#112 Shift Ctrl #255 #91", "x", "x"},
    };
    for (const EditorCase& c : cases) {
        SCOPED_TRACE(c.script);
        SimDesktop desktop;
        const WindowId window = desktop.addWindow("Notes");
        desktop.setForeground(window);
        // Each case starts fresh with XY on the clipboard, which is the source of every paste.
        desktop.setClipboardText("XY");
        SimEditor editor(desktop, window);
        editor.setText(c.before);
        sendScript(desktop, c.script);
        EXPECT_EQ(editor.text(), c.expected);
        EXPECT_EQ(editor.cursor(), c.cursor < 0 ? c.expected.size() : c.cursor);
    }
}

// Every character the layout reports as typeable comes out as itself when typed with
// the reported key and Shift state.
TEST(SimEditor, TypingWhatScanCharReportsReproducesEveryCharacter)
{
    SimDesktop desktop;
    const WindowId window = desktop.addWindow("Notes");
    desktop.setForeground(window);
    SimEditor editor(desktop, window);
    QString expected;
    // Printable ASCII runs from space to tilde. Each character is typed as a full press and
    // release, wrapped in Shift when ScanChar asks for it, so the editor must build the same
    // string.
    for (char32_t c = 0x20; c < 0x7F; ++c) {
        const CharKey key = desktop.ScanChar(c);
        ASSERT_TRUE(key.producible) << int(c);
        if (key.modifiers & ShiftMod)
            desktop.sendKeyEvent(vk::Shift, true);
        desktop.sendKeyEvent(key.key, true);
        desktop.sendKeyEvent(key.key, false);
        if (key.modifiers & ShiftMod)
            desktop.sendKeyEvent(vk::Shift, false);
        expected += QChar(char16_t(c));
    }
    EXPECT_EQ(editor.text(), expected);
}

TEST(SimEditor, BoundCharactersArriveOnlyWhileBound)
{
    SimDesktop desktop;
    const WindowId window = desktop.addWindow("Notes");
    desktop.setForeground(window);
    SimEditor editor(desktop, window);
    const char32_t eAcute = U'\u00e9', grin = U'\U0001F600';
    desktop.bindCharacters({eAcute, grin});
    // The key codes come from ScanChar, so each press must be accepted while the binding holds.
    for (char32_t c : {eAcute, grin, eAcute}) {
        EXPECT_TRUE(desktop.sendKeyEvent(desktop.ScanChar(c).key, true));
        EXPECT_TRUE(desktop.sendKeyEvent(desktop.ScanChar(c).key, false));
    }
    EXPECT_EQ(editor.text(), QString::fromUtf8("\u00e9\U0001F600\u00e9"));
    // The emoji is one character to the cursor keys and Backspace.
    sendScript(desktop, "Left Left x End Left Back");
    // The two Lefts stop after é, where x goes in. End, Left and Backspace then remove the emoji,
    // so the cursor ends after éx.
    EXPECT_EQ(editor.text(), QString::fromUtf8("\u00e9x\u00e9"));
    EXPECT_EQ(editor.cursor(), 2);

    desktop.releaseCharacters();
    // After release the key is refused, never reads as down, and the text stays as it was.
    EXPECT_FALSE(desktop.sendKeyEvent(boundKeyOf(eAcute), true));
    EXPECT_FALSE(desktop.isKeyDown(boundKeyOf(eAcute)));
    EXPECT_EQ(editor.text(), QString::fromUtf8("\u00e9x\u00e9"));
}

TEST(SimEditor, OnlyTheForegroundWindowsEditorReceivesKeys)
{
    SimDesktop desktop;
    const WindowId first = desktop.addWindow("First"), second = desktop.addWindow("Second");
    const WindowId plain = desktop.addWindow("No editor");
    SimEditor firstEditor(desktop, first), secondEditor(desktop, second);

    sendScript(desktop, "a");  // no foreground window yet
    desktop.setForeground(first);
    sendScript(desktop, "b +Shift");
    ASSERT_TRUE(desktop.ForceFore(second));
    sendScript(desktop, "c -Shift d");  // Shift was pressed in the other window, still held
    desktop.setForeground(plain);
    sendScript(desktop, "e");
    desktop.setForeground(first);
    sendScript(desktop, "f");

    // The Shift pressed while first was in front stays held after the switch and capitalises c in
    // second. Keys sent with no front window, or to a window without an editor, are lost.
    EXPECT_EQ(firstEditor.text(), "bf");
    EXPECT_EQ(secondEditor.text(), "Cd");
}

TEST(SimEditor, KeysTheUserHoldsShapeTyping)
{
    SimDesktop desktop;
    const WindowId window = desktop.addWindow("Notes");
    desktop.setForeground(window);
    SimEditor editor(desktop, window);
    // A Shift the user holds capitalises the command's a, and a held Control makes b type nothing.
    // Once releaseHeldModifiers lets both go, c comes out plain.
    desktop.pressPhysicalKey(vk::RShift);
    sendScript(desktop, "a");
    desktop.pressPhysicalKey(vk::Control);
    sendScript(desktop, "b");
    desktop.releaseHeldModifiers();
    sendScript(desktop, "c");
    EXPECT_EQ(editor.text(), "Ac");
}
