// Choosing, raising and placing the target window on the simulated desktop.
#include "WindowTestSupport.h"

#include "engine/RecentWindows.h"

#include <gtest/gtest.h>
#include <map>

namespace {

struct PlacementCase {
    const char* macro;
    QRect expected;  // the editor window afterwards; it starts at (100, 100, 640, 480)
};

}  // namespace

TEST(WindowPlacement, EachModeMovesOneEdgeOrSize)
{
    const PlacementCase cases[] = {
        {"{/APP.POS.ABS.LEFT 10}", QRect(10, 100, 640, 480)},
        {"{/APP.POS.ABS.WIDTH 300}", QRect(100, 100, 300, 480)},
        {"{/APP.POS.ABS.TOP 20}", QRect(100, 20, 640, 480)},
        {"{/APP.POS.ABS.HEIGHT 200}", QRect(100, 100, 640, 200)},
        {"{/APP.POS.ABS.LEFT -30}", QRect(-30, 100, 640, 480)},
        // Percent of a 1024 x 768 desktop, to the nearest pixel.
        {"{/APP.POS.DESK.LEFT 50}", QRect(512, 100, 640, 480)},
        {"{/APP.POS.DESK.WIDTH 50}", QRect(100, 100, 512, 480)},
        {"{/APP.POS.DESK.TOP 25}", QRect(100, 192, 640, 480)},
        {"{/APP.POS.DESK.HEIGHT 33}", QRect(100, 100, 640, 253)},
        {"{/APP.POS.DESK.WIDTH 33.4}", QRect(100, 100, 338, 480)},
        {"{/APP.POS.DESK.LEFT 0}", QRect(0, 100, 640, 480)},
        {"{/APP.POS.DESK.WIDTH 100}", QRect(100, 100, 1024, 480)},
        // A word counts as 0: a left edge of 0 is a place, a width of 0 is none.
        {"{/APP.POS.ABS.LEFT abc}", QRect(0, 100, 640, 480)},
        {"{/APP.POS.ABS.WIDTH abc}", QRect(100, 100, 640, 480)},
        {"{/APP.POS.ABS.HEIGHT 0}", QRect(100, 100, 640, 480)},
        {"{/APP.POS.ABS.HEIGHT -5}", QRect(100, 100, 640, 480)},
        {"{/APP.POS.ABS.WIDTH 99999}", QRect(100, 100, 640, 480)},
        // Percentages outside 0..100 are no request.
        {"{/APP.POS.DESK.WIDTH 150}", QRect(100, 100, 640, 480)},
        {"{/APP.POS.DESK.LEFT -5}", QRect(100, 100, 640, 480)},
        {"{/APP.POS.DESK.HEIGHT 101}", QRect(100, 100, 640, 480)},
        // Each command's activation step carries its request out at once.
        {"{/APP.POS.ABS.LEFT 10}{/APP.POS.ABS.TOP 30}", QRect(10, 30, 640, 480)},
        // Without an activation step between them only the second request counts.
        {"{/APP.ACTIVATION.OFF}{/APP.POS.ABS.LEFT 10}{/APP.POS.ABS.LEFT 30}{/APP.ACTIVATION.ON}", QRect(30, 100, 640, 480)},
    };
    for (const PlacementCase& c : cases) {
        WindowRun f;
        f.desktop.setScreenSize(QSize(1024, 768));
        const engine::RunOutcome outcome = f.run(QString::fromUtf8(c.macro));
        EXPECT_TRUE(outcome.completed) << c.macro;
        EXPECT_EQ(f.desktop.windowRect(f.window), c.expected) << c.macro;
        EXPECT_FALSE(f.engine.state().placementRequest.pending()) << c.macro;
    }
}

