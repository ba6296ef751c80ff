/*
 * Tests the engine's clipboard macro commands against the simulated desktop. Each case runs a
 * macro through MacroEngine::run and then checks some of these: the clipboard text, what was typed
 * into the simulated editor, the cut and clip memories, the dialogs recorded by the scripted UI,
 * the files written and the programs started. runCases gives every table row its own SimRun, so
 * rows cannot affect each other. The later tests keep one SimRun, so memories, variables and
 * answers carry over from one run to the next.
 */
#include "engine/MacroEngine.h"

#include "support/SimRun.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace engine;

namespace {

// One table row: the macro, the clipboard before the run, the clipboard expected after it, and the
// text expected in the editor (empty by default, meaning nothing typed).
struct ClipCase {
    const char* macro;
    const char* clipBefore;
    const char* clipAfter;
    const char* typed = "";
};

// Each case gets a fresh SimRun. The macro is streamed into every failure message so the failing
// row can be found.
void runCases(std::initializer_list<ClipCase> cases)
{
    for (const ClipCase& c : cases) {
        SimRun f;
        f.desktop.setClipboardText(QString::fromUtf8(c.clipBefore));
        f.engine.run(QString::fromUtf8(c.macro), f.window);
        // The values are compared as std::string so gtest prints readable UTF-8 on failure.
        EXPECT_EQ(f.desktop.clipboardText().toStdString(), c.clipAfter) << c.macro;
        EXPECT_EQ(f.editor.text().toStdString(), c.typed) << c.macro;
    }
}

}  // namespace

TEST(ClipboardCommands, SetExtendAndBlocks)
{
    // BEHND appends to the clip, BEFOR prepends and SET replaces. In the first row, one space
    // after the command name is dropped and the second is kept, so clip q becomes "q a+b {ENTER}
    // (x)". A lone CR in a parameter or block becomes CRLF. The variable set from "0,5" is
    // appended as " .5". A block without an END takes the rest of the macro, so "no end" replaces
    // x. SEND types the clip with its braces as they are, and each CRLF arrives as one line feed.
    runCases({
        // The braced parameter keeps key names and a plain "+"; the rest is typed after it.
        {"{/CLIP.TXT.BEHND  a+b {ENTER} (x)}z", "q", "q a+b {ENTER} (x)", "z"},
        {"{/CLIP.TXT.BEFOR >~}", "q", ">~q"},
        {"{/CLIP.TXT.BEHND x\ry}", "", "x\r\ny"},
        // The command text keeps its own + ^ % ~ ( ) too.
        {"{/CLIP.TXT.SET a+b (c)}d", "", "a+b (c)", "d"},
        {"{/CLIP.TXT.SET plain text}", "x", "plain text"},
        {"{/CLIP.TXT.BEHND.CR}", "a", "a\r\n"},
        {"{/VAR.SET 65}{/CLIP.TXT.BEHND.ASC}{/CLIP.TXT.BEHND.ASC 128}", "", "A\u20ac"},
        {"{/VAR.SET 0,5}{/CLIP.TXT.BEHND.VAR}", "v=", "v= .5"},
        {"{/STR.SET 2,two}{/CLIP.TXT.BEHND.STR 2}{/CLIP.TXT.BEHND.STR 99}", "", "two"},
        {"{/STR.SET 1,one}{/CLIP.TXT.BEHND.STR 99}", "", "one"},
        {"{/CLIP.TXT.BLOCK.BEGIN}\rline 1\rline (2)\r{/CLIP.TXT.BLOCK.END}after", "", "line 1\r\nline (2)\r\n", "after"},
        {"{/CLIP.TXT.BLOCK.BEGIN}no end", "x", "no end"},
        {"{/CLIP.TXT.SEND}", "a{b}\r\nc+", "a{b}\r\nc+", "a{b}\nc+"},
    });
}

