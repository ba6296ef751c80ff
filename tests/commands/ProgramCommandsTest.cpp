// Starting programs, documents and addresses, the application browser, and ending
// programs by name, on the simulated desktop.
#include "WindowTestSupport.h"

#include "commands/AddressOpening.h"
#include "platform/keys/VirtualKeys.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using platform::sim::SentSignal;
using platform::sim::StartedProgram;

namespace {

// In both strings, "%1" stands for the fixture's temporary home path.
struct Launched {
    const char* macro;
    const char* program;  // "" = nothing started
    const char* arguments;
};

// The temporary home holds a "manual" folder so that backslash paths starting there resolve. Each
// user application entry is a name, a program and arguments separated by "*".
struct ProgramRun : WindowRun {
    ProgramRun()
    {
        session.home = home.path();
        QDir(home.path()).mkpath(QStringLiteral("manual"));
        // The empty third entry ends the list, so the fourth is never found.
        session.userApplications = {QStringLiteral("Notes*/usr/bin/notes*--new"), QStringLiteral("Web*https://example.org"),
                                    QString(), QStringLiteral("After the end*/usr/bin/never")};
    }
    QTemporaryDir home;
};

}  // namespace

TEST(ProgramCommands, OpenSplitsAtTheFirstCommaAndResolvesTheProgramFolder)
{
    const Launched cases[] = {
        {"{/APP.OPEN /usr/bin/editor,--new a,b}", "/usr/bin/editor", "--new a,b"},
        {"{/APP.OPEN https://example.org/a?b=c}", "https://example.org/a?b=c", ""},
        {"{/APP.OPEN viewer,\\manual\\index.txt}", "viewer", "%1/manual/index.txt"},
        {"{/APP.OPEN \\manual\\index.txt}", "%1/manual/index.txt", ""},
        {"{/APP.OPEN C:\\Tools\\calc.exe}", "C:/Tools/calc.exe", ""},
        {"{/UserApp Notes}", "/usr/bin/notes", "--new"},
        {"{/UserApp Web}", "https://example.org", ""},
        {"{/UserApp notes}", "", ""},          // names compare exactly
        {"{/UserApp After the end}", "", ""},  // the list ends at its first empty entry
        {"{/APP.OPEN}", "", ""},               // the name needs its blank
        {"{/APP.OPEN }", "", ""},
    };
    for (const Launched& c : cases) {
        ProgramRun f;
        f.run(QString::fromUtf8(c.macro));
        // The home path is put in the expected program. An empty result means no launch is
        // expected for the case.
        const QString program = QString::fromUtf8(c.program).arg(f.home.path());
        if (program.isEmpty()) {
            EXPECT_TRUE(f.desktop.launches().empty()) << c.macro;
            continue;
        }
        ASSERT_EQ(f.desktop.launches().size(), 1u) << c.macro;
        EXPECT_EQ(f.desktop.launches()[0].program, program) << c.macro;
        EXPECT_EQ(f.desktop.launches()[0].arguments, QString::fromUtf8(c.arguments).arg(f.home.path())) << c.macro;
    }
}

TEST(ProgramCommands, TextAfterOpenGoesToTheStartedProgramsWindow)
{
    ProgramRun f;
    platform::WindowId started = 0;
    // Starting a program here creates a window and brings it forward, as a real program would. The
    // text after APP.OPEN then has a new foreground window to go to.
    f.desktop.onProgramStarted = [&](const StartedProgram&) {
        started = f.behind(QStringLiteral("Started"));
        f.desktop.setForeground(started);
    };
    f.run(QStringLiteral("before{/APP.OPEN /usr/bin/notes}hello"));
    EXPECT_EQ(f.editor.text(), QStringLiteral("before"));
    EXPECT_EQ(f.typedInto(started), QStringLiteral("hello"));
}