TEST(WindowPlacement, ARequestWaitsForTheNextActivationStepAcrossRuns)
{
    WindowRun f;
    f.run(QStringLiteral("{/APP.ACTIVATION.OFF}{/APP.POS.ABS.TOP 5}{/APP.ONTOP.ON}text"));
    EXPECT_EQ(f.desktop.windowRect(f.window), QRect(100, 100, 640, 480));
    EXPECT_FALSE(f.desktop.isTopmost(f.window));
    EXPECT_TRUE(f.engine.state().placementRequest.pending());
    EXPECT_FALSE(f.engine.state().activationOff);  // the run's end switched it back on

    // Plain text brings the target forward without the requests; a command's step carries them out.
    f.run(QStringLiteral("more"));
    EXPECT_TRUE(f.engine.state().placementRequest.pending());
    f.run(QStringLiteral("{/VAR.SET 1}"));
    EXPECT_EQ(f.desktop.windowRect(f.window), QRect(100, 5, 640, 480));
    EXPECT_TRUE(f.desktop.isTopmost(f.window));

    f.run(QStringLiteral("{/APP.ONTOP.OFF}"));
    EXPECT_FALSE(f.desktop.isTopmost(f.window));
    EXPECT_FALSE(f.engine.state().zOrderRequest.has_value());
    // In abort mode a request out of range ends the run with the error box.
    f.desktop.setClipboardText(QStringLiteral("https://example.org"));
    const engine::RunOutcome outcome = f.run(QStringLiteral("{/APP.OPEN.CLIP}{/APP.POS.DESK.TOP 200}never"));
    EXPECT_FALSE(outcome.completed);
    EXPECT_EQ(f.editor.text(), QStringLiteral("textmore"));
}

TEST(WindowTarget, TitlePatternsBringTheRightWindowForward)
{
    struct Case {
        const char* pattern;
        const char* window;  // "" = no match: the text goes to the window in front (the editor)
    };
    const Case cases[] = {
        {"Calc", "Calc"},
        {"calc", ""},  // case matters
        {"Mail*", "Mail - Inbox"},
        {"*Notepad", "notes.txt - Notepad"},
        {"*Inbo*", "Mail - Inbox"},
        {"*- Writer", "Report 2 - Writer"},  // several match: the lowest in z-order
        {"Price [EUR]?", "Price [EUR]?"},    // brackets and "?" are plain characters
        {"Price [E*", "Price [EUR]?"},
        {"Ca*c", ""},  // a "*" inside is a plain character too
        {"?alc", ""},
        {"[Cc]alc", ""},
        {"", ""},
        {"Calc ", ""},
    };
    for (const Case& c : cases) {
        WindowRun f;
        std::map<QString, platform::WindowId> ids;
        for (const char* title : {"Mail - Inbox", "notes.txt - Notepad", "Calc", "Report 1 - Writer", "Report 2 - Writer",
                                  "Price [EUR]?"})
            ids[QString::fromUtf8(title)] = f.behind(QString::fromUtf8(title));
        f.run(QStringLiteral("{/APP.TOFRONT %1}x").arg(QString::fromUtf8(c.pattern)));
        const QString expected = QString::fromUtf8(c.window);
        if (expected.isEmpty()) {
            EXPECT_EQ(f.editor.text(), QStringLiteral("x")) << c.pattern;
            EXPECT_EQ(f.desktop.foregroundWindow(), f.window) << c.pattern;
            continue;
        }
        EXPECT_EQ(f.desktop.foregroundWindow(), ids[expected]) << c.pattern;
        EXPECT_EQ(f.typedInto(ids[expected]), QStringLiteral("x")) << c.pattern;
        EXPECT_EQ(f.editor.text(), QString()) << c.pattern;
    }
}