TEST(ClipboardCommands, EditsTheText)
{
    // Taken from the rows: CONV 0 turns decimal into hex and CONV 1 turns hex into decimal,
    // accepting an &H prefix. -1 gives FFFFFFFF, and CONV 2 empties the clip. INITIAL capitalises
    // after spaces and after its separator. FRONT>END swaps the words around the first space of
    // each line, leaves a line without a space unchanged and drops the final line break. INC
    // raises only the last run of digits, so "file1.9" becomes "file1.10", and a clip with no
    // digits stays as it is. REPLACE.TXT ignores case. REMOVE.TXT without a parameter removes each
    // "&".
    runCases({
        {"{/CLIP.TXT.CONV 0}", "255", "FF"},
        {"{/CLIP.TXT.CONV 1}", "FF", "255"},
        {"{/CLIP.TXT.CONV 1}", "&H10", "16"},
        {"{/CLIP.TXT.CONV 2}", "255", ""},
        {"{/CLIP.TXT.CONV 0}", "-1", "FFFFFFFF"},
        {"{/CLIP.TXT.CONV 0}", "1E+30", "1E+30"},  // overflows: the clip stays
        {"{/CLIP.TXT.TAB>SPC 1E+12}", "a\tb", "a\tb"},  // would not fit in memory: the clip stays
        {"{/CLIP.TXT.REMOVE.ASC 128}", "5 \u20ac", "5 "},  // codes count as Windows-1252
        {"{/CLIP.TXT.REPLACE.ASC 300,65}", "abc", "abc"},
        {"{/CLIP.TXT.INITIAL -}", "anna-lena smith-jones x", "Anna-Lena Smith-Jones X"},
        {"{/CLIP.TXT.INITIAL [str]}", "a-b c", "A-b C"},
        {"{/CLIP.TXT.FRONT>END ,}", "John Smith\r\nPrince\r\n", "Smith, John\r\nPrince"},
        {"{/CLIP.TXT.END>FRONT ,}", "Smith, John", "John, Smith,"},
        {"{/CLIP.TXT.INC}", "file1.9", "file1.10"},
        {"{/CLIP.TXT.INC}", "99", "100"},
        {"{/INC.CLIP}", "a9b", "a10b"},
        {"{/CLIP.TXT.INC}", "x19.txt", "x20.txt"},
        {"{/CLIP.TXT.INC}", "none", "none"},
        {"{/CLIP.TXT.TRIM}", "\t \u00a0 text \r\n\u00a0", "text"},
        {"{/CLIP.TXT.TRIM}", "", ""},
        {"{/CLIP.TXT.REMOVE.TXT}", "a&b&&c", "abc"},
        {"{/CLIP.TXT.REMOVE.TXT X}", "axbXc", "abc"},
        {"{/CLIP.TXT.REPLACE.TXT cat,dog}", "Cat cat", "dog dog"},
        {"{/CLIP.TXT.REMOVE.ASC 45}", "a-b-c", "abc"},
        {"{/CLIP.TXT.REPLACE.ASC 65,66}", "AaA", "BaB"},
        {"{/CLIP.TXT.REPLACE.ASC 65,65}", "AaA", "AaA"},
        {"{/CLIP.TXT.TAB>SPC 2}", "a\tb", "a  b"},
        {"{/CLIP.TXT.UPCASE}", "straße", "STRASSE"},
        {"{/CLIP.TO.LOWERCASE}", "ABC", "abc"},
        {"{/CLIP.CLEAR}", "abc", ""},
    });
}

