/*
 * Checks the variable and string-memory commands through the engine on a plain SimRun. The tests
 * cover the text form of float variables, arithmetic on the current variable, switching between
 * fields, reading numbers from and writing them to the clipboard, string memories with their files
 * under home/picmem, typed number formats, and the dialogs. Each entry in the case tables gets a
 * fresh fixture. The later tests reuse one fixture across runs, so variables, memories and the
 * shown-dialog list build up from run to run.
 */
#include "core/Session.h"
#include "engine/MacroEngine.h"
#include "engine/ScriptedRunUi.h"
#include "platform/sim/SimDesktop.h"
#include "platform/sim/SimEditor.h"

#include "support/SimRun.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {
using VarFixture = SimRun;
}  // namespace

TEST(Variables, TextForm)
{
    // Values of zero and above get a leading space, and a leading zero before the point is
    // dropped. Large values come out in exponent form with seven significant digits, so 16777217
    // becomes " 1.677722E+07".
    const std::pair<float, const char*> cases[] = {
        {0.5f, " .5"}, {-0.5f, "-.5"}, {0, " 0"}, {12.25f, " 12.25"}, {1e10f, " 1E+10"}, {16777217.0f, " 1.677722E+07"},
        {-3, "-3"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(variableText(value).toStdString(), text);
}

TEST(Variables, CommandsThroughTheEngine)
{
    struct Case {
        const char* macro;
        const char* clipboard;  // expected afterwards, or nullptr
        const char* typed;
        float current;
    };
    // Some results as traced: "1,5" reads as 1.5, and 1.5 + 2 = 3.5. Then 7 * 3 - 1 = 20 and 20 /
    // 4 = 5. Dividing by 0 leaves 9. In the FLD case, field 1 holds 2; after switching to field 3,
    // that field is set to 5 and gets field 1's 2 added, giving 7.
    const Case cases[] = {
        {"{/VAR.SET 1,5}{/VAR.ADD 2}{/VAR.TO.CLIP}", "3.5", "", 3.5f},
        {"{/VAR.SET 0.25}{/VAR.TO.CLIP,}", "0,25", "", 0.25f},
        {"{/VAR.SET 7}{/VAR.MUL 3}{/VAR.SUB 1}{/VAR.DIV 4}", nullptr, "", 5},
        {"{/VAR.SET 9}{/VAR.DIV 0}", nullptr, "", 9},
        {"{/VAR.SET 2}{/VAR.FLD.CHANGE 3}{/VAR.SET 5}{/VAR.FLD.ADD 1}", nullptr, "", 7},
        {"{/VAR.SET -2.75}{/VAR.MOD 2}", nullptr, "", -3},
        {"{/VAR.SET 2.75}{/VAR.MOD 3}", nullptr, "", 7.5f},
        {"{/VAR.SET 4}{/VAR.CLR}", nullptr, "", 0},
        {"{/CLIP.TXT.SET x}{/VAR.SET 1}", nullptr, "", 1},
        {"{/STR.SET 2,hello, world}{/STR.CALL 2}", nullptr, "hello, world", 0},
        {"{/STR.SET 3}{/STR.CALL 3}", nullptr, "STR.SET 3", 0},  // without a comma: the whole command
        {"{/STR.SET.0 old}{/STR.CALL.0}", nullptr, "old", 0},       // the old forms count from 0
        {"{/STR.SET 1,abc}{/STR.>.CLIP 1}", "abc", "", 0},
        {"{/VAR.RND 10,1}", nullptr, "", -1},
    };
    for (const Case& c : cases) {
        VarFixture f;
        f.engine.run(QString::fromUtf8(c.macro), f.window);
        EXPECT_EQ(f.editor.text().toStdString(), c.typed) << c.macro;
        if (c.clipboard) {
            EXPECT_EQ(f.desktop.clipboardText().toStdString(), c.clipboard) << c.macro;
        }
        // An expected value of -1 marks the random case, which is checked to lie in 1..10. The MOD
        // cases expect negative results, so they are compared exactly.
        if (c.current >= 0 || std::string(c.macro).find("MOD") != std::string::npos)
            EXPECT_FLOAT_EQ(f.engine.currentVariable(), c.current) << c.macro;
        else
            EXPECT_TRUE(f.engine.currentVariable() >= 1 && f.engine.currentVariable() <= 10) << c.macro;
    }
}

TEST(Variables, ClipboardNumbersAndReplace)
{
    VarFixture f;
    f.desktop.setClipboardText(QStringLiteral(" 1.234,5 "));
    // With "." as the parameter, the dots are dropped and the comma is read as the decimal point,
    // so " 1.234,5 " gives 1234.5.
    f.engine.run(QStringLiteral("{/VAR.<.CLIP .}"), f.window);
    EXPECT_FLOAT_EQ(f.engine.currentVariable(), 1234.5f);
    f.desktop.setClipboardText(QStringLiteral("Dear NAME, hello NAME"));
    // "name" finds "NAME", so the replacement ignores case, and every match is replaced with
    // memory 4's text.
    f.engine.run(QStringLiteral("{/STR.SET 4,Ann}{/STR.CLIP.REPLACE 4,name}"), f.window);
    EXPECT_EQ(f.desktop.clipboardText(), QStringLiteral("Dear Ann, hello Ann"));
}

#include <QDir>
#include <QTemporaryDir>

TEST(Variables, MergeSearchAndStringMemoryFiles)
{
    VarFixture f;
    // Field 2 holds 12 and field 3 holds 0.5. Merging them into field 1 gives 12.05.
    f.engine.run(QStringLiteral("{/VAR.FLD.CHANGE 2}{/VAR.SET 12}{/VAR.FLD.CHANGE 3}{/VAR.SET 0,5}{/VAR.FLD.CHANGE 1}{/VAR.FLD.MRG 2,3}"),
                 f.window);
    EXPECT_FLOAT_EQ(f.engine.currentVariable(), 12.05f);
    f.desktop.setClipboardText(QStringLiteral("abcDEF"));
    // The match of "def" in "abcDEF" starts at position 4, counted from 1 and ignoring case.
    f.engine.run(QStringLiteral("{/VAR.CLP.SEARCH def}"), f.window);
    EXPECT_FLOAT_EQ(f.engine.currentVariable(), 4);

    QTemporaryDir home;
    // The session's home folder decides where string memory files are written.
    f.session.home = home.path();
    // Without the picmem folder the save fails in abort mode: the error box ends the run.
    const RunOutcome failed = f.engine.run(QStringLiteral("{/STR.SET 1,one}{/STR.SAVE demo}after"), f.window);
    EXPECT_FALSE(failed.completed);
    EXPECT_FALSE(f.editor.text().contains(QStringLiteral("after")));

    QDir(home.path()).mkpath(QStringLiteral("picmem"));
    // A save, a clear and a load bring memory 2 back. The file is named str_<name>.dat inside
    // picmem.
    ASSERT_TRUE(f.engine.run(QStringLiteral("{/STR.SET 2,two}{/STR.SAVE demo}{/STR.CLR}{/STR.LOAD demo}{/STR.CALL 2}"), f.window).completed);
    EXPECT_TRUE(f.editor.text().endsWith(QStringLiteral("two")));
    EXPECT_TRUE(QFile::exists(home.path() + QStringLiteral("/picmem/str_demo.dat")));

    // A short file fills the memories it has lines for; the others keep their text.
    QFile shortFile(home.path() + QStringLiteral("/picmem/str_short.dat"));
    ASSERT_TRUE(shortFile.open(QIODevice::WriteOnly));
    shortFile.write("first\r\n");
    shortFile.close();
    // The file's one line fills memory 1, and memory 5 keeps the "kept" it was set to just before.
    f.engine.run(QStringLiteral("{/STR.SET 5,kept}{/STR.LOAD short}"), f.window);
    EXPECT_EQ(f.engine.state().strings[1], QStringLiteral("first"));
    EXPECT_EQ(f.engine.state().strings[5], QStringLiteral("kept"));
}

TEST(Variables, TypingFormatsDialogsAndTheViewer)
{
    const std::pair<const char*, const char*> typed[] = {
        {"{/VAR.SET 1,5}{/VAR.SEND}", "1.5"},
        {"{/VAR.SET 1,5}{/VAR.SEND,}", "1,5"},
        {"{/VAR.SET 0.5}{/VAR.SEND}", "0.5"},
        {"{/VAR.SET -0.5}{/VAR.SEND,}", "-,5"},  // only a leading separator gets its zero
        {"{/VAR.SET 3.14159}{/VAR.SND.FORMAT 0.00}", "3.14"},
    };
    for (const auto& [macro, text] : typed) {
        VarFixture f;
        // The C locale keeps the typed formats independent of the test machine's locale.
        QLocale::setDefault(QLocale::c());
        f.engine.run(QString::fromUtf8(macro), f.window);
        EXPECT_EQ(f.editor.text().toStdString(), text) << macro;
    }

    VarFixture f;
    f.desktop.setClipboardText(QStringLiteral(" 2,5 "));
    // " 2,5 " reads as 2.5; times 1000 that is 2500, which the format turns into "2,500.0".
    f.engine.run(QStringLiteral("{/VAR.FROM.CLIP}{/VAR.MUL 1000}{/VAR.CLP.FORMAT #,##0.0}"), f.window);
    EXPECT_EQ(f.desktop.clipboardText(), QStringLiteral("2,500.0"));

    // The code dialog: "," reads as "."; an empty entry leaves the variable alone.
    f.ui.setAnswers({QStringLiteral("4,25"), QStringLiteral("{CANCEL}")});
    // The first ask sets 4.25. The second is cancelled and leaves that value in place.
    f.engine.run(QStringLiteral("{/VAR.ASK}{/VAR.ASK}"), f.window);
    EXPECT_FLOAT_EQ(f.engine.currentVariable(), 4.25f);

    // The variable dialog sets values and the current variable; cancelling sets the flag.
    f.ui.setAnswers({QStringLiteral("1 2 3 *3"), QStringLiteral("{CANCEL}")});
    // "1 2 3 *3" fills the first three variables and makes 3 the current field. The second dialog
    // is cancelled, which sets the cancel flag, so EXITIF.CANCEL ends the run before VAR.SET 9.
    f.engine.run(QStringLiteral("{/VAR.FLD.ASK}{/VAR.FLD.ASK}{/BTCH.EXITIF.CANCEL}{/VAR.SET 9}"), f.window);
    EXPECT_EQ(f.engine.state().currentVariable, 3);
    EXPECT_FLOAT_EQ(f.engine.state().variables[2], 2);
    EXPECT_FLOAT_EQ(f.engine.currentVariable(), 3);

    f.engine.run(QStringLiteral("{/VAR.VIEW}"), f.window);
    // The viewer text is split on CRLF. VAR n sits on line n + 1, and the current one is marked
    // with "*".
    const QStringList lines = f.ui.shown().back().text.split(QStringLiteral("\r\n"));
    EXPECT_EQ(lines[0], QStringLiteral("Current Field Number = 3"));
    EXPECT_EQ(lines[2], QStringLiteral("  VAR  1 = 1"));
    EXPECT_EQ(lines[4], QStringLiteral("* VAR  3 = 3"));
    EXPECT_EQ(lines[11], QStringLiteral("  VAR 10 = 0"));

    // The input dialog for a string memory: question, preset, and the cancel flag.
    f.ui.setAnswers({QStringLiteral("typed"), QStringLiteral("{CANCEL}")});
    // The shown list then ends with three records: the first ask (title "String-Def.4", preset
    // "preset"), the cancelled ask, and the view. The cancel leaves "typed" in memory 4.
    f.engine.run(QStringLiteral("{/STR.SET 4,preset}{/STR.ASK 4}{/STR.ASK 4}{/STR.VIEW}"), f.window);
    const auto& shown = f.ui.shown();
    EXPECT_EQ(shown[shown.size() - 3].title, QStringLiteral("String-Def.4"));
    EXPECT_EQ(shown[shown.size() - 3].text, QStringLiteral("preset"));
    EXPECT_TRUE(shown.back().text.contains(QStringLiteral("String  4: typed\r\nString  5: \r\n")));
}
