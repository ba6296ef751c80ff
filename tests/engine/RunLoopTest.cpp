/*
 * Checks the macro engine's run loop on a simulated desktop. Each test builds a RunFixture whose
 * target window is titled "Target Editor - notes.txt", queues the dialog answers the run will
 * read, runs a macro, and then inspects several results: the text the simulated editor received,
 * the clipboard, the beep count, the dialogs recorded by the scripted UI, and the engine's state.
 * Some tests register their own handlers under a command name, so that command does exactly what
 * the test needs. Most tests use a fresh fixture per run; some reuse one fixture so counts and
 * settings carry from run to run.
 */
#include "core/Session.h"
#include "engine/MacroEngine.h"
#include "engine/ScriptedRunUi.h"
#include "platform/keys/VirtualKeys.h"
#include "platform/sim/SimDesktop.h"
#include "platform/sim/SimEditor.h"

#include "support/SimRun.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// The title is what the window tests match against: "notes" and "Editor" are part of it, and
// "Calculator" and "Other*" are not.
struct RunFixture : SimRun {
    RunFixture() : SimRun(QStringLiteral("Target Editor - notes.txt"))
    {
        // The Calc entry is what {/UserApp Calc} turns into the command text "APP.OPEN
        // /usr/bin/calc,-x" in UserApplicationEntriesAndAliases; an empty string fills a second
        // entry.
        session.userApplications = {QStringLiteral("Calc*/usr/bin/calc*-x"), QString()};
    }
    // The answers are set before every run, so each run reads only its own queue; the default is
    // an empty list.
    RunOutcome run(const QString& macro, const QStringList& answers = {})
    {
        // The window passed along is the fixture's target, so every run types into the same
        // simulated editor.
        ui.setAnswers(answers);
        return engine.run(macro, window);
    }
    QString typed() const { return editor.text(); }
};

// One macro with its expected typed text; the two optional fields stay null when a case does not
// need them.
struct Case {
    const char* macro;
    const char* typed;
    const char* clipboardAfter = nullptr;  // checked when given
    const char* answers = nullptr;         // "|"-separated
};

}  // namespace

TEST(RunLoop, MacroTextsTypeWhatTheyShould)
{
    const Case cases[] = {
        {"plain text only", "plain text only"},
        {"a{/BTCH.DIVERT>CLIP.OFF}b", "ab"},
        {"one{/CLIP.CLEAR}two", "onetwo"},                         // a family not built yet: dropped
        {"x{/NO.SUCH.COMMAND 5}y", "xy"},
        {"tail{/BTCH.EXIT-TAG", "tail"},                            // unclosed command
        {"a+b~(c)", "a+b~(c)"},                                     // literal send characters
        {"{KEY.ENTER}{HOLD.SHIFT}x", "\nX"},
        {"line1\r\nline2", "line1\nline2"},                         // CR types Enter, LF is removed
        {"{/LOOP.START.VAL 3}x{/LOOP.END}.", "xxx."},
        {"{/LOOP.START.VAL 0}x{/LOOP.END}.", "x."},
        {"{/BTCH.LOOP.START.VAL 2}y{/BTCH.LOOP.END}", "yy"},        // old names
        {"a{/BTCH.GO.TO t1}b{/BTCH.GO-TAG t1}c", "ac"},
        {"a{/BTCH.GO-TAG t0}b{/BTCH.GO.TO t0}c", "abc"},            // jumps only go forward
        {"a{/BTCH.REM skip {/BTCH.EXIT-TAG} this}b", "ab"},
        {"a{/BTCH.EXIT-TAG}b", "a"},
        {"a{<}b", "a"},
        {"{/BTCH.CR>TAB}\rone\rtwo", "one\ttwo"},
        {"{/BTCH.EXPLICIT}\rone\rtwo", "onetwo"},
        {"{/BTCH.EXITIF.WIN<> Calculator}x", ""},
        {"{/BTCH.EXITIF.WIN= notes}x", ""},
        {"{/BTCH.EXITIF.WIN= Other*}x", "x"},
        {"{/BTCH.GOIF.WIN= Editor,t}a{/BTCH.GO-TAG t}b", "b"},
        {"{/BTCH.EXITIF.VAR= 0}x", ""},
        {"{/BTCH.GOIF.VAR< 1,t}a{/BTCH.GO-TAG t}b", "b"},
        {"{/BTCH.DIVERT>CLIP.ON}ab{ENTER}c", "", "abENTERc"},
        {"{/BTCH.TEXT.ASK Name,CLP}!", "Bob!", nullptr, "Bob"},
        {"{/BTCH.TEXT.ASK Name}{/BTCH.GOIF.CANCEL c}typed{/BTCH.GO-TAG c}end", "end", nullptr, "{CANCEL}"},
        {"{/BTCH.TEXT.ASK}{/BTCH.GOIF.CANCEL c}x{/BTCH.GOIF.CANCEL c}y{/BTCH.GO-TAG c}", "okxy", nullptr, "ok"},
        {"{/BTCH.TEXT.ASK}{/BTCH.EXIT-ON-CANCEL}x", "", nullptr, "{CANCEL}"},
        {"{/BTCH.ASK.CONT Go on?}x", "x", nullptr, "yes"},
        {"{/ME.ASK.CONT Go on?}x", "", nullptr, "no"},
        {"{/BTCH.GOIF.ASK Skip?,t}a{/BTCH.GO-TAG t}b", "b", nullptr, "yes"},
        {"{/BTCH.POP.OWN}\r\nFirst\r\nfirst macro\r\nSecond\r\nsecond{/BTCH.EXIT-TAG}rest", "second", nullptr, "Second"},
        {"{/BTCH.POP.OWN}\r\nFirst\r\nfirst macro\r\n", "", nullptr, "{CANCEL}"},
        {"{/BTCH.DDE.BEGIN}hello{/BTCH.DDE.END}after", "after"},
    };
    // A new fixture per case keeps state such as slow mode, variables, jumps and the clipboard
    // from leaking between cases.
    for (const Case& c : cases) {
        RunFixture f;
        // The clipboard starts as "clip", so a case that writes the clipboard must replace it: the
        // DIVERT>CLIP.ON case leaves "abENTERc" there, and "clip" is gone.
        f.desktop.setClipboardText(QStringLiteral("clip"));
        // Answers are split on "|", so "Bob" becomes {"Bob"}; a null pointer gives an empty queue.
        const RunOutcome outcome =
            f.run(QString::fromUtf8(c.macro), c.answers ? QString::fromUtf8(c.answers).split(QLatin1Char('|')) : QStringList{});
        // Every case counts as completed, including those ended by EXIT-TAG, EXITIF, a cancelled
        // dialog or a "no" answer.
        EXPECT_TRUE(outcome.completed) << c.macro;
        EXPECT_EQ(f.typed().toStdString(), c.typed) << c.macro;
        if (c.clipboardAfter) {
            EXPECT_EQ(f.desktop.clipboardText().toStdString(), c.clipboardAfter) << c.macro;
        }
    }
}