TEST(ClipboardCommands, CutsAndMemories)
{
    SimRun f;
    f.desktop.setClipboardText(QStringLiteral("ab\r\ncd"));
    // The cut text goes into cutMemory and the clip keeps the rest. CUT.REVERSE below then
    // exchanges the two.
    f.engine.run(QStringLiteral("{/CLIP.TXT.CUT.LEFT 3}"), f.window);
    EXPECT_EQ(f.desktop.clipboardText(), QStringLiteral("d"));
    EXPECT_EQ(f.engine.state().cutMemory, QStringLiteral("ab\r\nc"));
    f.engine.run(QStringLiteral("{/CLIP.TXT.CUT.REVERSE}"), f.window);
    EXPECT_EQ(f.desktop.clipboardText(), QStringLiteral("ab\r\nc"));
    EXPECT_EQ(f.engine.state().cutMemory, QStringLiteral("d"));

    const std::tuple<const char*, const char*, const char*> cuts[] = {
        {"{/CLIP.TXT.CUT.RGHT -2}", "abcde", "ab"},    // all but two: three cut
        {"{/CLIP.TXT.CUT.RGHT 2}", "ab\r\ncd", "ab\r\n"},
        {"{/CLIP.TXT.CUT.FROM 3}", "abcde", "ab"},
        {"{/VAR.SET 2}{/CLIP.TXT.CUT.LEFT}", "abcde", "cde"},  // empty: the current variable
    };
    for (const auto& [macro, before, after] : cuts) {
        f.desktop.setClipboardText(QString::fromUtf8(before));
        f.engine.run(QString::fromUtf8(macro), f.window);
        EXPECT_EQ(f.desktop.clipboardText().toStdString(), after) << macro;
    }

    f.desktop.setClipboardText(QStringLiteral("kept"));
    // MEM.COPY puts "kept" in clipMemory, SET makes the clip "new", and BEHND.MEM appends the
    // memory to give "newkept". SWAP then exchanges the clip and the memory.
    f.engine.run(QStringLiteral("{/CLIP.TXT.MEM.COPY}{/CLIP.TXT.SET new}{/CLIP.TXT.BEHND.MEM}"), f.window);
    EXPECT_EQ(f.desktop.clipboardText(), QStringLiteral("newkept"));
    f.engine.run(QStringLiteral("{/CLIP.TXT.SWAP}"), f.window);
    EXPECT_EQ(f.desktop.clipboardText(), QStringLiteral("kept"));
    EXPECT_EQ(f.engine.state().clipMemory, QStringLiteral("newkept"));

    f.engine.run(QStringLiteral("{/CLIP.AUTOCLR.SET}{/CLIP.AUTOCLR.CHECK}"), f.window);
    EXPECT_EQ(f.desktop.clipboardText(), QStringLiteral("kept"));  // unchanged: left alone
    // Once the clip differs from what it was at AUTOCLR.SET, CHECK clears it.
    f.engine.run(QStringLiteral("{/CLIP.TXT.SET other}{/CLIP.AUTOCLR.CHECK}"), f.window);
    EXPECT_EQ(f.desktop.clipboardText(), QString());
}

