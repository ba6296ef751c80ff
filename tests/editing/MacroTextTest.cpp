// The editor's logic without its window: macro-text transforms, button slots and tool
// states, placement and layout, the key names of key-to-command mode, window search.
#include "editing/ButtonSlots.h"
#include "editing/EditorGeometry.h"
#include "editing/KeyCommands.h"
#include "editing/MacroText.h"
#include "engine/TitlePattern.h"
#include "platform/sim/SimDesktop.h"

#include <gtest/gtest.h>

using namespace editing;

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

TEST(MacroText, LineBreaksAndTheTextEndMark)
{
    // boxTextOf turns CRLF and lone CR into LF; macroOf turns LF back into CRLF.
    EXPECT_EQ(boxTextOf(QStringLiteral("a\r\nb\rc")), QStringLiteral("a\nb\nc"));
    EXPECT_EQ(macroOf(QStringLiteral("a\nb")), QStringLiteral("a\r\nb"));
    const QString mark(kTextEndMark);
    // With the mark on, shown text ends in one mark, added only if missing, and stored text loses
    // one trailing mark; with it off, shown drops a trailing mark while stored keeps the box text
    // as is. An empty box shows just the mark and stores nothing.
    const struct {
        QString box;
        bool on;
        QString shown;
        QString stored;
    } cases[] = {
        {QStringLiteral("ab "), true, QStringLiteral("ab ") + mark, QStringLiteral("ab ")},
        {QStringLiteral("ab ") + mark, true, QStringLiteral("ab ") + mark, QStringLiteral("ab ")},
        {QStringLiteral("ab\n") + mark, false, QStringLiteral("ab\n"), QStringLiteral("ab\n") + mark},
        {QString(), true, mark, QString()},
        {mark + mark, true, mark + mark, mark},  // a mark typed by the user stays
    };
    for (const auto& c : cases) {
        EXPECT_EQ(withEndMark(c.box, c.on), c.shown) << c.box.toStdString();
        EXPECT_EQ(withoutEndMark(c.box, c.on), c.stored) << c.box.toStdString();
    }
}

TEST(MacroText, ExitMarksGoAndTheCursorFollows)
{
    // removeExitMarks deletes each three-character {<} and moves the cursor back 3 per mark wholly
    // before it: 7 in ab{<}cd becomes 4, 4 in {<}x{<} becomes 1; cursor 1 is before the mark and
    // stays; cursor 3, inside it, goes to the mark's start, 2.
    const struct {
        const char* text;
        qsizetype cursor;
        const char* left;
        qsizetype cursorAfter;
    } cases[] = {
        {"ab{<}cd", 7, "abcd", 4},
        {"ab{<}cd", 1, "abcd", 1},
        {"{<}x{<}", 4, "x", 1},
        {"ab{<}cd", 3, "abcd", 2},  // inside a mark: to where it was
    };
    for (const auto& c : cases) {
        const TextAndCursor result = removeExitMarks(QString::fromLatin1(c.text), c.cursor);
        EXPECT_EQ(result.text, QString::fromLatin1(c.left)) << c.text;
        EXPECT_EQ(result.cursor, c.cursorAfter) << c.text;
    }
}

TEST(MacroText, WindowOffsetCommandGoesFirstOrAfterTheExplicitLine)
{
    const QString command = mouseOffsetCommand(QStringLiteral("Editor*"), 10, -4);
    EXPECT_EQ(command, QStringLiteral("{/MOUSE.OFFSET Editor*,10,-4}"));
    // A title with a closing brace cannot go into a command; parentheses, digits and plus signs
    // can.
    EXPECT_FALSE(fitsInCommand(QStringLiteral("a}b")));
    EXPECT_FALSE(fitsInCommand(QStringLiteral("a{(+)}")));
    EXPECT_TRUE(fitsInCommand(QStringLiteral("Mail (2) + more")));
    EXPECT_EQ(withLeadingCommand(QStringLiteral("text"), command), command + QStringLiteral("text"));
    EXPECT_EQ(withLeadingCommand(QStringLiteral("{/BTCH.EXPLICIT}\r\nrest"), command),
              QStringLiteral("{/BTCH.EXPLICIT}\r\n") + command + QStringLiteral("\r\nrest"));
    // Text after {/BTCH.EXPLICIT} on its line moves to its own line after the command.
    EXPECT_EQ(withLeadingCommand(QStringLiteral("{/BTCH.EXPLICIT}kept\r\nrest"), command),
              QStringLiteral("{/BTCH.EXPLICIT}\r\n") + command + QStringLiteral("\r\nkept\r\nrest"));
}