// The typed text is split into two segments by a command. Before each segment is typed, the target
// must be in front again.
TEST(RunLoop, ThreeStepsAndActivationBeforeTyping)
{
    RunFixture f;
    const platform::WindowId other = f.desktop.addWindow(QStringLiteral("Other"));
    // A different window takes the foreground before the run, so the engine has to bring the
    // target back itself.
    f.desktop.ForceFore(other);  // the target lost the focus meanwhile
    ASSERT_TRUE(f.run(QStringLiteral("first{/BTCH.BEEP.ONE}second")).completed);
    EXPECT_EQ(f.typed(), QStringLiteral("firstsecond"));  // the target was brought back before typing
    EXPECT_EQ(f.desktop.foregroundWindow(), f.window);
    EXPECT_EQ(f.desktop.beeps(), 1);
    // Only the BEEP command counts as dispatched; the plain text segments on either side of it do
    // not.
    EXPECT_EQ(f.engine.dispatchedCommands(), 1u);
}

// The program's own panel is in front, and the target refuses activation. The text segment is then
// dropped without any input at all, yet the run still completes.
TEST(RunLoop, PanelInFrontDropsTheSegment)
{
    RunFixture f;
    const platform::WindowId panel = f.desktop.addWindow(QStringLiteral("Tippomatic"));
    // isOwnWindow tells the engine which window is its panel; here that is only the window just
    // added.
    f.engine.panel().isOwnWindow = [panel](platform::WindowId w) { return w == panel; };
    f.desktop.setRefusesActivation(f.window, true);
    f.desktop.ForceFore(panel);
    ASSERT_TRUE(f.run(QStringLiteral("lost")).completed);
    EXPECT_TRUE(f.desktop.events().empty());
}

