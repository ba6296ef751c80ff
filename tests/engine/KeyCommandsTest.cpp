/*
 * Tests MacroEngine's key-level commands on a SimRun: virtual keys, character codes and rich-text
 * blocks. The checks use the key events recorded by the simulated desktop and the text that
 * reached the simulated editor.
 */
#include "engine/MacroEngine.h"
#include "engine/RichText.h"

#include "support/SimRun.h"

#include <gtest/gtest.h>

using namespace engine;
using platform::sim::SentEvent;

namespace {

// Keeps only key events for one virtual key, in the order they were sent, so one full keystroke
// gives two entries.
std::vector<SentEvent> keyEvents(const SimRun& f, int vk)
{
    std::vector<SentEvent> out;
    for (const SentEvent& e : f.desktop.events())
        if (e.kind == SentEvent::Kind::Key && e.key == vk)
            out.push_back(e);
    return out;
}

}  // namespace

TEST(KeyCommands, VirtualKeysAfterActivation)
{
    SimRun f;
    const platform::WindowId other = f.desktop.addWindow(QStringLiteral("Other"));
    f.desktop.setForeground(other);
    f.engine.run(QStringLiteral("{/CODE.KEY 13}"), f.window);
    EXPECT_EQ(f.desktop.foregroundWindow(), f.window);  // brought to the front first
    // Key 13 gives one press and one release, and the editor receives it as a line feed.
    EXPECT_EQ(keyEvents(f, 13), (std::vector<SentEvent>{{SentEvent::Kind::Key, true, 13}, {SentEvent::Kind::Key, false, 13}}));
    EXPECT_EQ(f.editor.text(), QStringLiteral("\n"));

    // Shift held down across plain letters.
    f.editor.setText(QString());
    // The CODE. and SEND. prefixes are mixed here, and both drive the same held key.
    f.engine.run(QStringLiteral("{/CODE.KEYDWN 16}ab{/SEND.KEYUP 16}c"), f.window);
    EXPECT_EQ(f.editor.text(), QStringLiteral("ABc"));

    // Without a number: the current variable, rounded down to a whole key.
    f.desktop.clearEvents();
    f.engine.run(QStringLiteral("{/VAR.SET 65.4}{/SEND.KEY}"), f.window);
    EXPECT_EQ(keyEvents(f, 65).size(), 2u);
}

TEST(KeyCommands, CharacterCodes)
{
    // The middle column is the answer the scripted UI gives to the ASK commands. Codes 123 and 43
    // are typed as literal characters, not as send syntax.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"{/CODE.ASC 123}", "", "{"},
        {"{/SEND.ASC 43}x", "", "+x"},
        {"{/CODE.ASC 128}", "", "\u20ac"},
        {"{/VAR.SET 97}{/CODE.ASC}", "", "a"},
        {"a{/CODE.ASC word}b", "", "ab"},  // a non-number fails the command: nothing typed
        {"{/CODE.ASC.ASK}", "66", "B"},
        {"{/SEND.ASC.ASK}", "300", ""},    // above 255: ignored
        {"{/SEND.ASC.ASK}", "{CANCEL}", ""},
        {"x{/SEND.TEXT.ASK}y", "", "xy"},
    };
    for (const auto& [macro, answer, typed] : cases) {
        SimRun f;
        f.ui.setAnswers({QString::fromUtf8(answer)});
        f.engine.run(QString::fromUtf8(macro), f.window);
        EXPECT_EQ(f.editor.text().toStdString(), typed) << macro;
    }
}

TEST(KeyCommands, RichTextBlockIsPastedAsOneUnit)
{
    SimRun f;
    f.engine.run(QStringLiteral("{/RICH.BEGIN}{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\b Bold (1)\\b0\\par next}{/RICH.END}plain"), f.window);
    EXPECT_EQ(f.desktop.clipboardRichText(), QStringLiteral("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\b Bold (1)\\b0\\par next}"));
    // The editor receives the plain text of the RTF, with \par as CRLF. The text after RICH.END is
    // typed normally.
    EXPECT_EQ(f.editor.text(), QStringLiteral("Bold (1)\r\nnextplain"));
    EXPECT_EQ(keyEvents(f, 'V').size(), 2u);  // one paste
}

TEST(KeyCommands, PlainTextOfRtf)
{
    const std::pair<const char*, const char*> cases[] = {
        {"{\\rtf1 a\\tab b\\line c}", "a\tb\r\nc"},
        {"{\\rtf1 caf\\'e9 \\u8364?x}", "caf\u00e9 \u20acx"},
        {"{\\rtf1{\\*\\generator x;}{\\colortbl;\\red0;}text \\{braces\\}}", "text {braces}"},
        {"not rtf (kept)", "not rtf (kept)"},
    };
    for (const auto& [rtf, plain] : cases)
        EXPECT_EQ(plainTextOfRtf(QString::fromUtf8(rtf)).toStdString(), plain) << rtf;
}