TEST(MacroText, Drops)
{
    // A dropped text equal to an entry of this list is written as that command in braces.
    const QStringList shown{QStringLiteral("KEY.ENTER")};
    // Dropped holds, in brace order, file paths, rich text and plain text. One file replaces the
    // text with APP.OPEN, spaces unquoted; rich text replaces it inside RICH.BEGIN and RICH.END;
    // plain text is appended on a new line with CRLF made LF, or stands alone if the text is
    // empty. Two files, one with a brace, leave the text unchanged despite the rich and plain
    // text; an empty drop changes nothing.
    const struct {
        const char* current;
        Dropped dropped;
        const char* result;
    } cases[] = {
        {"old", {{QStringLiteral("/tmp/a.txt"), QStringLiteral("/tmp/b}.txt")}, QStringLiteral("{\\rtf1 x}"), QStringLiteral("t")},
         "old"},
        {"old", {{QStringLiteral("/tmp/a (1).txt")}, {}, {}}, "{/APP.OPEN /tmp/a (1).txt}"},
        {"old", {{}, QStringLiteral("{\\rtf1 x}"), QStringLiteral("t")}, "{/RICH.BEGIN}{\\rtf1 x}{/RICH.END}"},
        {"old", {{}, {}, QStringLiteral("new\r\nline")}, "old\nnew\nline"},
        {"", {{}, {}, QStringLiteral("new")}, "new"},
        {"old", {{}, {}, QStringLiteral("KEY.ENTER")}, "old\n{KEY.ENTER}"},
        {"old", {}, "old"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(afterDrop(QString::fromLatin1(c.current), c.dropped, shown), QString::fromLatin1(c.result)) << c.result;
}

TEST(ButtonSlots, RoundTripAndDelete)
{
    core::Button button;
    button.Caption = QStringLiteral("C");
    button.ToolTip = QStringLiteral("T");
    button.LeftMacro = QStringLiteral("L");
    button.RightMacro = QStringLiteral("R");
    button.BackColour = QStringLiteral("4");
    button.TextColour = QStringLiteral("2");
    button.ImageFile = QStringLiteral("x.png");
    button.DoubleWidth = 1;
    // slotsOf gives nine text slots; slot 7 holds DoubleWidth as 1, and slot 8, left unset here,
    // reads 0.
    const ButtonSlots record = slotsOf(button);
    EXPECT_EQ(record[7], QStringLiteral("1"));
    EXPECT_EQ(record[8], QStringLiteral("0"));
    core::Button copy;
    writeSlots(copy, record);
    EXPECT_EQ(slotsOf(copy), record);
    clearButton(copy);
    // After clearButton the texts are empty, colour slots 4 and 5 hold 0 and 15, and slots 7 and 8
    // hold 0.
    EXPECT_EQ(slotsOf(copy), (ButtonSlots{{{}, {}, {}, {}, QStringLiteral("0"), QStringLiteral("15"), {}, QStringLiteral("0"), QStringLiteral("0")}}));
    writeSlots(copy, ButtonSlots{});  // an empty record leaves numbers in the colour fields
    EXPECT_EQ(copy.BackColour, QStringLiteral("0"));
    EXPECT_EQ(copy.TextColour, QStringLiteral("15"));
}

TEST(ButtonSlots, ToolStates)
{
    core::Button empty;
    core::Button rightOnly;
    rightOnly.RightMacro = QStringLiteral("r");
    core::Button coloured;
    coloured.BackColour = QStringLiteral("1");
    ButtonSlots none;
    ButtonSlots clip = slotsOf(coloured);
    ButtonSlots undo;
    undo[0] = QStringLiteral("x");
    // hasContent is true for a right macro even on plane 1 and for a colour alone. Paste is on
    // only when the clipboard would change the button and undo is empty; undo is on when its
    // record holds anything.
    const struct {
        const core::Button* button;
        int plane;
        const ButtonSlots* undo;
        const ButtonSlots* clipboard;
        bool content, canUndo, paste;
    } cases[] = {
        {&empty, 1, &none, &none, false, false, false},
        {&rightOnly, 1, &none, &none, true, false, false},  // the right macro counts from the left plane
        {&rightOnly, 2, &none, &none, true, false, false},
        {&coloured, 1, &none, &none, true, false, false},
        {&empty, 1, &none, &clip, false, false, true},
        {&coloured, 1, &none, &clip, true, false, false},  // nothing would change
        {&empty, 1, &undo, &clip, false, true, false},     // paste waits while undo holds something
    };
    for (const auto& c : cases) {
        const ToolStates states = toolStates(*c.button, c.plane, *c.undo, *c.clipboard);
        EXPECT_EQ(states.hasContent, c.content);
        EXPECT_EQ(states.undo, c.canUndo);
        EXPECT_EQ(states.paste, c.paste);
    }
}

TEST(EditorGeometry, PlacementAboveBelowOrRemembered)
{
    const QRect screen(0, 0, 1000, 800);
    const QSize editor(400, 300);
    // Screen 1000×800, editor 400×300, so x = (1000-400)/2 = 300 here. Button at 600–700: above, y
    // = 600-20-300 = 280. Button at 50–150: below, y = 150+20 = 170. Button at 200–700 fits
    // neither (200-320 < 0, 720+300 > 800), so the editor sits on the screen's bottom, y = 500; a
    // remembered rectangle is returned as is.
    EXPECT_EQ(editorPlacement(screen, QRect(100, 600, 300, 100), editor, {}), QRect(300, 280, 400, 300));
    EXPECT_EQ(editorPlacement(screen, QRect(100, 50, 300, 100), editor, {}), QRect(300, 170, 400, 300));
    EXPECT_EQ(editorPlacement(screen, QRect(100, 200, 300, 500), editor, {}), QRect(300, 500, 400, 300));
    EXPECT_EQ(editorPlacement(screen, QRect(100, 600, 300, 100), editor, QRect(5, 6, 500, 400)), QRect(5, 6, 500, 400));
    // With a frame (a title bar of 20) the frame keeps the distances; the inner rectangle is returned.
    const QMargins frame(2, 20, 2, 2);
    // The outer box is 404×322: above, its bottom at 580 puts the inner top at 580-2-300 = 278;
    // below, outer top 170 gives 190; on the bottom, 800-2-300 = 498; horizontally (1000-404)/2 +
    // 2 is still 300.
    EXPECT_EQ(editorPlacement(screen, QRect(100, 600, 300, 100), editor, {}, frame), QRect(300, 278, 400, 300));
    EXPECT_EQ(editorPlacement(screen, QRect(100, 50, 300, 100), editor, {}, frame), QRect(300, 190, 400, 300));
    EXPECT_EQ(editorPlacement(screen, QRect(100, 200, 300, 500), editor, {}, frame), QRect(300, 498, 400, 300));
}

TEST(EditorGeometry, LayoutFollowsTheSize)
{
    EXPECT_EQ(kMinimumEditorSize, QSize(467, 399));
    const EditorLayout small = editorLayout(QSize(467, 399), false);
    const EditorLayout tall = editorLayout(QSize(467, 499), false);
    const EditorLayout wide = editorLayout(QSize(567, 399), true);
    // Extra height goes whole to the macro box and command list and moves the main buttons down by
    // it.
    EXPECT_EQ(tall.macroBoxHeight - small.macroBoxHeight, 100);
    EXPECT_EQ(tall.commandListHeight - small.commandListHeight, 100);
    EXPECT_EQ(tall.mainButtonsY - small.mainButtonsY, 100);
    EXPECT_EQ(wide.leftWidth - small.leftWidth, 100);
    // Extra width of 100 goes whole to the left column but only about 67 (1000/15) to the command
    // list.
    EXPECT_NEAR(wide.commandListHeight - small.commandListHeight, 1000 / 15.0, 1);
    EXPECT_LT(small.toggleRowY, small.richRowY);
    EXPECT_LT(small.richRowY, small.mainButtonsY);
    // A 24-pixel row at mainButtonsY fits inside the minimum height; rows run toggles, rich, main
    // buttons from top to bottom.
    EXPECT_LT(small.mainButtonsY + 24, 399);
}

TEST(KeyCommands, NamedKeysAndOthers)
{
    const struct {
        int key;
        const char* text;
    } cases[] = {{Qt::Key_Return, "{KEY.ENTER}"}, {Qt::Key_Backspace, "{KEY.BACKSPACE}"}, {Qt::Key_Control, "{HOLD.CONTROL}"},
                 {Qt::Key_F12, "{KEY.F12}"},     {Qt::Key_Tab, "{KEY.TAB}"},             {Qt::Key_Menu, "{KEY.CONTEXT}"},
                 {Qt::Key_ScrollLock, "{KEY.SCROLL.NEW}"}};
    for (const auto& c : cases) {
        // keyCommandFor maps a Qt key to its named command, and keyCommandText wraps it in braces;
        // Control gives HOLD.CONTROL, not a KEY command.
        const KeyCommand* command = keyCommandFor(c.key);
        ASSERT_NE(command, nullptr) << c.text;
        EXPECT_EQ(keyCommandText(*command), QString::fromLatin1(c.text));
    }
    EXPECT_TRUE(keyCommandFor(Qt::Key_Pause)->beeps);
    // Letters, Shift, F13 and digits have no named command: null.
    for (int key : {int(Qt::Key_A), int(Qt::Key_Shift), int(Qt::Key_F13), int(Qt::Key_1)})
        EXPECT_EQ(keyCommandFor(key), nullptr) << key;
}

TEST(TitlePattern, MatchesAndSearchesFromTheTop)
{
    const struct {
        const char* title;
        const char* pattern;
        bool match;
    } cases[] = {{"Editor", "Editor", true},     {"Editor 2", "Editor", false}, {"Editor 2", "Editor*", true},
                 {"My Editor", "*Editor", true}, {"My Editor 2", "*Edit*", true}, {"editor", "Editor", false},
                 {"x", "*", true}};
    // Matching is case-sensitive over the whole title, * standing for any text at the start, end
    // or both; a third argument of true makes it case-insensitive.
    for (const auto& c : cases)
        EXPECT_EQ(engine::titleMatches(QString::fromLatin1(c.title), QString::fromLatin1(c.pattern)), c.match)
            << c.title << " / " << c.pattern;
    EXPECT_TRUE(engine::titleMatches(QStringLiteral("editor"), QStringLiteral("EDITOR"), true));

    platform::sim::SimDesktop desktop;
    const platform::WindowId lower = desktop.addWindow(QStringLiteral("Mail - Inbox"));
    desktop.addWindow(QStringLiteral("Terminal"));
    desktop.addWindow(QStringLiteral("Mail - Draft"));
    // Two of three windows match; matchList names them in reverse of the order they were added,
    // each followed by a carriage return, and result is the one added first.
    const engine::TitleSearch search = engine::findWindowsByTitle(desktop, QStringLiteral("Mail*"));
    EXPECT_EQ(search.count, 2);
    EXPECT_EQ(search.result, lower);
    EXPECT_EQ(search.matchList, QStringLiteral("Mail - Draft\rMail - Inbox\r"));
}