TEST(RunLoop, SlowAndInstantModes)
{
    RunFixture slow;
    // The slow-mode value is set inside the macro and is read back from the engine state after the
    // run.
    slow.run(QStringLiteral("{/BTCH.SLOW 100}{HOLD.SHIFT}ab{ENTER}"));
    EXPECT_EQ(slow.typed(), QStringLiteral("ab\n"));  // the Shift prefix alone types nothing
    EXPECT_EQ(slow.engine.state().slowMode, 100);     // stays after the run

    RunFixture instant;
    instant.desktop.setClipboardText(QStringLiteral("old"));
    // In instant mode the text is gathered onto the clipboard rather than typed.
    instant.run(QStringLiteral("{/BTCH.INSTMODE.ON}one {TAB}two{/BTCH.INSTMODE.OFF}three"));
    EXPECT_EQ(instant.desktop.clipboardText(), QStringLiteral("one TABtwothree"));  // key names lose their braces
    EXPECT_EQ(instant.typed(), QString());
    EXPECT_TRUE(instant.engine.state().instantMode);  // no more text after the last segment: not pasted

    RunFixture pasted;
    // The text "two" is followed by a command, so everything gathered so far reaches the editor as
    // "onetwo", and instant mode ends off.
    pasted.run(QStringLiteral("{/BTCH.INSTMODE.ON}one{/BTCH.INSTMODE.OFF}two{/BTCH.BEEP.ONE}"));
    EXPECT_EQ(pasted.typed(), QStringLiteral("onetwo"));
    EXPECT_FALSE(pasted.engine.state().instantMode);
}

TEST(RunLoop, WaitsRunOnTheVirtualClock)
{
    RunFixture f;
    const int64_t start = f.desktop.millisecondsSinceBoot();
    // The two delays together take at least 2 s + 1.5 s = 3500 ms of virtual time.
    f.run(QStringLiteral("{/BTCH.DELAY 2}{/ME.DELAY 1.5}"));
    EXPECT_GE(f.desktop.millisecondsSinceBoot() - start, 3500);

    RunFixture stop;
    // processEvents is called while a wait runs. Once more than 500 virtual ms have passed, this
    // callback sets the stop flag, as the STOP button would.
    stop.ui.onProcessEvents = [&stop] {
        if (stop.desktop.millisecondsSinceBoot() > platform::sim::SimDesktop::kStartMs + 500)
            stop.engine.state().stopRequest = true;  // the user pressed STOP ACTION
    };
    const int64_t t0 = stop.desktop.millisecondsSinceBoot();
    stop.run(QStringLiteral("{/BTCH.DELAY 60}after"));
    // The 60 s delay must end soon after the stop, so less than 2000 ms pass. "after" is never
    // typed, and the engine clears the flag again when the run ends.
    EXPECT_LT(stop.desktop.millisecondsSinceBoot() - t0, 2000);
    EXPECT_EQ(stop.typed(), QString());
    EXPECT_FALSE(stop.engine.state().stopRequest);

    RunFixture wait;
    const platform::WindowId late = wait.desktop.addWindow(QStringLiteral("Late Window"));
    // The Late window comes to the front 3 s into the run, which ends WAIT.TOP Late well before
    // 4000 ms.
    wait.desktop.schedule(3000, [&] { wait.desktop.setForeground(late); });
    const int64_t w0 = wait.desktop.millisecondsSinceBoot();
    wait.run(QStringLiteral("{/BTCH.WAIT.TOP Late}x"));
    EXPECT_LT(wait.desktop.millisecondsSinceBoot() - w0, 4000);
    const int64_t w1 = wait.desktop.millisecondsSinceBoot();
    // No window matches "Never", so this wait ends only after at least 10 s of virtual time, and
    // then the run goes on.
    wait.run(QStringLiteral("{/BTCH.WAIT.TOP Never}"));
    EXPECT_GE(wait.desktop.millisecondsSinceBoot() - w1, 10000);
}

// Beeps and shown dialogs add up across the runs on this one fixture.
TEST(RunLoop, BeepsAndMessages)
{
    RunFixture f;
    // The target is not Calculator, so EXITIF.WIN<> ends the run with one beep.
    f.run(QStringLiteral("{/BTCH.EXITIF.WIN<> Calculator}"));
    EXPECT_EQ(f.desktop.beeps(), 1);
    // The three beeps sound during the 5 s delay, which brings the total to 1 + 3 = 4.
    f.run(QStringLiteral("{/BTCH.BEEP.THREE}{/BTCH.DELAY 5}"));
    EXPECT_EQ(f.desktop.beeps(), 4);
    f.desktop.setClipboardText(QStringLiteral("the clip"));
    f.run(QStringLiteral("{/BTCH.MSG.TEXT Hello there}{/BTCH.MSG.CLIP}{/BTCH.STOP}"));
    // Dialogs are recorded in the order they appear: the text message, the clipboard message, and
    // then the stop window.
    ASSERT_GE(f.ui.shown().size(), 3);
    EXPECT_EQ(f.ui.shown()[0].text, QStringLiteral("Hello there"));
    EXPECT_TRUE(f.ui.shown()[0].title.startsWith(QStringLiteral("Tippomatic ")));
    EXPECT_EQ(f.ui.shown()[1].text, QStringLiteral("the clip"));
    EXPECT_EQ(f.ui.shown()[2].kind, QStringLiteral("stop"));
}