TEST(ClipboardCommands, FilesAndTheErrorBox)
{
    QTemporaryDir home;
    SimRun f;
    f.session.home = home.path();
    QDir(home.path()).mkpath(QStringLiteral("picmem"));
    f.desktop.setClipboardText(QStringLiteral("first"));
    // Paths are taken relative to session.home. The names differ in case and a leading backslash,
    // yet the result shows they reach the same file. SAVE and APPEND each end what they write with
    // CRLF, which gives "first\r\nsecond\r\n".
    f.engine.run(QStringLiteral("{/CLIP.TXT.SAVE notes.txt}{/CLIP.TXT.SET second}{/CLIP.TXT.APPEND NOTES.TXT}"
                                "{/CLIP.TXT.APPEND new.txt}{/CLIP.TXT.LOAD \\Notes.txt}"),
                 f.window);
    EXPECT_EQ(f.desktop.clipboardText(), QStringLiteral("first\r\nsecond\r\n"));

    // A missing file ends the run with the error box; nothing after it is typed.
    const RunOutcome missing = f.engine.run(QStringLiteral("a{/CLIP.TXT.LOAD nowhere.txt}b"), f.window);
    EXPECT_FALSE(missing.completed);
    // The run stops at the failing command, and the run result carries the error text and number.
    EXPECT_EQ(missing.errorText, QStringLiteral("File not found (53)"));
    EXPECT_EQ(f.ui.shown().back().title, QStringLiteral("Error Message"));
    EXPECT_EQ(f.editor.text(), QStringLiteral("a"));

    // Pictures: loaded into the clipboard, and from the image memory by two digits.
    QImage picture(4, 3, QImage::Format_RGB32);
    picture.fill(Qt::red);
    // Saved as img05.bmp, so the command's parameter 5 finds it. The image ends up both on the
    // clipboard and in pictureHolder.
    ASSERT_TRUE(picture.save(home.filePath(QStringLiteral("picmem/img05.bmp"))));
    EXPECT_TRUE(f.engine.run(QStringLiteral("{/CLIP.IMG.MEM 5}"), f.window).completed);
    EXPECT_EQ(f.desktop.clipboardImage().size(), QSize(4, 3));
    EXPECT_EQ(f.engine.state().pictureHolder.size(), QSize(4, 3));
    EXPECT_FALSE(f.engine.run(QStringLiteral("{/CLIP.IMG.LOAD missing.png}"), f.window).completed);

    // The editor gets a scratch file with the clip.
    f.desktop.setClipboardText(QStringLiteral("edit me"));
    f.engine.run(QStringLiteral("{/CLIP.TXT.EDITOR}"), f.window);
    ASSERT_EQ(f.desktop.openedDocuments().size(), 1);
    QFile scratch(f.desktop.openedDocuments().first());
    ASSERT_TRUE(scratch.open(QIODevice::ReadOnly));
    // The scratch file holds the clip followed by CRLF.
    EXPECT_EQ(scratch.readAll(), QByteArray("edit me\r\n"));
}

TEST(ClipboardCommands, DialogsViewerCountAndScrambling)
{
    SimRun f;
    f.desktop.setClipboardText(QStringLiteral("old"));
    f.ui.setAnswers({QStringLiteral("new"), QStringLiteral("+more"), QStringLiteral("{CANCEL}")});
    // The answers are used in order: "new" becomes the clip, "+more" is appended with its "+" kept
    // as text, and the third ASK receives {CANCEL}. The clip keeps "new+more", and EXITIF.CANCEL
    // ends the run before x is typed.
    f.engine.run(QStringLiteral("{/CLIP.TXT.ASK}{/CLIP.TXT.BEHND.ASK}{/CLIP.TXT.ASK}{/BTCH.EXITIF.CANCEL}x"), f.window);
    EXPECT_EQ(f.desktop.clipboardText(), QStringLiteral("new+more"));
    EXPECT_EQ(f.editor.text(), QString());  // the cancel flag ended the run
    EXPECT_EQ(f.ui.shown().front().title, QStringLiteral("Clip-Def."));

    f.desktop.setClipboardText(QStringLiteral("ab\r\nc"));
    f.engine.run(QStringLiteral("{/CLIP.TXT.COUNT}"), f.window);
    // For "ab\r\nc" the message gives the counts 5 and 3, each followed by a text from the
    // engine's language table (333 and 334), joined by a lone CR.
    EXPECT_EQ(f.ui.shown().back().text, QStringLiteral("5 %1\r3 %2").arg(f.engine.text(333), f.engine.text(334)));

    f.engine.run(QStringLiteral("{/CLIP.TXT.VIEW}{/CLIP.CLEAR}{/CLIP.TXT.VIEW}"), f.window);
    const auto& shown = f.ui.shown();
    // The first VIEW shows the clip; after CLEAR the second shows a placeholder, and viewerText is
    // left empty.
    EXPECT_EQ(shown[shown.size() - 2].text, QStringLiteral("ab\r\nc"));
    EXPECT_EQ(shown.back().text, QStringLiteral("(Text-Buffer is empty)"));
    EXPECT_TRUE(f.engine.state().viewerText.isEmpty());

    QImage picture(2, 2, QImage::Format_RGB32);
    f.desktop.setClipboardImage(picture);
    f.engine.run(QStringLiteral("{/CLIP.IMG.VIEW}"), f.window);
    EXPECT_EQ(f.ui.shown().back().title, QStringLiteral("picture"));
    EXPECT_EQ(f.ui.viewedPicture().size(), QSize(2, 2));

    // Encrypt, then decrypt with the remembered password: the clip comes back.
    f.desktop.setClipboardText(QStringLiteral("secret text"));
    f.ui.setAnswers({QStringLiteral("pw"), QStringLiteral("pw")});
    f.engine.run(QStringLiteral("{/CLIP.TXT.ENCRYPT}"), f.window);
    EXPECT_NE(f.desktop.clipboardText(), QStringLiteral("secret text"));
    f.engine.run(QStringLiteral("{/CLIP.TXT.DECRYPT}"), f.window);
    EXPECT_EQ(f.desktop.clipboardText(), QStringLiteral("secret text"));
    // An empty clip only beeps.
    const int beeps = f.desktop.beeps();
    f.engine.run(QStringLiteral("{/CLIP.CLEAR}{/CLIP.TXT.DECRYPT}"), f.window);
    EXPECT_EQ(f.desktop.beeps(), beeps + 1);
}