TEST(WindowTarget, TheFoundWindowStaysTheTargetAndAStarPatternTakesTheLowest)
{
    WindowRun f;
    const platform::WindowId mail = f.behind(QStringLiteral("Mail"));
    const platform::WindowId last = f.behind(QStringLiteral("Last"));
    // The user clicks elsewhere meanwhile: the next step brings the found window back.
    bool clicked = false;
    f.ui.onProcessEvents = [&] {
        if (!clicked && f.typedInto(mail) == QLatin1String("a")) {
            clicked = true;
            f.desktop.setForeground(f.window);
        }
    };
    f.run(QStringLiteral("{/APP.TOFRONT Mail}a{/VAR.SET 1}b"));
    EXPECT_EQ(f.typedInto(mail), QStringLiteral("ab"));
    f.ui.onProcessEvents = nullptr;

    f.run(QStringLiteral("{/APP.TOFRONT *}c"));
    EXPECT_EQ(f.typedInto(last), QStringLiteral("c"));
}

TEST(WindowTarget, SwapBringsTheForeignWindowBeforeTheNewest)
{
    WindowRun f;
    const platform::WindowId first = f.behind(QStringLiteral("First"));
    const platform::WindowId second = f.behind(QStringLiteral("Second"));
    // Without a panel, the stacking order is the history: the editor, then First.
    f.run(QStringLiteral("{/APP.TOFRONT.SWAP}a"));
    EXPECT_EQ(f.desktop.foregroundWindow(), first);
    EXPECT_EQ(f.typedInto(first), QStringLiteral("a"));
    // The old name runs as the new one; swapping again goes back.
    f.run(QStringLiteral("{/APP.TOFRONT.LAST}b"));
    EXPECT_EQ(f.editor.text(), QStringLiteral("b"));

    // With a panel, its foreign pair counts.
    f.engine.panel().foreignPair = [&] { return std::array<platform::WindowId, 2>{f.window, second}; };
    f.run(QStringLiteral("{/APP.TOFRONT.SWAP}c"));
    EXPECT_EQ(f.typedInto(second), QStringLiteral("c"));
    // An empty pair brings nothing forward.
    f.engine.panel().foreignPair = [] { return std::array<platform::WindowId, 2>{}; };
    f.run(QStringLiteral("{/APP.TOFRONT.SWAP}d"));
    EXPECT_EQ(f.typedInto(second), QStringLiteral("cd"));
}

TEST(WindowTarget, ActivationOffTypesIntoTheWindowInFrontUntilSwitchedOn)
{
    WindowRun f;
    const platform::WindowId other = f.behind(QStringLiteral("Other"));
    // The user brings another window forward while the run waits.
    f.ui.onProcessEvents = [&] {
        if (f.desktop.foregroundWindow() == f.window && f.engine.state().activationOff)
            f.desktop.setForeground(other);
    };
    f.run(QStringLiteral("{/APP.NOACTIVATION}{/BTCH.DELAY 1}a{/APP.ACTIVATION.ON}b"));
    EXPECT_EQ(f.typedInto(other), QStringLiteral("a"));
    EXPECT_EQ(f.editor.text(), QStringLiteral("b"));
}

TEST(WindowTarget, ActivationLastBringsTheNewestForeignWindowAHundredMillisecondsLater)
{
    WindowRun f;
    const platform::WindowId panel = f.behind(QStringLiteral("Panel"));
    const platform::WindowId used = f.behind(QStringLiteral("Used before"));
    f.engine.panel().isOwnWindow = [panel](platform::WindowId w) { return w == panel; };
    f.engine.panel().recentWindows = [&] { return std::array<platform::WindowId, 10>{panel, 0, used, f.window}; };
    EXPECT_EQ(engine::lastForeignWindow(f.engine), used);

    f.run(QStringLiteral("{/APP.ACTIVATION.LAST}"));
    EXPECT_EQ(f.desktop.foregroundWindow(), f.window);
    EXPECT_TRUE(f.engine.timersPending());
    f.engine.state().placementRequest = {3, 7};
    f.wait(90);
    EXPECT_EQ(f.desktop.foregroundWindow(), f.window);
    f.wait(20);
    EXPECT_EQ(f.desktop.foregroundWindow(), used);
    EXPECT_EQ(f.desktop.windowRect(used), QRect(100, 7, 640, 480));  // the pending request went with it
    EXPECT_FALSE(f.engine.timersPending());
}