TEST(RunLoop, TextListFromTheRightMacro)
{
    RunFixture f;
    // The list is read from the right macro of button 3 in profile 0, and button 3 is made the
    // current button.
    f.session.store.profiles[0].Buttons[3].RightMacro = QStringLiteral("A+\r\nB\r\n\r\nC");
    f.session.run.currentButton = 3;
    // The blank line ends the list, so "C" is never offered. The dialog shows "A+\nB", and the
    // chosen "A+" is typed literally.
    f.run(QStringLiteral("{/BTCH.TEXT.LIST.SEND}"), {QStringLiteral("A+")});
    EXPECT_EQ(f.typed(), QStringLiteral("A+"));
    EXPECT_EQ(f.ui.shown().back().text, QStringLiteral("A+\nB"));
    // The CLIP variant puts the chosen entry on the clipboard instead of typing it.
    f.run(QStringLiteral("{/BTCH.TEXT.LIST.CLIP}"), {QStringLiteral("B")});
    EXPECT_EQ(f.desktop.clipboardText(), QStringLiteral("B"));
}

TEST(RunLoop, UserApplicationEntriesAndAliases)
{
    RunFixture f;
    // The handler returns the command text it received as the text to type. This shows how the
    // UserApp entry was turned into a command.
    f.engine.registerHandler(QStringLiteral("APP.OPEN "), [](RunContext& run) { run.resultText = run.commandText; });
    // "Nothing" matches no user application entry, so it yields no text; only the "|" between the
    // two commands is typed.
    f.run(QStringLiteral("{/UserApp Calc}|{/UserApp Nothing}"));
    EXPECT_EQ(f.typed(), QStringLiteral("APP.OPEN /usr/bin/calc,-x|"));
    // A parameter holding an earlier first-chain name selects that command.
    RunFixture g;
    g.engine.registerHandler(QStringLiteral("APP.OPEN "), [](RunContext& run) { run.resultText = QStringLiteral("opened"); });
    // The MSG.TEXT command never shows its box here: its parameter names APP.OPEN, so that handler
    // runs instead.
    g.run(QStringLiteral("{/BTCH.MSG.TEXT call APP.OPEN now}"));
    EXPECT_EQ(g.typed(), QStringLiteral("opened"));
    EXPECT_TRUE(g.ui.shown().isEmpty());
}

TEST(RunLoop, SingleStepWaitsForTheKeysAndBreaks)
{
    RunFixture f;
    // Single-step mode is on, so the run pauses before each step and polls the UI until a key or a
    // step-window flag lets it go on.
    f.engine.state().singleStepOn = true;
    int polls = 0, releaseAt = -1;
    // The callback runs on each poll of the pause. It reads the step text to see which step waits
    // next.
    f.ui.onProcessEvents = [&] {
        ++polls;
        const QString next = f.ui.stepText();
        // Ctrl+F12 is pressed once, when the step "{/BTCH.BEEP.ONE}two" is waiting, and released
        // two polls later.
        if (releaseAt < 0 && next.startsWith(QStringLiteral("{/BTCH.BEEP.ONE}two"))) {
            f.desktop.pressPhysicalKey(platform::vk::Control);
            f.desktop.pressPhysicalKey(platform::vk::F1 + 11);
            releaseAt = polls + 2;
        }
        if (polls == releaseAt) {
            f.desktop.releasePhysicalKey(platform::vk::Control);
            f.desktop.releasePhysicalKey(platform::vk::F1 + 11);
        }
        // When the step starting with "two" is next, a break is requested, so "two" and everything
        // after it never run.
        if (next.startsWith(QStringLiteral("two")))
            f.ui.stepState().breakDown = true;
    };
    const RunOutcome outcome = f.run(QStringLiteral("one{/BTCH.BEEP.ONE}two{/BTCH.BEEP.ONE}three"));
    // A break ends the run as not completed and leaves the engine not running.
    EXPECT_FALSE(outcome.completed);
    EXPECT_EQ(f.typed(), QStringLiteral("one"));  // the first step ran at once
    EXPECT_EQ(f.desktop.beeps(), 2);              // Ctrl+F12 beeps, then the step's own beep
    EXPECT_FALSE(f.engine.state().running);

    RunFixture tempOff;
    tempOff.engine.state().singleStepOn = true;
    // With stepping switched off for the moment, the same kind of macro runs straight through
    // without any key.
    tempOff.ui.stepState().tempOff = true;
    EXPECT_TRUE(tempOff.run(QStringLiteral("a{/BTCH.BEEP.ONE}b")).completed);
    EXPECT_EQ(tempOff.typed(), QStringLiteral("ab"));
}

