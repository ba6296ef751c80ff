// The linter's findings for macro texts, as a table: each text goes on button 1 of
// profile 1 ("Main", caption "A") of a small configuration and is linted there.
#include "core/FunctionKeys.h"
#include "core/ProfileStore.h"
#include "events/TimerFile.h"
#include "lint/ConfigurationLint.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <cstring>

namespace {

using lint::Problem;

// Sets up profile 1 "Main" with buttons A and B, where B's left macro is plain text, and profile 2
// "Second" with button C. The home holds a Profiles directory and an empty notes.txt, one user
// application, and a handler check.
struct Fixture {
    Fixture()
    {
        QDir(dir.path()).mkpath(QStringLiteral("Profiles"));
        // Opening the file for writing creates it empty. It is closed when the QFile goes out of
        // scope at the end of the constructor, so file checks find notes.txt but not missing.txt.
        QFile notes(dir.path() + QStringLiteral("/notes.txt"));
        EXPECT_TRUE(notes.open(QIODevice::WriteOnly));
        store.profiles[0].Name = QStringLiteral("Main");
        store.profiles[0].Buttons[0].Caption = QStringLiteral("A");
        store.profiles[0].Buttons[1].Caption = QStringLiteral("B");
        store.profiles[0].Buttons[1].LeftMacro = QStringLiteral("typed by B");
        store.profiles[1].Name = QStringLiteral("Second");
        store.profiles[1].Buttons[0].Caption = QStringLiteral("C");
        input.store = &store;
        input.home = dir.path();
        // One user application, "Editor", so {/UserApp Editor} is known and {/UserApp Writer} is
        // not. The second slot is empty.
        input.userApplications = {QStringLiteral("Editor*gedit*"), QString()};
        // Reports every handler as built except MCI.CD.PLAY: strcmp gives 0 for it, so the lambda
        // returns false and that command yields NotBuilt.
        input.hasHandler = [](const char* handler) { return std::strcmp(handler, "MCI.CD.PLAY") != 0; };
    }
    // Puts the macro on button A's left side and lints only that button and side, collecting the
    // problems in the order found. For each finding it also checks that the German wording differs
    // from the English one and that neither wording leaves a '%' placeholder unfilled.
    std::vector<Problem> problemsOf(const QString& macro)
    {
        store.profiles[0].Buttons[0].LeftMacro = macro;
        std::vector<Problem> out;
        for (const lint::MacroFinding& finding : lint::lintButtonMacro(input, 0, 0, lint::Side::Left)) {
            out.push_back(finding.problem);
            // Every wording exists in both languages, with all its values put in.
            const QString german = lint::describe(finding, true);
            EXPECT_NE(german, finding.text) << macro.toStdString();
            EXPECT_FALSE(german.contains(QLatin1Char('%')) || finding.text.contains(QLatin1Char('%'))) << german.toStdString();
        }
        return out;
    }
    QTemporaryDir dir;
    core::Store store;
    lint::LintInput input;
};

// expected lists the problems in the order the linter reports them, so duplicates count. Two
// unknown commands give two entries.
struct Case {
    const char* macro;
    std::vector<Problem> expected;
    const char* buttonB = nullptr;  // the left macro of button "B", when the case needs one
};

// Each text is linted alone on button A's left side. An empty expected list means the linter must
// stay silent.
const Case kCases[] = {
    // Plain text, key names, commands, old names and user applications.
    {"Dear Sir,{KEY.ENTER}{ENTER}a+b (c)~", {}},
    {"{/CLIP.TXT.SET Order }{/VAR.SET 1,41}{/VAR.SEND}", {}},
    {"{/DAT.KW}{/ME.DELAY 1}", {}},
    {"{/UserApp Editor}", {}},
    {"{/UserApp Writer}", {Problem::UnknownUserApplication}},
    {"{/CLIP.TXTSET x}", {Problem::UnknownCommand}},
    {"{/FOO}text{/BAR.BAZ 1}", {Problem::UnknownCommand, Problem::UnknownCommand}},
    {"{/CLIP.CLEAR now}", {Problem::NoParameterTaken}},
    {"{/MCI.CD.PLAY}", {Problem::NotBuilt}},
    {"{/BTCH.GO-TAG here}{/ME.AUTOEXECUTE}", {}},
    // Braces.
    {"abc{/CLIP.CLEAR", {Problem::UnclosedCommand}},
    {"abc} def", {Problem::UnbalancedBraces}},
    {"{ENTER", {Problem::UnbalancedBraces}},
    {"{{}x{}}", {}},
    {"{/BTCH.REM a comment {/FOO.BAR} with {braces}}after", {}},
    {"{/BTCH.REM open {comment", {Problem::UnclosedCommand}},
    {"{/BTCH.REM open {comment} and on", {Problem::UnbalancedBraces}},
    {"{/CLIP.TXT.BEHND {x} and {y}}", {}},
    {"{/RICH.BEGIN}{\\rtf1 {/NOT.A.COMMAND}}{/RICH.END}", {}},
    {"{/CLIP.TXT.BLOCK.BEGIN}{/NOT.A.COMMAND}{/CLIP.TXT.BLOCK.END}", {}},
    {"{/BTCH.DDE.BEGIN}{/NOT.A.COMMAND}{/BTCH.DDE.END}", {Problem::UnknownCommand}},
    // Jumps.
    {"{/BTCH.GO.TO end}skipped{/BTCH.GO-TAG end}", {}},
    {"{/BTCH.GO.TO nowhere}", {Problem::MissingTag}},
    {"{/BTCH.GO-TAG back}x{/BTCH.GO.TO back}", {Problem::TagBeforeJump}},
    {"{/BTCH.GOIF.VAR= 1,done}x{/BTCH.GO-TAG done}", {}},
    {"{/BTCH.GOIF.CLIP yes,done}", {Problem::MissingTag}},
    {"{/BTCH.GOIF.CANCEL out}{/BTCH.GOIF.ASK Go on?,out}{/BTCH.GO-TAG out}", {}},
    // Loops.
    {"{/LOOP.START.VAL 3}x{/LOOP.END}", {}},
    {"{/BTCH.LOOP.START.VAR 3}x{/VAR.ADD 1}{/BTCH.LOOP.END}", {}},
    {"{/LOOP.START.VAL 3}x", {Problem::LoopWithoutEnd}},
    {"x{/LOOP.END}", {Problem::LoopEndWithoutStart}},
    {"{/LOOP.START.VAL 2}a{/LOOP.START.VAL 2}b{/LOOP.END}", {Problem::LoopWithoutEnd}},
    // Nested button calls.
    {"{/ME.BUTTON Main,B}{/ME.BUTTON ,b}{/ME.BUTTON second,C,1}", {}},
    {"{/ME.BUTTON Main,Z}", {Problem::MissingButton}},
    {"{/ME.BUTTON Third,A}", {Problem::MissingButton}},
    {"{/ME.BUTTON Main,A}", {Problem::ButtonRing}},
    {"{/ME.BUTTON Main,B}", {Problem::ButtonRing}, "{/ME.BUTTON Main,A}"},
    {"{/ME.BUTTON Main,B,1}", {}, "{/ME.BUTTON Main,A}"},  // B's right macro is empty
    // Files.
    {"{/APP.VIEW.TXT notes.txt}{/APP.OPEN gedit}{/APP.OPEN https://example.org}", {}},
    {"{/APP.VIEW.TXT missing.txt}", {Problem::MissingFile}},
    {"{/APP.OPEN \\tools\\missing.sh,x}", {Problem::MissingFile}},
    {"{/CLIP.TXT.SAVE out.txt}{/CLIP.TXT.LOAD out.txt}{/STR.SAVE a}{/STR.LOAD a}", {}},
    {"{/DSK.COPYFILE gone.txt,backup}", {Problem::MissingFile}},
    {"{/DB.OPEN orders.db,Orders}{/DB.OPEN ODBC-Name,T,ODBC;DSN=x}", {Problem::MissingFile}},
    // Scrambled macros cannot be read without the password.
    {"{/CRYPT}&%$garbled", {}},
};

// A fresh Fixture for every case, so a case's button B macro cannot leak into the next case.
TEST(MacroLint, FindingsOfMacroTexts)
{
    for (const Case& c : kCases) {
        Fixture f;
        // Set before linting, so ring cases see B calling back to A.
        if (c.buttonB)
            f.store.profiles[0].Buttons[1].LeftMacro = QString::fromUtf8(c.buttonB);
        EXPECT_EQ(f.problemsOf(QString::fromUtf8(c.macro)), c.expected) << c.macro;
    }
}

// lintConfiguration walks every profile and button. The line text counts from 1, so index 0 is
// shown as "profile 1" and "button 1", followed by the caption in parentheses and the side.
TEST(MacroLint, LinesNameTheButtonAndSide)
{
    Fixture f;
    f.store.profiles[0].Buttons[0].LeftMacro = QStringLiteral("{/FOO.BAR}");
    f.store.profiles[1].Buttons[0].RightMacro = QStringLiteral("{/BTCH.GO.TO x}");
    const std::vector<lint::Finding> findings = lint::lintConfiguration(f.input);
    // ASSERT, so the indexing below never reads past the end.
    ASSERT_EQ(findings.size(), 2u);
    EXPECT_EQ(findings[0].line(), QStringLiteral("profile 1 \"Main\" button 1 (A) left: unknown command \"FOO.BAR\": the run drops it"));
    EXPECT_EQ(findings[1].line(),
              QStringLiteral("profile 2 \"Second\" button 1 (C) right: \"BTCH.GO.TO x\": there is no tag \"x\" (BTCH.GO-TAG x) after it"));
}

// A calls B, B calls C in the other profile, and C calls A. Each of the three buttons gets its own
// ButtonRing finding. The first line traces the path from the next button back to "this button".
TEST(MacroLint, RingsAreReportedOnEveryButtonOfTheRing)
{
    Fixture f;
    f.store.profiles[0].Buttons[0].LeftMacro = QStringLiteral("{/ME.BUTTON Main,B}");
    f.store.profiles[0].Buttons[1].LeftMacro = QStringLiteral("{/ME.BUTTON Second,C}");
    f.store.profiles[1].Buttons[0].LeftMacro = QStringLiteral("{/ME.BUTTON Main,A}");
    const std::vector<lint::Finding> findings = lint::lintConfiguration(f.input);
    ASSERT_EQ(findings.size(), 3u);
    for (const lint::Finding& finding : findings)
        EXPECT_EQ(finding.what.problem, Problem::ButtonRing);
    EXPECT_EQ(findings[0].line(), QStringLiteral("profile 1 \"Main\" button 1 (A) left: ME.BUTTON calls lead back here (\u2192 profile 1 "
                                                 "\"Main\" button 2 (B) left \u2192 profile 2 \"Second\" button 1 (C) left \u2192 "
                                                 "this button): the call is refused"));
}

// The third ME.BUTTON argument 1 reaches B's right macro, which calls A again. So the second
// finding is a ring through "Taste 2 (B) rechts", given here in German.
TEST(MacroLint, TheEditorSaysItInGerman)
{
    Fixture f;
    f.store.profiles[0].Buttons[0].LeftMacro = QStringLiteral("{/FOO.BAR}{/ME.BUTTON Main,B,1}");
    f.store.profiles[0].Buttons[1].RightMacro = QStringLiteral("{/ME.BUTTON Main,A}");
    QStringList german;
    for (const lint::MacroFinding& finding : lint::lintButtonMacro(f.input, 0, 0, lint::Side::Left))
        german << lint::describe(finding, true);
    EXPECT_EQ(german, (QStringList{QStringLiteral("unbekannter Befehl \"FOO.BAR\": der Ablauf übergeht ihn"),
                                   QStringLiteral("ME.BUTTON-Aufrufe führen hierher zurück (\u2192 Profil 1 \"Main\" Taste 2 (B) rechts "
                                                  "\u2192 diese Taste): der Aufruf unterbleibt")}));
}

// Tables that run buttons by profile name and caption are checked too, and their numbers are shown
// from 1: memories[2] is "memory 3", KeyEvents[4] is "keyboard event 5", OtherEvents[9] is "other
// event 10". memories[3], WindowEvents[0] and key 117 name buttons that exist, so they give no
// line. The expected order is timers, keyboard events, other events, function keys.
TEST(MacroLint, TablesThatNameMissingButtons)
{
    Fixture f;
    events::TimerEvents timers;
    timers.memories[2].ProfileName = QStringLiteral("Main");
    timers.memories[2].ButtonCaption = QStringLiteral("Gone");
    timers.memories[3].ProfileName = QStringLiteral("main");
    timers.memories[3].ButtonCaption = QStringLiteral("b");  // letter case does not count
    f.store.settings.KeyEvents[4].texts = {QStringLiteral("Nowhere"), QStringLiteral("A"), QString()};
    f.store.settings.WindowEvents[0].texts = {QStringLiteral("Second"), QStringLiteral("C"), QStringLiteral("Editor")};
    f.store.settings.OtherEvents[9].texts = {QStringLiteral("Second"), QStringLiteral("D"), QString()};
    core::UserKeys keys;
    keys.setName(116, QStringLiteral("F5"));
    // The key stores "profile|caption" at the shift level. The line shows the name set just above,
    // as "SHIFT+F5".
    keys.store(116, core::levelOfModifiers(core::kModifierShift), QStringLiteral("Main|Missing"));
    keys.store(117, 1, QStringLiteral("Main|A"));
    f.input.timers = &timers;
    f.input.functionKeys = &keys;
    QStringList lines;
    for (const lint::Finding& finding : lint::lintConfiguration(f.input))
        lines << finding.line();
    EXPECT_EQ(lines, (QStringList{
                         QStringLiteral("Timer.dat memory 3: runs button \"Gone\" of profile \"Main\", but profile \"Main\" has no button \"Gone\""),
                         QStringLiteral("keyboard event 5: runs button \"A\" of profile \"Nowhere\", but there is no profile \"Nowhere\""),
                         QStringLiteral("other event 10: runs button \"D\" of profile \"Second\", but profile \"Second\" has no button \"D\""),
                         QStringLiteral("function key SHIFT+F5: runs button \"Missing\" of profile \"Main\", but profile \"Main\" has no button \"Missing\""),
                     }));
}

}  // namespace
