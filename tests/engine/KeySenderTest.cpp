/*
 * Tests how KeySender types key text into a simulated editor window. It covers the brace and
 * modifier syntax, the exact order of key events, stopping on malformed text or a stop check, and
 * how the Vista and Classic kinds deliver characters the layout lacks: Vista by pasting, Classic
 * by binding spare keys. SenderFixture gives each case a fresh desktop with one editor window in
 * the foreground. send builds a new KeySender for each call, and keys() flattens the recorded
 * events into press/key pairs.
 */
#include "engine/KeySender.h"
#include "platform/keys/VirtualKeys.h"
#include "platform/sim/SimDesktop.h"
#include "platform/sim/SimEditor.h"

#include <gtest/gtest.h>

using namespace engine;
using platform::sim::SentEvent;
namespace vk = platform::vk;

namespace {

// desktop, window and editor are declared in that order, so each exists before the next is built.
// The constructor brings the window to the front before any key is sent.
struct SenderFixture {
    platform::sim::SimDesktop desktop;
    platform::WindowId window = desktop.addWindow(QStringLiteral("Editor"));
    platform::sim::SimEditor editor{desktop, window};
    SenderFixture() { desktop.ForceFore(window); }

    SendResult send(const QString& text, SenderKind kind = SenderKind::Vista)
    {
        KeySender sender(desktop, kind);
        return sender.SendKeyText(text, true);
    }
    // Keeps only whether each event was a press and its key code.
    std::vector<std::pair<bool, int>> keys() const
    {
        std::vector<std::pair<bool, int>> out;
        for (const SentEvent& e : desktop.events())
            out.emplace_back(e.down, e.key);
        return out;
    }
};

}  // namespace

TEST(KeySender, TypesTextAsAPlainTextBoxReceivesIt)
{
    // "+" applies to the next character or group, "~" is Enter, a count after a key name repeats
    // it, and a number in braces is a character code. {LEFT} and {END} move the caret, so
    // "ab{LEFT}X{END}Y" gives "aXbY".
    const std::pair<const char*, const char*> cases[] = {
        {"Hello, World!", "Hello, World!"},
        {"+a+(bc)d", "ABCd"},
        {"a~b{ENTER 2}c", "a\nb\n\nc"},
        {"{{}{}}{+}{^}{%}{~}{(}{)}", "{}+^%~()"},
        {"{65}{97 3}", "Aaaa"},
        {"{TAB}x{BS}y", "\ty"},
        {"ab{LEFT}X{END}Y", "aXbY"},
        {"{ }a", "a"},  // an empty name only clears the modifiers
        {"+{ }a", "a"},
        {"( x y )", "x y"},  // the group is trimmed at its ends only
        {"\xc3\xa4\xc3\xb6\xc3\xbc\xc3\x9f", "\xc3\xa4\xc3\xb6\xc3\xbc\xc3\x9f"},   // typed through the layout or bound keys
        {"\xe2\x82\xac \xe4\xb8\xad \xf0\x9f\x98\x80", "\xe2\x82\xac \xe4\xb8\xad \xf0\x9f\x98\x80"},
    };
    for (const auto& [in, out] : cases) {
        // Every case is run once with each sender kind, each time on a fresh fixture.
        for (SenderKind kind : {SenderKind::Vista, SenderKind::Classic}) {
            SenderFixture f;
            const SendResult result = f.send(QString::fromUtf8(in), kind);
            EXPECT_TRUE(result.ok) << in << ": " << result.error.toStdString();
            EXPECT_EQ(f.editor.text().toStdString(), out) << in;
        }
    }
}

TEST(KeySender, PressKeyOrderAndCountedKeys)
{
    SenderFixture f;
    ASSERT_TRUE(f.send(QStringLiteral("+^%{F5}")).ok);
    using P = std::pair<bool, int>;
    // The modifiers go down in the order Shift, Control, Alt (Menu) and come up in reverse, around
    // F5 (F1 + 4).
    EXPECT_EQ(f.keys(), (std::vector<P>{{true, vk::Shift}, {true, vk::Control}, {true, vk::Menu}, {true, vk::F1 + 4},
                                        {false, vk::F1 + 4}, {false, vk::Menu}, {false, vk::Control}, {false, vk::Shift}}));
    SenderFixture g;
    ASSERT_TRUE(g.send(QStringLiteral("{PRTSC 2}{PRTSC}{HELP}^c")).ok);
    EXPECT_EQ(g.keys(), (std::vector<P>{{true, 42}, {false, 42}, {true, 42}, {false, 42}, {true, 44}, {false, 44},
                                        {true, vk::Help}, {false, vk::Help}, {true, vk::Control}, {true, 'C'},
                                        {false, 'C'}, {false, vk::Control}}));
    // None of these keys types a character, including the Control+C at the end.
    EXPECT_EQ(g.editor.text(), QString());
}

TEST(KeySender, MalformedTextStopsWhereItFails)
{
    const std::pair<const char*, const char*> cases[] = {
        {"ab{c", "ab"}, {"ab(c", "ab"}, {"x{NOSUCHKEY}y", "x"}, {"x{TWO WORDS}y", "x"}, {"x{ENTER -1}y", "x"},
    };
    for (const auto& [in, typed] : cases) {
        SenderFixture f;
        const SendResult result = f.send(QString::fromLatin1(in));
        EXPECT_FALSE(result.ok) << in;
        EXPECT_FALSE(result.error.isEmpty());
        EXPECT_EQ(f.editor.text().toStdString(), typed) << in;
        // However the text fails, no Shift is left held down.
        EXPECT_FALSE(f.desktop.isKeyDown(vk::Shift));
    }
}

