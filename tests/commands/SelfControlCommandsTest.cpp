// The self-control commands in dry runs (no panel): profile numbers, the temporary
// layout overrides as VAR.<.PROF shows them, the one-click switch, nested button calls
// and their one level, the control ID table, and what they refuse.
#include "WindowTestSupport.h"

#include "commands/SelfControl.h"
#include "engine/PanelControl.h"
#include "engine/TextScrambler.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>
#include "core/FunctionKeys.h"
#include <gtest/gtest.h>

namespace {

// SelfRun fills profile 0, named "Work", with eight buttons whose left macros call each other,
// switch or step profiles, and then type their own letter. The typed text therefore shows which
// buttons ran and in what order. Profiles 1 and 3 get names, and profiles 3 and 6 each get one
// button for the lookups by name.
struct SelfRun : WindowRun {
    SelfRun()
    {
        auto& work = session.store.profiles[0];
        work.Name = QStringLiteral("Work");
        // Buttons take table order from index 0, so A is 0, B is 1 and Ring1 is 3. The NestedCalls
        // case that sets currentButton to 3 depends on Ring1 sitting there.
        const std::pair<const char*, const char*> buttons[] = {
            {"A", "a"},
            {"B", "{/ME.BUTTON Work,A,0}b"},
            {"Self", "{/ME.BUTTON ,Self,0}s"},
            {"Ring1", "{/ME.BUTTON Work,Ring2}1"},
            {"Ring2", "{/ME.BUTTON Work,Ring1}2"},
            {"Chain", "{/ME.BUTTON Work,B}c"},
            {"Switcher", "{/ME.PROF.SWITCH 3}w"},
            {"Next", "{/ME.PROF.INC}n"},
        };
        int b = 0;
        for (const auto& [caption, macro] : buttons) {
            work.Buttons[b].Caption = QString::fromUtf8(caption);
            work.Buttons[b++].LeftMacro = QString::fromUtf8(macro);
        }
        // Only A has a right macro. A call whose third argument is 1 runs it, as in the "work,a,1"
        // case that types "ra".
        work.Buttons[0].RightMacro = QStringLiteral("ra");
        session.store.profiles[1].Name = QStringLiteral("Home");
        session.store.profiles[3].Name = QStringLiteral("Far");
        session.store.profiles[3].Buttons[5].Caption = QStringLiteral("F");
        session.store.profiles[3].Buttons[5].LeftMacro = QStringLiteral("{/ME.PROF.INC}f");
        // A second profile of the same name: its button runs too.
        session.store.profiles[6].Name = QStringLiteral("work");
        // The lowercase caption "a" in the lowercase profile "work" matches "A" in "Work". Calling
        // Work,A therefore runs profile 0's A and then profile 6's button, typing "a6".
        session.store.profiles[6].Buttons[9].Caption = QStringLiteral("a");
        session.store.profiles[6].Buttons[9].LeftMacro = QStringLiteral("6");
    }
    int current() const { return session.run.currentProfile; }
    // write points session.home at the temporary folder before writing, so commands that look
    // files up from home find them, such as CLIP.TXT.LOAD n.txt or the app folder entries. mkpath
    // creates subfolders like "app" first.
    void write(const QString& name, const QByteArray& bytes)
    {
        session.home = home.path();
        QDir().mkpath(QFileInfo(home.path() + QLatin1Char('/') + name).absolutePath());
        QFile file(home.path() + QLatin1Char('/') + name);
        // ASSERT_TRUE inside a void helper returns only from the helper, so a failed open does not
        // stop the calling test by itself.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // QTemporaryDir removes the folder and its files when the fixture is destroyed, so each
    // fixture starts with an empty home.
    QTemporaryDir home;
    // Only message and question boxes are counted. Code, viewer, password and input boxes shown
    // during a run leave the expected box numbers untouched.
    int boxes() const
    {
        int n = 0;
        for (const auto& shown : ui.shown())
            n += shown.kind == QLatin1String("message") || shown.kind == QLatin1String("question");
        return n;
    }
};

// The matrix as VAR.<.PROF reads it: columns, rows, width step, height step.
QString matrixOf(SelfRun& f)
{
    // The editor is emptied first so the returned text holds only the four values. Each VAR.<.PROF
    // n is followed by VAR.SEND, which types the value, with commas typed in between.
    f.editor.setText(QString());
    f.run(QStringLiteral("{/VAR.<.PROF 0}{/VAR.SEND},{/VAR.<.PROF 1}{/VAR.SEND},{/VAR.<.PROF 2}{/VAR.SEND},{/VAR.<.PROF 3}{/VAR.SEND}"));
    return f.editor.text();
}

}  // namespace

// SWITCH takes numbers counted from 1: SWITCH 3 gives profile 2 and SWITCH 10 gives profile 9. A
// value of 0 or 11, a word or no argument leaves the profile alone. INC and DEC wrap around all
// ten profiles, so DEC from 0 lands on 9. SWAP goes to the remembered partner, which is 0 at
// first, and a second SWAP returns.
TEST(SelfControl, ProfileNumbers)
{
    const struct {
        int start;
        const char* macro;
        int profile;
    } cases[] = {
        {0, "{/ME.PROF.SWITCH 3}", 2},
        {4, "{/ME.PROF.SWITCH 10}", 9},
        {4, "{/ME.PROF.SWITCH 0}", 4},  // out of range: nothing
        {4, "{/ME.PROF.SWITCH 11}", 4},
        {4, "{/ME.PROF.SWITCH abc}", 4},
        {4, "{/ME.PROF.SWITCH}", 4},
        {0, "{/ME.PROF.DEC}", 9},  // cyclic, also into profiles without buttons
        {9, "{/ME.PROF.INC}", 0},
        {3, "{/ME.PROF.DEC}{/ME.PROF.DEC}", 1},
        {2, "{/ME.PROF.SWAP}", 0},  // the swap partner starts as 0
        {2, "{/ME.PROF.SWAP}{/ME.PROF.SWAP}", 2},
    };
    for (const auto& c : cases) {
        SelfRun f;
        f.session.run.currentProfile = c.start;
        // The trailing "x" shows the run goes on after every command, whether it acted or was
        // refused. completed stays true for the refused numbers as well.
        EXPECT_TRUE(f.run(QString::fromUtf8(c.macro) + QStringLiteral("x")).completed) << c.macro;
        EXPECT_EQ(f.current(), c.profile) << c.macro;
        EXPECT_EQ(f.editor.text(), QStringLiteral("x")) << c.macro;  // the run goes on
    }
}

// The same refused SWITCH 11 that is silently ignored in ProfileNumbers becomes an error once a
// file command has run earlier in the run. The run then stops before "never" is typed, and the
// profile stays at 4.
TEST(SelfControl, BadNumbersFailOnlyInAbortMode)
{
    SelfRun f;
    f.session.run.currentProfile = 4;
    // After a file command a failing one ends the run with the error box.
    f.write(QStringLiteral("n.txt"), "x");
    const engine::RunOutcome outcome = f.run(QStringLiteral("{/CLIP.TXT.LOAD n.txt}{/ME.PROF.SWITCH 11}never"));
    EXPECT_FALSE(outcome.completed);
    EXPECT_EQ(f.current(), 4);
    EXPECT_EQ(f.editor.text(), QString());
}

// Every case starts from 5 columns, 2 rows, width step 0 and height step 1, so "5,2,0,1" means
// nothing changed. COL accepts up to 25 and ROW up to 10, while 26, 11 and negative values are
// refused. An argument of 0 or a word takes the current variable when it fits: VAR.SET 3 then COL
// 0 gives 3 columns, but 30 is out of range and changes nothing.
TEST(SelfControl, TemporaryOverridesShowInVarProf)
{
    const struct {
        const char* macro;
        const char* matrix;  // columns, rows, width step, height step
    } cases[] = {
        {"", "5,2,0,1"},
        {"{/ME.PROF.TMP.COL 7}", "7,2,0,1"},
        {"{/ME.PROF.TMP.COL 25}{/ME.PROF.TMP.ROW 10}", "25,10,0,1"},
        {"{/ME.PROF.TMP.COL 26}", "5,2,0,1"},  // out of range: nothing changes
        {"{/ME.PROF.TMP.ROW 11}", "5,2,0,1"},
        {"{/ME.PROF.TMP.WIDE -1}", "5,2,0,1"},
        {"{/VAR.SET 3}{/ME.PROF.TMP.COL 0}", "3,2,0,1"},   // 0 takes the current variable
        {"{/VAR.SET 4}{/ME.PROF.TMP.ROW abc}", "5,4,0,1"},  // so does a word
        {"{/VAR.SET 30}{/ME.PROF.TMP.COL 0}", "5,2,0,1"},  // ... when it is in range
        {"{/ME.PROF.TMP.WIDE 3}{/ME.PROF.TMP.HIGH 0}", "5,2,3,0"},  // 0: variable 1 is 0
        {"{/ME.PROF.TMP.WIDE 3}{/ME.PROF.TMP.RESET.PROF}", "5,2,0,1"},
        {"{/ME.PROF.TMP.COL 9}{/ME.PROF.TMP.RESET.ALL}", "5,2,0,1"},
        {"{/ME.PROF.HEIGHT 1,6}", "5,2,0,6"},
        {"{/ME.PROF.HEIGHT 1,6}{/ME.PROF.TMP.HIGH 2}", "5,2,0,2"},  // the override wins
        {"{/ME.PROF.HEIGHT 11,6}", "5,2,0,1"},
        {"{/ME.PROF.HEIGHT 1,-6}", "5,2,0,1"},
    };
    for (const auto& c : cases) {
        SelfRun f;
        auto& p = f.session.store.profiles[0];
        // Columns and Rows are stored as text while HeightStep is a number. The width step keeps
        // its default, which the "0" in every expected matrix shows.
        p.Columns = QStringLiteral("5");
        p.Rows = QStringLiteral("2");
        p.HeightStep = 1;
        // The outcome of this run is not checked. Only the matrix read afterwards counts, and
        // matrixOf runs in the same fixture, so the temporary overrides are still in force.
        f.run(QString::fromUtf8(c.macro));
        EXPECT_EQ(matrixOf(f), QString::fromUtf8(c.matrix)) << c.macro;
    }
}

// RESET.PROF clears the matrix override and last position of the current profile only, so profile
// 5 still has its 3. RESET.ALL then clears profile 5 too.
TEST(SelfControl, ResetsClearOverridesAndPositions)
{
    SelfRun f;
    for (int p : {0, 5}) {
        f.session.store.profiles[p].MatrixOverride = {3, 3, 3, 3};
        f.session.store.profiles[p].LastPosition = {100, 200};
    }
    f.run(QStringLiteral("{/ME.PROF.TMP.RESET.PROF}"));
    EXPECT_EQ(f.session.store.profiles[0].MatrixOverride, (std::array<int16_t, 4>{}));
    EXPECT_EQ(f.session.store.profiles[0].LastPosition, (std::array<int, 2>{}));
    EXPECT_EQ(f.session.store.profiles[5].MatrixOverride[0], 3);
    f.run(QStringLiteral("{/ME.PROF.TMP.RESET.ALL}"));
    EXPECT_EQ(f.session.store.profiles[5].MatrixOverride, (std::array<int16_t, 4>{}));
    EXPECT_EQ(f.session.store.profiles[5].LastPosition, (std::array<int, 2>{}));
}

// With no arguments the stored position stays {7, 8}. Empty arguments take variables 1 and 2, and
// 1500.4 ends up as the int 1500. Numbers given directly are stored as they are, top first.
TEST(SelfControl, ShowStoresThePosition)
{
    const struct {
        const char* macro;
        std::array<int, 2> last;  // top, left
    } cases[] = {
        {"{/ME.SHOW}", {7, 8}},
        {"{/ME.SHOW ,}", {1500, 3000}},  // variables 1 and 2
        {"{/ME.SHOW 300,450}", {300, 450}},
    };
    for (const auto& c : cases) {
        SelfRun f;
        f.session.store.profiles[0].LastPosition = {7, 8};
        f.engine.state().variables[1] = 1500.4f;
        f.engine.state().variables[2] = 3000;
        f.run(QString::fromUtf8(c.macro));
        EXPECT_EQ(f.session.store.profiles[0].LastPosition, c.last) << c.macro;
    }
}

// PROF2.INC moves to profile 1 and sets oneClickState to 2. The next run happens in profile 1 and
// afterwards returns to 0 with the state back at 0, and a further run stays in 0. PROF2.DEC from 0
// wraps to 9 and comes back after one run in the same way.
TEST(SelfControl, OneClickSwitchLastsOneMoreRun)
{
    SelfRun f;
    f.run(QStringLiteral("{/ME.PROF2.INC}"));
    EXPECT_EQ(f.current(), 1);
    EXPECT_EQ(f.engine.state().oneClickState, 2);
    f.run(QStringLiteral("click"));  // the one click in the other profile
    EXPECT_EQ(f.current(), 0);
    EXPECT_EQ(f.engine.state().oneClickState, 0);
    f.run(QStringLiteral("again"));
    EXPECT_EQ(f.current(), 0);

    f.run(QStringLiteral("{/ME.PROF2.DEC}"));
    EXPECT_EQ(f.current(), 9);
    f.run(QStringLiteral("x"));
    EXPECT_EQ(f.current(), 0);
}

// While a one-click switch is pending, BACK ends the run: "dropped" is never typed and the profile
// stays 1. Without one, BACK goes to the profile before the last switch. After SWITCH 3 (profile
// 2) and SWITCH 6 (profile 5) it returns to 2, and the rest of the run is typed.
TEST(SelfControl, BackWhilePendingDropsTheRest)
{
    SelfRun f;
    f.run(QStringLiteral("{/ME.PROF2.INC}{/ME.PROF.BACK}dropped"));
    EXPECT_EQ(f.editor.text(), QString());
    EXPECT_EQ(f.current(), 1);  // nothing switched back

    SelfRun g;
    g.run(QStringLiteral("{/ME.PROF.SWITCH 3}"));
    g.run(QStringLiteral("{/ME.PROF.SWITCH 6}"));  // the previous profile is now 2
    g.run(QStringLiteral("{/ME.PROF.BACK}kept"));
    EXPECT_EQ(g.current(), 2);
    EXPECT_EQ(g.editor.text(), QStringLiteral("kept"));
}

// ME.BUTTON takes a profile name, a caption and an optional side, 0 for left and 1 for right.
// Names and captions match without regard to case, and every profile with the name takes part. An
// empty name means the current profile. Unknown names or captions type nothing and show no box. A
// called button's own ME.BUTTON call is not carried out, and a call back into the running button
// shows a box instead.
TEST(SelfControl, NestedCalls)
{
    const struct {
        const char* macro;
        int button;  // the button the outer run belongs to
        const char* typed;
        int boxes;
        int profile;  // current afterwards
    } cases[] = {
        {"{/ME.BUTTON Work,A,0}.", 30, "a6.", 0, 0},  // both profiles named work
        {"{/ME.BUTTON work,a,1}.", 30, "ra.", 0, 0},   // right: n = 1
        {"{/ME.BUTTON ,A}.", 30, "a6.", 0, 0},         // empty name: the current profile's
        {"{/ME.BUTTON Work,Nothing,0}.", 30, ".", 0, 0},
        {"{/ME.BUTTON Nobody,A,0}.", 30, ".", 0, 0},
        {"{/ME.BUTTON Work,B}.", 30, "b.", 0, 0},      // B's own call is one level too deep
        {"{/ME.BUTTON Work,Chain}.", 30, "c.", 0, 0},
        {"{/ME.BUTTON Work,Self}.", 30, "s.", 1, 0},   // calls itself: told, not run
        {"{/ME.BUTTON Work,Ring2}1", 3, "21", 1, 0},   // Ring1 -> Ring2 -> Ring1
        {"{/ME.BUTTON Work,Switcher}.", 30, "w.", 0, 2},  // a switch in the call stays
        {"{/ME.BUTTON Far,F}.", 30, "f.", 0, 1},      // INC counts from the caller's profile
    };
    for (const auto& c : cases) {
        SelfRun f;
        // currentButton is the button the outer run belongs to. Button 30 has no caption in Work.
        // Button 3 makes the outer run Ring1, so Ring2's call to Ring1 counts as a self call: "2"
        // is typed, one box appears, then "1".
        f.session.run.currentButton = c.button;
        const engine::RunOutcome outcome = f.run(QString::fromUtf8(c.macro));
        EXPECT_TRUE(outcome.completed) << c.macro;
        EXPECT_EQ(f.editor.text(), QString::fromUtf8(c.typed)) << c.macro;
        EXPECT_EQ(f.boxes(), c.boxes) << c.macro;
        EXPECT_EQ(f.current(), c.profile) << c.macro;
        // When the profile is unchanged, the current button must be the caller's again after the
        // nested call. When a switch happened, any value passes.
        EXPECT_EQ(f.session.run.currentButton, c.profile == 0 ? c.button : f.session.run.currentButton) << c.macro;
        // After every case the caller record is empty again, so a nested call leaves no caller
        // behind for the next one.
        EXPECT_FALSE(f.engine.control().caller.has_value()) << c.macro;
    }
}

// The self-call error box names the button as profile and caption, joined by " / " and set in
// quotes.
TEST(SelfControl, SelfCallSaysWhichButton)
{
    SelfRun f;
    f.run(QStringLiteral("{/ME.BUTTON Work,Self}"));
    ASSERT_EQ(f.boxes(), 1);
    EXPECT_EQ(f.ui.shown().back().title, QStringLiteral("Error Message"));
    EXPECT_TRUE(f.ui.shown().back().text.contains(QStringLiteral("\"Work / Self\""))) << f.ui.shown().back().text.toStdString();
}

// With nesting already at kMaxRunNesting, A's macro is not run, one box appears and the run still
// types ".". callButtonByName answers TooDeep at that depth, Ran once nesting is back to 0, and
// NotFound for a caption no profile has.
TEST(SelfControl, NestingIsBounded)
{
    SelfRun f;
    f.engine.state().nesting = commands::kMaxRunNesting;  // runs inside each other already
    f.run(QStringLiteral("{/ME.BUTTON Work,A}."));
    EXPECT_EQ(f.editor.text(), QStringLiteral("."));
    EXPECT_EQ(f.boxes(), 1);
    // The routine the panel uses for auto-execute buttons answers the same.
    EXPECT_EQ(commands::callButtonByName(f.engine, QStringLiteral("Work"), QStringLiteral("A"), 0, f.window),
              commands::NestedCall::TooDeep);
    f.engine.state().nesting = 0;
    EXPECT_EQ(commands::callButtonByName(f.engine, QStringLiteral("Work"), QStringLiteral("A"), 0, f.window),
              commands::NestedCall::Ran);
    EXPECT_EQ(commands::callButtonByName(f.engine, QStringLiteral("Work"), QStringLiteral("none"), 0, f.window),
              commands::NestedCall::NotFound);
}

// SENDMODE takes 2 and ignores 7 and -1, so the mode stays 2. PW.ENTER asks in a password box, and
// the answer sets the scrambler's password. PROTECT removes it again, and a cancelled prompt
// leaves none.
TEST(SelfControl, SendModeAndPassword)
{
    SelfRun f;
    f.run(QStringLiteral("{/ME.SENDMODE 2}"));
    EXPECT_EQ(f.engine.state().sendMode, 2);
    f.run(QStringLiteral("{/ME.SENDMODE 7}{/ME.SENDMODE -1}"));
    EXPECT_EQ(f.engine.state().sendMode, 2);

    // The second argument supplies the answers to the boxes the run shows, in order.
    f.run(QStringLiteral("{/ME.PW.ENTER}"), {QStringLiteral("secret")});
    EXPECT_TRUE(f.engine.scrambler().hasPassword());
    EXPECT_EQ(f.ui.shown().back().kind, QStringLiteral("password"));
    f.run(QStringLiteral("{/ME.PW.PROTECT}"));
    EXPECT_FALSE(f.engine.scrambler().hasPassword());
    f.run(QStringLiteral("{/ME.PW.ENTER}"), {QStringLiteral("{CANCEL}")});
    EXPECT_FALSE(f.engine.scrambler().hasPassword());
}

// With NoQuitConfirm at 0 a question comes first. "no" lets the run type "rest", while "yes" sets
// quitPending and drops the rest. With NoQuitConfirm at 1 no box appears and the quit is set at
// once.
TEST(SelfControl, QuitAsksFirst)
{
    const struct {
        int noConfirm;
        const char* answer;
        bool quits;
    } cases[] = {{0, "no", false}, {0, "yes", true}, {1, "", true}};
    for (const auto& c : cases) {
        SelfRun f;
        f.session.store.settings.NoQuitConfirm = static_cast<int16_t>(c.noConfirm);
        f.run(QStringLiteral("{/ME.QUIT}rest"), {QString::fromUtf8(c.answer)});
        EXPECT_EQ(f.engine.state().quitPending, c.quits) << c.answer;
        EXPECT_EQ(f.editor.text(), c.quits ? QString() : QStringLiteral("rest")) << c.answer;
        EXPECT_EQ(f.boxes(), c.noConfirm ? 0 : 1);
    }
}

// ME.CTRL.ID first shows a box of kind "code" that takes the number, then whatever the ID leads
// to. Values outside 0..97, or text like "1-2", get the invalid-number message. Some IDs report
// they are withdrawn or unavailable, and others open a viewer, question, password, input, calendar
// or variables box. ArrangeMode is off afterwards in every case.
TEST(SelfControl, ControlIds)
{
    const struct {
        const char* typed;
        const char* kind;
        const char* text;
    } cases[] = {
        {"98", "message", "Invalid ID-No. (98) !\rPlease enter a number from 0 to 97."},
        {"-1", "message", "Invalid ID-No. (-1) !\rPlease enter a number from 0 to 97."},
        {"1-2", "message", "Invalid ID-No. (1-2) !\rPlease enter a number from 0 to 97."},
        {"13", "message", "ID canceled (ex ABC Survey)"},
        {"10", "message", "Option cancelled !\rPlease use an older TP Version if needed !"},
        {"29", "viewer", "INFO"},
        {"30", "question", "INFO"},
        {"12", "message", "ID-No. 12: this window is not available."},
        {"47", "password", ""},
        {"83", "input", "*"},
        {"93", "calendar", nullptr},
        {"94", "variables", ""},
    };
    for (const auto& c : cases) {
        SelfRun f;
        f.session.run.ArrangeMode = true;
        f.run(QStringLiteral("{/ME.CTRL.ID}"), {QString::fromUtf8(c.typed), QStringLiteral("{CANCEL}")});
        ASSERT_GE(f.ui.shown().size(), 2) << c.typed;
        EXPECT_EQ(f.ui.shown()[0].kind, QStringLiteral("code")) << c.typed;
        EXPECT_EQ(f.ui.shown()[1].kind, QString::fromUtf8(c.kind)) << c.typed;
        // The calendar's text is not compared, which the null entry marks.
        if (c.text) {
            EXPECT_EQ(f.ui.shown()[1].text, QString::fromUtf8(c.text)) << c.typed;
        }
        EXPECT_FALSE(f.session.run.ArrangeMode) << c.typed;  // whatever the ID
    }
}

// carryOutControlId is called directly with a RunContext aimed at the test window. It answers true
// for exactly 0 to 97 and false for -1 and 98. Even with quit confirmation on, stepping through
// every ID never sets quitPending.
TEST(SelfControl, EveryControlIdIsCarriedOut)
{
    SelfRun f;
    f.session.store.settings.NoQuitConfirm = 0;
    for (int id = -1; id <= 98; ++id) {
        engine::RunContext run(f.engine);
        run.target = f.window;
        EXPECT_EQ(commands::carryOutControlId(run, id), id >= 0 && id <= 97) << id;
    }
    EXPECT_FALSE(f.engine.state().quitPending);  // the quit question only asks
}

// Every listed panel action gets a callback that records it. IDs 8, 7, 12, 45, 46 and 49 open
// ButtonEditor, PreferencesOnly, TimerEvents, KeyboardEvents, WindowEvents and OtherEvents in that
// order. ID 12 reports "not available" in ControlIds, where no action is provided. The seven ME
// commands add their own actions, with ME.TIMER and EVENT.TIME both opening TimerEvents.
TEST(SelfControl, ControlIdWindowsOpenWhenProvided)
{
    SelfRun f;
    QList<engine::PanelAction> opened;
    using engine::PanelAction;
    for (auto action : {PanelAction::ButtonEditor, PanelAction::Preferences, PanelAction::PreferencesOnly,
                        PanelAction::TimerEvents, PanelAction::TimerEventsOff, PanelAction::KeyboardEvents,
                        PanelAction::WindowEvents, PanelAction::OtherEvents})
        f.engine.control().actions[action] = [&opened, action] { opened.append(action); };
    // While editorOpen answers true, ArrangeMode survives all these runs. Once it answers false,
    // ID 72 ends it.
    bool editorOpen = true;
    f.engine.control().editorOpen = [&editorOpen] { return editorOpen; };
    f.session.run.ArrangeMode = true;
    for (const char* id : {"8", "7", "12", "45", "46", "49"})
        f.run(QStringLiteral("{/ME.CTRL.ID}"), {QString::fromUtf8(id)});
    f.run(QStringLiteral("{/ME.PREFS}{/ME.TIMER}{/ME.EVENT.TIME}{/ME.EVENT.TIME.OFF}{/ME.EVENT.KEYS}{/ME.EVENT.WIN}"
                         "{/ME.EVENT.OTHER}"));
    EXPECT_EQ(opened, (QList<PanelAction>{PanelAction::ButtonEditor, PanelAction::PreferencesOnly, PanelAction::TimerEvents,
                                          PanelAction::KeyboardEvents, PanelAction::WindowEvents, PanelAction::OtherEvents,
                                          PanelAction::Preferences, PanelAction::TimerEvents, PanelAction::TimerEvents,
                                          PanelAction::TimerEventsOff, PanelAction::KeyboardEvents, PanelAction::WindowEvents,
                                          PanelAction::OtherEvents}));
    EXPECT_TRUE(f.session.run.ArrangeMode);  // the open editor keeps it
    editorOpen = false;
    f.run(QStringLiteral("{/ME.CTRL.ID}"), {QStringLiteral("72")});
    EXPECT_FALSE(f.session.run.ArrangeMode);
}

// The language table supplies texts 348 and 494, shown as the title "Attention!" and the message
// with " !" added. The app folder holds only endproc, so the memo pad is missing. The clipboard is
// put back to "mine" afterwards.
TEST(SelfControl, MemoPadWithoutItsAddOnsWarns)
{
    SelfRun f;
    f.session.languageTable.parse(QStringLiteral("No.\tWhere\tNote\tEnglish\r\n348\t\t\tAttention\r\n494\t\t\tThe memo pad is missing\r\n"));
    f.write(QStringLiteral("app/endproc"), "");  // the task list alone is not enough
    f.desktop.setClipboardText(QStringLiteral("mine"));
    f.run(QStringLiteral("{/ME.MEMOPAD}"));
    ASSERT_EQ(f.boxes(), 1);
    EXPECT_EQ(f.ui.shown().back().title, QStringLiteral("Attention!"));
    EXPECT_EQ(f.ui.shown().back().text, QStringLiteral("The memo pad is missing !"));
    EXPECT_EQ(f.desktop.clipboardText(), QStringLiteral("mine"));  // put back
}

// A started program with the argument LIST puts the given task list on the clipboard. When the
// list lacks the memo pad's entry, the memo pad is started as well, making two programs instead of
// one. Either way the clipboard passes through "TP2MP 0 12" for current button 12, ends as "mine"
// again, and no box appears.
TEST(SelfControl, MemoPadGetsTheButtonOnTheClipboard)
{
    const struct {
        const char* running;  // what the task list answers
        bool started;         // the memo pad had to be started
    } cases[] = {{"explorer\r\nRA - DuvoVod\r\n", false}, {"explorer\r\n", true}};
    for (const auto& c : cases) {
        SelfRun f;
        f.write(QStringLiteral("app/endproc"), "");
        f.write(QStringLiteral("app/tpnote"), "");
        f.session.run.currentButton = 12;
        f.desktop.setClipboardText(QStringLiteral("mine"));
        f.desktop.onProgramStarted = [&f, &c](const platform::sim::StartedProgram& program) {
            if (program.arguments == QLatin1String("LIST"))
                f.desktop.setClipboardText(QString::fromUtf8(c.running));
        };
        QStringList seen;
        // The clipboard is sampled whenever events are processed, and a value is kept only when it
        // differs from the last one kept. Short-lived contents between steps are recorded this
        // way.
        f.ui.onProcessEvents = [&] {
            if (seen.isEmpty() || seen.back() != f.desktop.clipboardText())
                seen.append(f.desktop.clipboardText());
        };
        f.run(QStringLiteral("{/ME.MEMOPAD}"));
        EXPECT_TRUE(seen.contains(QStringLiteral("TP2MP 0 12"))) << seen.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(f.desktop.clipboardText(), QStringLiteral("mine"));
        EXPECT_EQ(f.desktop.startedPrograms().size(), c.started ? 2u : 1u) << c.running;
        EXPECT_EQ(f.boxes(), 0);
    }
}

// The active font always returns to the default name with ActiveFontSize taken from FontSize, 8
// here. A question appears only when the stored name differs from the default, and "yes" also
// writes the default into FontName.
TEST(SelfControl, FontNormalAsksToKeepIt)
{
    const struct {
        const char* stored;
        const char* answer;
        const char* storedAfter;
    } cases[] = {
        {"MS Sans Serif", "", "MS Sans Serif"},  // the same: no question
        {"Other", "no", "Other"},
        {"Other", "yes", "MS Sans Serif"},
    };
    for (const auto& c : cases) {
        SelfRun f;
        f.session.home = f.home.path();
        auto& s = f.session.store.settings;
        s.FontName = QString::fromUtf8(c.stored);
        s.FontSize = 8;
        s.ActiveFontSize = 12;
        f.run(QStringLiteral("{/ME.FONT.NORMAL}"), {QString::fromUtf8(c.answer)});
        EXPECT_EQ(s.ActiveFontName, QStringLiteral("MS Sans Serif")) << c.stored;
        EXPECT_EQ(s.ActiveFontSize, 8) << c.stored;
        EXPECT_EQ(s.FontName, QString::fromUtf8(c.storedAfter)) << c.answer;
        EXPECT_EQ(f.boxes(), *c.answer ? 1 : 0) << c.answer;
    }
}

// Each command starts its program under session.home, and the last started program is checked for
// the listed argument text. "CLK2" shows CLIP.MON's number appended to "CLK", and several commands
// pass " 0" with a leading space.
TEST(SelfControl, AddOnsStartWithTheirParameters)
{
    const struct {
        const char* macro;
        const char* program;
        const char* arguments;
    } cases[] = {
        {"{/ME.CLIP.MON.HEX}", "app/watchlet", "HEX"},
        {"{/ME.CLIP.MON 2}", "app/watchlet", "CLK2"},
        {"{/ME.CLIP.MON}", "app/watchlet", ""},
        {"{/ME.IMAGE.MEMORY}", "app/picstash", " 0"},
        {"{/ME.MANUAL}", "handbook", " 0"},
        {"{/ME.TOUR}", "walkthru", ""},
        {"{/ME.TPNET}", "network connection/tpnet", ""},
        {"{/ME.COLOR.EDIT}", "recolor", ""},
    };
    for (const auto& c : cases) {
        SelfRun f;
        f.session.home = QStringLiteral("/home/tp");
        f.run(QString::fromUtf8(c.macro));
        ASSERT_FALSE(f.desktop.startedPrograms().empty()) << c.macro;
        EXPECT_EQ(f.desktop.startedPrograms().back().program, QStringLiteral("/home/tp/") + QString::fromUtf8(c.program)) << c.macro;
        EXPECT_EQ(f.desktop.startedPrograms().back().arguments, QString::fromUtf8(c.arguments)) << c.macro;
    }
}

// Every registered command whose name begins with "ME." is counted, 82 in all. Each one must be
// marked built unless it is listed in later, which is empty here, so all 82 must be.
TEST(SelfControl, EveryMeNameIsBuiltButTheLaterWindows)
{
    const QSet<QString> later{};
    SelfRun f;
    int names = 0;
    for (const engine::CommandInfo& info : f.engine.commands()) {
        if (!info.name.startsWith(QLatin1String("ME.")))
            continue;
        ++names;
        if (!later.contains(info.name)) {  // those come with their windows
            EXPECT_TRUE(info.built) << info.name.toStdString();
        }
    }
    EXPECT_EQ(names, 82);
}

TEST(SelfControl, FunctionKeyCommands)
{
    QTemporaryDir dir;
    SelfRun f;
    f.session.home = dir.path();
    QDir(dir.path()).mkpath(QStringLiteral("Profiles"));
    // Key 65 ("A") with Ctrl (level 3) runs Work / B.
    QStringList lines(core::kUserKeyLines);
    lines[65] = QStringLiteral("A");
    lines[3 * core::kUserKeyCount + 65] = QStringLiteral("Work|B");
    QFile file(core::userKeysPath(f.session));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(lines.join(QStringLiteral("\r\n")).toUtf8());
    file.close();

    int windowOpened = 0;
    f.engine.control().actions[engine::PanelAction::FunctionKeys] = [&] { ++windowOpened; };
    f.run(QStringLiteral("{/ME.FKEYS.RELOAD}{/ME.FKEYS.SURVEY}{/ME.FKEYS.TEMP-OFF}{/ME.FKEYS}"));
    EXPECT_TRUE(core::functionKeys(f.session).keys.hasAssignment(65, 3));
    ASSERT_FALSE(f.ui.shown().isEmpty());
    EXPECT_EQ(f.ui.shown().first().kind, QStringLiteral("viewer"));
    EXPECT_TRUE(f.ui.shown().first().text.contains(QStringLiteral("Work / B"))) << f.ui.shown().first().text.toStdString();
    EXPECT_TRUE(core::functionKeys(f.session).TempOff);
    EXPECT_EQ(windowOpened, 1);
    f.run(QStringLiteral("{/ME.FKEYS.TEMP-OFF}"));
    EXPECT_FALSE(core::functionKeys(f.session).TempOff);
}

// showCompactPanel receives one view number per command. SURVEY and EXPLORER without an argument
// pass 0, 4 and 10 pass through, and 11 or a word fall back to 0.
TEST(SelfControl, CompactPanelCommandsPassTheStartView)
{
    const struct {
        const char* macro;
        int view;
    } cases[] = {
        {"{/ME.SURVEY}", 0},
        {"{/ME.PROF.EXPLORER}", 0},
        {"{/ME.PROF.EXPLORER 4}", 4},
        {"{/ME.PROF.EXPLORER 10}", 10},
        {"{/ME.PROF.EXPLORER 11}", 0},
        {"{/ME.PROF.EXPLORER x}", 0},
    };
    for (const auto& c : cases) {
        SelfRun f;
        QList<int> views;
        f.engine.control().showCompactPanel = [&views](int view) { views << view; };
        f.run(QString::fromUtf8(c.macro));
        EXPECT_EQ(views, QList<int>{c.view}) << c.macro;
    }
}
