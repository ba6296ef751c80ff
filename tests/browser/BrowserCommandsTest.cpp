// The browser commands against a stand-in browser on the debugging pipe (fake_browser):
// what each command sends, the page wait with its ready button and its timeout, and a
// browser that is missing or gone.
#include "support/SimRun.h"

#include "commands/BrowserCommands.h"
#include "engine/PanelControl.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>
#include <functional>

namespace {

// Generous: only a broken link waits this long.
constexpr int kPatienceMs = 10000;

struct BrowserRun : SimRun {
    // The executable defaults to the FAKE_BROWSER build path; extraArguments goes at the end of
    // the Arguments line, so "--no-page" reaches the fake browser's argument loop beside --log=.
    explicit BrowserRun(const QString& extraArguments = QString(), const QString& executable = QStringLiteral(FAKE_BROWSER))
    {
        session.home = home.path();
        QDir(home.path()).mkpath(QStringLiteral("Profiles"));
        QDir(home.path()).mkpath(QStringLiteral("picmem"));  // for STR.SAVE
        QFile ini(home.filePath(QStringLiteral("Profiles/Browser.ini")));
        ini.open(QIODevice::WriteOnly);
        // With no extra arguments the line ends in a space, e.g.
        // "Arguments=--log=<home>/protocol.log ". The fake browser only acts on arguments starting
        // with --log= and on an exact --no-page.
        ini.write(QStringLiteral("[Browser]\nExecutable=%1\nHomePage=file:///home.html\nArguments=--log=%2 %3\n")
                      .arg(executable, logPath(), extraArguments)
                      .toUtf8());
        auto& work = session.store.profiles[0];
        work.Name = QStringLiteral("Work");
        // Button index 3 is the one {/IE.READY Done} names by its caption. Its left macro's text
        // "page ready" is what the ready test watches for in the editor.
        work.Buttons[3].Caption = QStringLiteral("Done");
        work.Buttons[3].LeftMacro = QStringLiteral("page ready");
        // The caption stays empty unless the program sets one, so an empty caption proves no
        // timeout caption was shown.
        engine.control().setCaption = [this](const QString& text) { caption = text; };
    }
    QString logPath() const { return home.filePath(QStringLiteral("protocol.log")); }
    // The commands the browser got: method and params, one compact JSON text each.
    QStringList received() const
    {
        // The log exists only once the fake browser has opened it, so before the browser starts
        // this returns an empty list rather than failing.
        QFile log(logPath());
        if (!log.open(QIODevice::ReadOnly))
            return {};
        QStringList lines = QString::fromUtf8(log.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // Not the stand-in's notes on what it sent.
        lines.removeIf([](const QString& l) { return l.contains(QLatin1StringView("\"sent\":")); });
        return lines;
    }
    QStringList methods() const
    {
        QStringList names;
        for (const QString& line : received())
            names << QJsonDocument::fromJson(line.toUtf8()).object().value(QLatin1StringView("method")).toString();
        return names;
    }
    // Lets the browser and the program's events run until `done` holds (or patience ends).
    bool until(const std::function<bool()>& done)
    {
        // This is real time, not the simulated clock: the browser is a separate process and
        // answers at its own pace.
        const QDeadlineTimer deadline(kPatienceMs);
        while (!done()) {
            if (deadline.hasExpired())
                return false;
            // Events are processed before engine.tick() so replies read from the pipe are seen in
            // the same pass; the 2 ms sleep gives the browser process time to run.
            QCoreApplication::processEvents();
            engine.tick();
            QThread::msleep(2);
        }
        return true;
    }
    // True once the method appears anywhere in the log, not only last, e.g. after
    // Target.activateTarget the open sequence is complete.
    bool sent(const QString& method) { return until([&] { return methods().contains(method); }); }
    // Lets the program's timers run for that long in virtual time.
    void wait(int milliseconds)
    {
        // Virtual time moves in 10 ms steps and rounds up: wait(25) runs three steps (30 ms),
        // wait(0) runs none.
        for (int t = 0; t < milliseconds; t += 10) {
            QCoreApplication::processEvents();
            desktop.advance(10);
            engine.tick();
        }
    }
    engine::RunOutcome run(const QString& macro) { return engine.run(macro, window); }

    QTemporaryDir home;
    QString caption;
};

// Params are pasted as raw text, so they must match compact QJsonDocument output with keys in
// sorted order, e.g. "flatten" before "targetId".
QString line(const char* method, const char* params)
{
    return QStringLiteral("{\"method\":\"%1\",\"params\":%2}").arg(QLatin1StringView(method), QLatin1StringView(params));
}

}  // namespace

TEST(BrowserCommands, OpenAttachesToTheBrowsersPageAndShowsIt)
{
    BrowserRun f;
    // The open is checked end to end: targets are listed first, the listed page is attached with
    // flatten, Page events are enabled, and activation comes last.
    f.run(QStringLiteral("{/IE.OPEN}"));
    ASSERT_TRUE(f.sent(QStringLiteral("Target.activateTarget")));
    const QStringList got = f.received();
    EXPECT_EQ(got.value(0), line("Target.getTargets", "{}"));
    EXPECT_TRUE(got.contains(line("Target.attachToTarget", "{\"flatten\":true,\"targetId\":\"PAGE1\"}")));
    EXPECT_TRUE(got.contains(line("Page.enable", "{}")));
    EXPECT_EQ(got.last(), line("Target.activateTarget", "{\"targetId\":\"PAGE1\"}"));
}

TEST(BrowserCommands, ABrowserWithoutAPageGetsOne)
{
    // With --no-page the target list holds only the browser_ui entry, so the open must create a
    // page itself at about:blank.
    BrowserRun f(QStringLiteral("--no-page"));
    f.run(QStringLiteral("{/IE.OPEN}"));
    ASSERT_TRUE(f.sent(QStringLiteral("Target.activateTarget")));
    EXPECT_TRUE(f.received().contains(line("Target.createTarget", "{\"url\":\"about:blank\"}")));
}

TEST(BrowserCommands, EachSubCommandSendsItsMember)
{
    struct Case {
        const char* macro;   // after IE.OPEN and a first page
        const char* method;  // what the browser gets last
        const char* params;  // "" = not sent at all
    };
    // The fake browser numbers history entries from 100: after a.html and b.html, back goes to 100
    // and forward to 101. windowId 7 is its fixed answer to Browser.getWindowForTarget. IE.URL
    // sends only the text before the comma.
    const Case cases[] = {
        {"{/IE.URL file:///b.html,second piece}", "Page.navigate", "{\"url\":\"file:///b.html\"}"},
        {"{/IE.URLX file:///c.html}", "Page.navigate", "{\"url\":\"file:///c.html\"}"},
        {"{/IE.REFRESH}", "Page.reload", "{\"ignoreCache\":true}"},
        {"{/IE.STOP}", "Page.stopLoading", "{}"},
        {"{/IE.GO.HOME}", "Page.navigate", "{\"url\":\"file:///home.html\"}"},
        {"{/IE.FULL.ON}", "Browser.setWindowBounds", "{\"bounds\":{\"windowState\":\"fullscreen\"},\"windowId\":7}"},
        {"{/IE.FULL.OFF}", "Browser.setWindowBounds", "{\"bounds\":{\"windowState\":\"normal\"},\"windowId\":7}"},
        {"{/IE.URL file:///b.html}{/IE.GO.BACK}", "Page.navigateToHistoryEntry", "{\"entryId\":100}"},
        {"{/IE.URL file:///b.html}{/IE.GO.BACK}{/IE.GO.FORWARD}", "Page.navigateToHistoryEntry", "{\"entryId\":101}"},
        {"{/IE.QUIT}", "Browser.close", "{}"},
        // No switch for these in this browser: nothing is sent.
        {"{/IE.BAR.ADDRESS.OFF}{/IE.BAR.MENU.ON}{/IE.BAR.STATUS.OFF}{/IE.BAR.TOOL.ON}{/IE.THEATER.ON}", "", ""},
        {"{/IE.GO.BACKWARDS}", "", ""},  // whole sub-commands compare exactly
    };
    for (const Case& c : cases) {
        BrowserRun f;
        f.run(QStringLiteral("{/IE.OPEN}{/IE.URL file:///a.html}"));
        // Waiting for the first navigate makes `before` count the whole setup, so a later check of
        // before + 1 can see exactly one new command.
        ASSERT_TRUE(f.sent(QStringLiteral("Page.navigate")));
        const qsizetype before = f.received().size();
        EXPECT_TRUE(f.run(QString::fromUtf8(c.macro)).completed) << c.macro;
        // For cases that must send nothing, IE.STOP follows. Once Page.stopLoading is logged,
        // anything the case had sent would sit before it and make the count exceed before + 1.
        if (!*c.method) {
            f.run(QStringLiteral("{/IE.STOP}"));  // a marker: whatever came before it is in the log
            ASSERT_TRUE(f.sent(QStringLiteral("Page.stopLoading")));
            EXPECT_EQ(f.received().size(), before + 1) << c.macro;
            continue;
        }
        const QString expected = line(c.method, c.params);
        // The command reaches the log later than the run returns, so the last line is polled until
        // it matches or patience ends.
        EXPECT_TRUE(f.until([&] { return f.received().value(f.received().size() - 1) == expected; }))
            << c.macro << " got " << f.received().join(QLatin1Char('\n')).toStdString();
    }
}

TEST(BrowserCommands, TheReadyButtonRunsOnceThePageHasLoaded)
{
    BrowserRun f;
    // A timeout of 10 is 600 ticks of 1/64 s, 9375 ms. The later wait(12000) passes that, so a
    // wait still armed after the ready button ran would beep.
    f.run(QStringLiteral("{/IE.OPEN}{/IE.TIMEOUT 10}{/IE.URL file:///a.html}{/IE.READY Done}"));
    // The page's load events come from the real process, so this polls in real time until the
    // ready button's text is typed.
    ASSERT_TRUE(f.until([&] { return f.editor.text() == QStringLiteral("page ready"); })) << f.editor.text().toStdString();
    f.wait(12000);  // the wait has ended: no timeout later
    EXPECT_EQ(f.desktop.beeps(), 0);
    EXPECT_TRUE(f.caption.isEmpty());
}

TEST(BrowserCommands, AWaitGivesUpAfterTheTimeoutWithABeepAndTheCaption)
{
    struct Case {
        const char* wait;
        int timeout;
        int quietMs;  // no timeout yet
        int overMs;   // timed out by then
    };
    // n x 60 ticks of 1/64 s, and the tick that exceeds them.
    const Case cases[] = {
        {"{/IE.READY Done}", 1, 900, 960},
        {"{/IE.READY Done}", 0, 0, 20},
        {"{/IE.BEGIN}", 2, 1850, 1900},
        {"{/IE.BEGIN}{/IE.READY Done}", -5, 0, 20},
    };
    for (const Case& c : cases) {
        BrowserRun f;
        // For a never-loads address the fake browser sends only the frame start and the old
        // document's late load events, never frameNavigated, so the wait cannot end by loading.
        f.run(QStringLiteral("{/IE.OPEN}{/IE.TIMEOUT %1}{/IE.URL file:///never-loads.html}%2").arg(c.timeout).arg(QLatin1StringView(c.wait)));
        ASSERT_TRUE(f.sent(QStringLiteral("Page.navigate")));
        f.wait(c.quietMs);
        EXPECT_EQ(f.desktop.beeps(), 0) << c.timeout;
        f.wait(c.overMs - c.quietMs);
        EXPECT_EQ(f.desktop.beeps(), 1) << c.timeout;
        EXPECT_EQ(f.caption, QString::fromLatin1(commands::kBrowserTimeoutCaption)) << c.timeout;
        // The ready button's macro never runs on a timeout, so the editor stays empty.
        EXPECT_TRUE(f.editor.text().isEmpty());
    }
}

TEST(BrowserCommands, AMissingOrEndedBrowserFailsTheCommand)
{
    struct Case {
        const char* macro;
        const char* error;  // "" = the run goes on
    };
    // STR.SAVE switches the run to stopping at a failure.
    const Case cases[] = {
        {"{/IE.URL file:///a.html}after", ""},
        {"{/STR.SAVE}{/IE.URL file:///a.html}after", "No web browser: IE.OPEN starts one (91)"},
        {"{/STR.SAVE}{/IE.BAR.MENU.ON}after", "No web browser: IE.OPEN starts one (91)"},
        {"{/STR.SAVE}{/IE.TIMEOUT 3}after", ""},
    };
    for (const Case& c : cases) {
        BrowserRun f;
        const engine::RunOutcome outcome = f.run(QString::fromUtf8(c.macro));
        EXPECT_EQ(outcome.errorText, QString::fromUtf8(c.error)) << c.macro;
        // When the command fails under STR.SAVE the run stops there, so "after" is not typed.
        EXPECT_EQ(f.editor.text(), *c.error ? QString() : QStringLiteral("after")) << c.macro;
    }
}

TEST(BrowserCommands, ACrashedBrowserFailsUntilTheNextOpen)
{
    BrowserRun f;
    // On crash.html the fake browser exits with status 1 as soon as it would load.
    f.run(QStringLiteral("{/IE.OPEN}{/IE.URL file:///crash.html}"));
    ASSERT_TRUE(f.sent(QStringLiteral("Page.navigate")));
    const QString ended = QStringLiteral("The web browser has ended (closed or crashed); IE.OPEN starts a new one (462)");
    // The process end is noticed only after events are processed, so IE.REFRESH is retried until
    // it reports the ended browser.
    ASSERT_TRUE(f.until([&] { return f.run(QStringLiteral("{/STR.SAVE}{/IE.REFRESH}")).errorText == ended; }));
    // A new IE.OPEN starts a fresh process, which opens the same log for appending, so the later
    // navigate shows up as the last line.
    EXPECT_TRUE(f.run(QStringLiteral("{/STR.SAVE}{/IE.OPEN}{/IE.URL file:///again.html}")).completed);
    EXPECT_TRUE(f.until([&] { return f.received().last() == line("Page.navigate", "{\"url\":\"file:///again.html\"}"); }));
}

TEST(BrowserCommands, NoBrowserToStartFailsTheOpen)
{
    // The executable path does not exist, so starting the browser fails and the open reports it;
    // nothing after it is typed.
    BrowserRun f(QString(), QStringLiteral("/nonexistent/chromium"));
    const engine::RunOutcome outcome = f.run(QStringLiteral("{/STR.SAVE}{/IE.OPEN}after"));
    EXPECT_TRUE(outcome.errorText.startsWith(QStringLiteral("No web browser found"))) << outcome.errorText.toStdString();
    EXPECT_TRUE(f.editor.text().isEmpty());
}

int main(int argc, char** argv)
{
    // The QCoreApplication must exist before any test runs, since until() and wait() call
    // processEvents on it.
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