// A fuzzed text held the program for hours with "{ENTER 33636365}": a repeat must be
// stoppable like a text of as many characters, and let the program breathe meanwhile.
TEST(KeySender, AHugeRepeatCanBeStoppedAndKeepsTheProgramResponsive)
{
    for (const bool wait : {true, false}) {
        SenderFixture f;
        int processed = 0;
        // The callback counts how often the sender lets the program process its events.
        KeySender sender(f.desktop, SenderKind::Classic, [&processed] { ++processed; });
        // Stops once 200 events are recorded, far inside the huge TAB repeat, so the "b" after it
        // is never reached.
        sender.setStopCheck([&f] { return f.desktop.events().size() >= 200; });
        const SendResult result = sender.SendKeyText(QStringLiteral("a+{TAB 999999999}b"), wait);
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(result.error, QStringLiteral("stopped"));
        // Stopped within one check interval (a press and a release per repeat).
        EXPECT_LT(f.desktop.events().size(), 210u + 2 * KeySender::kCheckEveryKeys);
        EXPECT_FALSE(f.desktop.isKeyDown(vk::Shift));
        EXPECT_FALSE(f.desktop.isKeyDown(vk::Tab));
        EXPECT_TRUE(f.editor.text().startsWith(QStringLiteral("a\t")));
        EXPECT_FALSE(f.editor.text().contains(QLatin1Char('b')));
        if (wait)
            EXPECT_EQ(processed, 0);
        else
            EXPECT_GE(processed, 100 / KeySender::kCheckEveryKeys);  // between the repeats too
    }
}

TEST(KeySender, VistaPastesAccentedLatinCharactersClassicTypesThem)
{
    SenderFixture vista;
    vista.desktop.setClipboardText(QStringLiteral("user data"));
    ASSERT_TRUE(vista.send(QString::fromUtf8("+\xc3\xa9" "a")).ok);
    // The pending Shift is not used by the paste and applies to the next character.
    EXPECT_EQ(vista.editor.text(), QString::fromUtf8("\xc3\xa9" "A"));
    // The clipboard is left holding the pasted character, not the earlier text.
    EXPECT_EQ(vista.desktop.clipboardText(), QString::fromUtf8("\xc3\xa9"));
    EXPECT_EQ(vista.keys().front(), (std::pair<bool, int>{true, vk::Control}));

    SenderFixture classic;
    classic.desktop.setClipboardText(QStringLiteral("user data"));
    ASSERT_TRUE(classic.send(QString::fromUtf8("\xc3\xa9\xc3\xa8\xe2\x82\xac"), SenderKind::Classic).ok);
    EXPECT_EQ(classic.editor.text(), QString::fromUtf8("\xc3\xa9\xc3\xa8\xe2\x82\xac"));
    EXPECT_EQ(classic.desktop.clipboardText(), QStringLiteral("user data"));
    // Classic never touches the clipboard. It binds the missing characters once for the whole text
    // and leaves none bound afterwards.
    EXPECT_EQ(classic.desktop.bindCalls(), 1);  // one keymap change for the whole text
    EXPECT_EQ(classic.desktop.releaseCalls(), 1);
    EXPECT_TRUE(classic.desktop.boundCharacters().isEmpty());
}

TEST(KeySender, MoreMissingCharactersThanSpareKeysAreBoundInTurns)
{
    SenderFixture f;
    f.desktop.setSpareKeyCount(2);
    const QString text = QString::fromUtf8("\xce\xb1\xce\xb2\xce\xb3\xce\xb4\xce\xb5");  // five Greek letters
    ASSERT_TRUE(f.send(text, SenderKind::Classic).ok);
    EXPECT_EQ(f.editor.text(), text);
    // Five characters with two spare keys need at least three rounds of binding: 2 + 2 + 1.
    EXPECT_GE(f.desktop.bindCalls(), 3);
}

TEST(KeySender, HeldModifiersDoNotLeakIntoTheText)
{
    SenderFixture f;
    // A physically held Control is not applied to the typed letters, and it is up once the send
    // ends.
    f.desktop.pressPhysicalKey(vk::Control);
    ASSERT_TRUE(f.send(QStringLiteral("ab")).ok);
    EXPECT_EQ(f.editor.text(), QStringLiteral("ab"));
    EXPECT_FALSE(f.desktop.isKeyDown(vk::Control));
}

TEST(KeySender, SendVirtualKeyDownUpOrBoth)
{
    SenderFixture f;
    ASSERT_TRUE(SendVirtualKey(f.desktop, vk::LWin, false, false, false));
    ASSERT_TRUE(SendVirtualKey(f.desktop, vk::Shift, true, false, false));
    EXPECT_TRUE(f.desktop.isKeyDown(vk::Shift));
    ASSERT_TRUE(SendVirtualKey(f.desktop, vk::Shift, false, true, false));
    // false/false sends a press and a release, true/false only a press, and false/true only a
    // release. Code 300 is refused and sends no event.
    EXPECT_FALSE(SendVirtualKey(f.desktop, 300, false, false, false));
    using P = std::pair<bool, int>;
    EXPECT_EQ(f.keys(), (std::vector<P>{{true, vk::LWin}, {false, vk::LWin}, {true, vk::Shift}, {false, vk::Shift}}));
}