TEST(ProgramCommands, AProgramThatCannotStartIsSkippedOrEndsAnAbortingRun)
{
    ProgramRun f;
    f.desktop.addMissingProgram(QStringLiteral("nothere"));
    // In ignore mode the missing program is skipped, and both letters are typed.
    EXPECT_TRUE(f.run(QStringLiteral("a{/APP.OPEN nothere}b")).completed);
    EXPECT_EQ(f.editor.text(), QStringLiteral("ab"));

    f.desktop.setClipboardText(QStringLiteral("https://example.org"));
    // APP.OPEN.CLIP switches the run to abort mode, so the missing program then ends the run and
    // "c" is never typed.
    const engine::RunOutcome outcome = f.run(QStringLiteral("{/APP.OPEN.CLIP}{/APP.OPEN nothere}c"));
    EXPECT_FALSE(outcome.completed);
    EXPECT_EQ(outcome.errorText, QStringLiteral("File not found (53)"));
    EXPECT_EQ(f.editor.text(), QStringLiteral("ab"));
}

TEST(ProgramCommands, OpenClipOpensTheWholeTextAndNeverRunsItAsACommandLine)
{
    ProgramRun f;
    // Text that reads like a shell command is handed over whole as one launch target and is not
    // started as a program.
    f.desktop.setClipboardText(QStringLiteral("rm -rf /tmp/x"));
    EXPECT_TRUE(f.run(QStringLiteral("{/APP.OPEN.CLIP}")).completed);
    EXPECT_TRUE(f.desktop.startedPrograms().empty());
    ASSERT_EQ(f.desktop.launches().size(), 1u);
    EXPECT_EQ(f.desktop.launches()[0], (StartedProgram{QStringLiteral("rm -rf /tmp/x"), QString()}));

    // A copied path, written the program's way, is found in any letter case.
    QDir(f.home.path()).mkpath(QStringLiteral("Docs"));
    QFile file(f.home.path() + QStringLiteral("/Docs/Letter.txt"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    // The copied path has the wrong letter case and a trailing CR LF. It is trimmed and matched to
    // the file that exists.
    f.desktop.setClipboardText(f.home.path() + QStringLiteral("/docs/letter.txt\r\n"));
    f.run(QStringLiteral("{/APP.OPEN.CLIP}"));
    EXPECT_EQ(f.desktop.launches().back().program, f.home.path() + QStringLiteral("/Docs/Letter.txt"));

    // Nothing to open ends the run: the command works in abort mode.
    f.desktop.clearClipboard();
    const engine::RunOutcome outcome = f.run(QStringLiteral("{/APP.OPEN.CLIP}never"));
    EXPECT_FALSE(outcome.completed);
    EXPECT_EQ(f.editor.text(), QString());
}

TEST(ProgramCommands, AddressesFromCopiedTexts)
{
    const struct {
        const char* copied;
        const char* address;
    } cases[] = {
        {"example.org", "http://example.org"},
        {"https://example.org/[en-de]/page", "https://example.org/en/page"},
        {"shop.example/[a-b]x", "http://shop.example/ax"},
        {"  example.org/q \r\n", "http://example.org/q"},
        {"example.org/[a]b-c]", "http://example.org/a]b"},  // the "]" after the "-" closes the group
        {"example.org/[a-b", "http://example.org/[a-b"},      // no closing "]"
        {"mailto:ann@example.org", "mailto:ann@example.org"},
        {"x.org/\"><script>alert(1)</script>", "http://x.org/\"><script>alert(1)</script>"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(commands::addressFromCopiedText(QString::fromUtf8(c.copied)), QString::fromUtf8(c.address)) << c.copied;
}

TEST(ProgramCommands, OpenUrlCopiesTheSelectionAndOpensItAHundredMillisecondsLater)
{
    ProgramRun f;
    f.desktop.setClipboardText(QStringLiteral("example.org/\"><script>x</script>[a-b]"));
    // The run completes before anything opens: the launch waits on the engine's timer.
    EXPECT_TRUE(f.run(QStringLiteral("{/APP.OPEN.URL}")).completed);
    EXPECT_TRUE(f.desktop.launches().empty());
    // Advancing 500 ms passes the 100 ms delay and fires the launch.
    f.wait(500);
    ASSERT_EQ(f.desktop.launches().size(), 1u);
    EXPECT_EQ(f.desktop.launches()[0].program, QStringLiteral("http://example.org/\"><script>x</script>a"));
    // Ctrl+C went to the window in front first, and no page was written anywhere.
    bool control = false, copied = false;
    for (const auto& e : f.desktop.events()) {
        // The flag is never cleared on key up; the test only needs some Control press before the
        // 'C' press.
        control |= e.down && (e.key == platform::vk::Control || e.key == platform::vk::LControl);
        copied |= e.down && e.key == 'C' && control;
    }
    EXPECT_TRUE(copied);
    EXPECT_TRUE(QDir(f.home.path()).entryList(QDir::Files).isEmpty());
    // The one-shot timer has fired, and none is left waiting.
    EXPECT_FALSE(f.engine.timersPending());
}

TEST(ProgramCommands, TheApplicationBrowserGetsItsParameters)
{
    ProgramRun f;
    f.run(QStringLiteral("{/APP.EXE.EDIT}{/APP.EXE.POP}{/APP.EXE.BUT}"));
    // The browser lives under the home folder. EDIT passes no argument, POP passes "/P" and BUT
    // passes "/B".
    const QString browser = f.home.path() + QStringLiteral("/app/exepicker/exepicker");
    const std::vector<StartedProgram> expected = {{browser, QString()}, {browser, QStringLiteral("/P")}, {browser, QStringLiteral("/B")}};
    EXPECT_EQ(f.desktop.startedPrograms(), expected);
}

TEST(ProgramCommands, KillEndsTheNamedProgramsGentlyFirst)
{
    ProgramRun f;
    // "polite" ends on the gentle signal. The second argument makes "stubborn" outlive it, so it
    // needs the forced one.
    const int64_t polite = f.desktop.addProcess(QStringLiteral("gedit"));
    const int64_t stubborn = f.desktop.addProcess(QStringLiteral("gedit"), true);
    // "geditor" must survive: names are compared whole, not by prefix.
    const int64_t other = f.desktop.addProcess(QStringLiteral("geditor"));
    const int64_t start = f.desktop.millisecondsSinceBoot();
    EXPECT_TRUE(f.run(QStringLiteral("{/APP.KILL C:\\Program Files\\gedit.EXE}x")).completed);
    // Gentle signals go to both matches first. Only the process still alive after the grace time
    // gets the second, forced signal.
    const std::vector<SentSignal> expected = {{polite, false}, {stubborn, false}, {stubborn, true}};
    EXPECT_EQ(f.desktop.signalsSent(), expected);
    EXPECT_GE(f.desktop.millisecondsSinceBoot() - start, 3000);  // the grace time, in virtual time
    ASSERT_EQ(f.desktop.processes().size(), 1u);
    EXPECT_EQ(f.desktop.processes()[0].pid, other);
    EXPECT_EQ(f.editor.text(), QStringLiteral("x"));

    // Nothing of that name, or no name: nothing happens.
    f.run(QStringLiteral("{/APP.KILL gedit}{/APP.KILL}{/APP.KILL  }"));
    // No new signal for a name nothing matches, or for a missing or blank name.
    EXPECT_EQ(f.desktop.signalsSent().size(), 3u);

    // A program that ends at once is not waited for.
    f.desktop.addProcess(QStringLiteral("quick"));
    const int64_t before = f.desktop.millisecondsSinceBoot();
    f.run(QStringLiteral("{/APP.KILL quick}"));
    // "quick" ends on the gentle signal, so the run does not sit out the 3000 ms grace time.
    EXPECT_LT(f.desktop.millisecondsSinceBoot() - before, 1000);
}