TEST(RunLoop, NestedRunDuringAPauseFinishesFirst)
{
    RunFixture f;
    bool started = false;
    // The started flag makes the callback begin the nested run only once. It does so only while
    // the outer run is alone (nesting 1) and more than 300 ms into its delay.
    f.ui.onProcessEvents = [&] {
        if (!started && f.engine.state().nesting == 1 && f.desktop.millisecondsSinceBoot() > platform::sim::SimDesktop::kStartMs + 300) {
            started = true;
            f.engine.run(QStringLiteral("[inner]"), f.window);
        }
    };
    f.run(QStringLiteral("outer1{/BTCH.DELAY 1}outer2"));
    // The inner run finishes inside the outer delay, so its text lands between the two outer
    // segments.
    EXPECT_EQ(f.typed(), QStringLiteral("outer1[inner]outer2"));
}

TEST(RunLoop, IgnoreAndAbortModesAndTheDatabaseBox)
{
    RunFixture f;
    // A file command switches to abort mode when it starts; a failure then ends the run.
    f.engine.registerHandler(QStringLiteral("CLIP.TXT.SAVE"), [](RunContext& run) { run.errorMode = RunContext::ErrorMode::Abort; });
    // This handler reports "file not found" every time it is called.
    f.engine.registerHandler(QStringLiteral("CLIP.IMG.LOAD"), [](RunContext& run) { run.fail(core::FileError::fileNotFound()); });
    EXPECT_TRUE(f.run(QStringLiteral("a{/CLIP.IMG.LOAD x}b")).completed);  // ignore mode: skipped
    EXPECT_EQ(f.typed(), QStringLiteral("ab"));
    // SAVE switches the run to abort mode, so the later LOAD failure ends the run after "d": "e"
    // is never typed. The message is then shown in a box titled "Error Message".
    const RunOutcome aborted = f.run(QStringLiteral("c{/CLIP.TXT.SAVE f}d{/CLIP.IMG.LOAD x}e"));
    EXPECT_FALSE(aborted.completed);
    EXPECT_EQ(aborted.errorText, QStringLiteral("File not found (53)"));
    EXPECT_EQ(f.typed(), QStringLiteral("abcd"));
    ASSERT_FALSE(f.ui.shown().isEmpty());
    EXPECT_EQ(f.ui.shown().back().title, QStringLiteral("Error Message"));

    // A database failure carries its own code and text, and it ends the run even though the run is
    // in ignore mode here.
    f.engine.registerHandler(QStringLiteral("DB.OPEN"), [](RunContext& run) {
        run.databaseError = true;
        run.databaseFailure = {3044, QStringLiteral("Not a valid path")};
    });
    const RunOutcome database = f.run(QStringLiteral("{/DB.OPEN x}never"));
    EXPECT_FALSE(database.completed);
    // The box text is the database message, then "\r", then "Error-Code: " followed by the code.
    // For the values above that gives "Not a valid path\rError-Code: 3044".
    EXPECT_EQ(f.ui.shown().back().text, QStringLiteral("Not a valid path\rError-Code: 3044"));
    EXPECT_EQ(f.typed(), QStringLiteral("abcd"));
}

TEST(RunLoop, ActivationStepCarriesOutWindowRequests)
{
    RunFixture f;
    // The handler only queues a placement (1, 10) and a topmost request; the activation step
    // before typing carries them out.
    f.engine.registerHandler(QStringLiteral("APP.POS.ABS.LEFT"), [](RunContext& run) {
        run.engine.state().placementRequest = {1, 10};
        run.engine.state().zOrderRequest = platform::ZOrder::Topmost;
    });
    f.run(QStringLiteral("{/APP.POS.ABS.LEFT 10}"));
    // Only the left edge moves to 10. The top at 100 and the 640 x 480 size stay the window's own.
    EXPECT_EQ(f.desktop.windowRect(f.window).value_or(QRect()), QRect(10, 100, 640, 480));
    EXPECT_TRUE(f.desktop.isTopmost(f.window));
    // Both requests are cleared once they have been carried out, so a later activation does not
    // repeat them.
    EXPECT_FALSE(f.engine.state().placementRequest.pending());
    EXPECT_FALSE(f.engine.state().zOrderRequest.has_value());
}