TEST(ClipboardCommands, AddOnsGetTheirCommandLines)
{
    SimRun f;
    f.session.home = QStringLiteral("/home/u/tippo");
    f.session.store.settings.Language = 1;
    f.desktop.onProgramStarted = [&f](const platform::sim::StartedProgram& p) {
        if (p.program.endsWith(QLatin1String("sumbox")))
            f.desktop.setClipboardText(p.arguments + QStringLiteral("=2,5"));
    };
    // onProgramStarted stands in for the sumbox add-on: it writes its arguments plus "=2,5" to the
    // clipboard, and CLIP.CALC reads 2.5 from that into variable 1. No add-on is really started;
    // only the program path and the arguments are recorded.
    f.engine.run(QStringLiteral("{/CLIP.CALC 5/2}{/CLIP.TXT.FORMAT.SET 2}{/CLIP.TXT.FORMAT.SYM ;}{/CLIP.TXT.FORMAT.DO}"
                                "{/CLIP.TXT.REMOVE.ASK}{/CLIP.TXT.REPLACE.ASK}{/CLIP.COPYPATH}"
                                "{/CLIP.TXT.FORMAT.SET off}{/CLIP.TXT.FORMAT.SYM off}{/CLIP.TXT.FORMAT.DO}"
                                "{/CLIP.TXT.FORMAT.SET 72}{/CLIP.TXT.FORMAT.SYM > }{/CLIP.TXT.FORMAT.DO}"),
                 f.window);
    EXPECT_FLOAT_EQ(f.engine.state().variables[1], 2.5f);
    // Each add-on path is formed under home/app. FORMAT.DO passes the width and symbol set before
    // it: " 2,;" for 2 and ";", "-1" once both are off, and " 72\",> \"" for 72 and "> ", with the
    // symbol in quotes and its trailing space kept.
    const std::vector<platform::sim::StartedProgram> expected = {
        {QStringLiteral("/home/u/tippo/app/sumbox"), QStringLiteral("5/2")},
        {QStringLiteral("/home/u/tippo/app/shapetext"), QStringLiteral(" 2,;")},
        {QStringLiteral("/home/u/tippo/app/pastelog"), QStringLiteral(" 1|1")},
        {QStringLiteral("/home/u/tippo/app/pastelog"), QStringLiteral(" 1|2")},
        {QStringLiteral("/home/u/tippo/app/twinfile"), QStringLiteral("clip")},
        {QStringLiteral("/home/u/tippo/app/shapetext"), QStringLiteral("-1")},
        {QStringLiteral("/home/u/tippo/app/shapetext"), QStringLiteral(" 72\",> \"")},
    };
    EXPECT_EQ(f.desktop.startedPrograms(), expected);
}
