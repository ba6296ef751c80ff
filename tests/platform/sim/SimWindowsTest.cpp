/*
 * Checks the simulated desktop's window bookkeeping: ids counting up from 1000, titles cut to a
 * caller's buffer, activation through ForceFore, how the foreground moves on when windows are
 * minimised, hidden or closed, stacking with topmost windows, and rectangles under moves and
 * maximising. Each test builds its own SimDesktop, so nothing carries from one test to the next.
 */
#include "SimTestSupport.h"

#include <gtest/gtest.h>

using namespace platform;
using namespace platform::sim;

TEST(SimWindows, IdsCountUpAndTitlesAreCutToTheBuffer)
{
    SimDesktop desktop;
    const WindowId editor = desktop.addWindow("Editor - notes.txt");
    EXPECT_EQ(editor, 1000u);
    EXPECT_EQ(desktop.addWindow("Mail"), 1001u);
    const struct {
        int bufferSize;
        QString title;
    } cases[] = {{256, "Editor - notes.txt"}, {19, "Editor - notes.txt"}, {7, "Editor"}, {1, ""}, {0, ""}, {-5, ""}};
    for (const auto& c : cases)
        EXPECT_EQ(desktop.windowTitle(editor, c.bufferSize), c.title) << c.bufferSize;
    EXPECT_EQ(desktop.windowTitle(999), "");
    desktop.setWindowTitle(editor, "Renamed");
    EXPECT_EQ(desktop.windowTitle(editor), "Renamed");

    EXPECT_TRUE(desktop.closeWindow(editor));
    EXPECT_FALSE(desktop.windowExists(editor));
    EXPECT_FALSE(desktop.closeWindow(editor));
    EXPECT_EQ(desktop.addWindow("Later"), 1002u);  // ids are never reused
}

TEST(SimWindows, ForceForeActivatesShownAndMinimisedWindowsOnly)
{
    SimDesktop desktop;
    const WindowId normal = desktop.addWindow("Normal"), minimised = desktop.addWindow("Minimised");
    const WindowId hidden = desktop.addWindow("Hidden"), refusing = desktop.addWindow("Refusing");
    desktop.setShowState(minimised, ShowState::Minimised);
    desktop.setShowState(hidden, ShowState::Hidden);
    desktop.setRefusesActivation(refusing, true);
    desktop.setForeground(refusing);

    const struct {
        WindowId window;
        bool succeeds;
    } cases[] = {{normal, true}, {hidden, false}, {refusing, false}, {4711, false}, {minimised, true}};
    for (const auto& c : cases) {
        const WindowId before = desktop.foregroundWindow();
        EXPECT_EQ(desktop.ForceFore(c.window), c.succeeds) << c.window;
        EXPECT_EQ(desktop.foregroundWindow(), c.succeeds ? c.window : before) << c.window;
    }
    EXPECT_EQ(desktop.showState(minimised), ShowState::Normal);
    EXPECT_EQ(desktop.activations(), (std::vector<WindowId>{normal, minimised}));
    // A successful ForceFore also raises the window to the top of the stacking order.
    EXPECT_EQ(desktop.stackingOrder().front(), minimised);
}

TEST(SimWindows, ForegroundPassesToTheHighestVisibleWindow)
{
    SimDesktop desktop;
    const WindowId a = desktop.addWindow("A"), b = desktop.addWindow("B"), c = desktop.addWindow("C");
    // New windows stack newest on top (c, b, a), and setForeground raises a above them.
    desktop.setForeground(a);  // stacking now a, c, b
    desktop.setShowState(a, ShowState::Minimised);
    EXPECT_EQ(desktop.foregroundWindow(), c);
    desktop.setShowState(b, ShowState::Maximised);  // not the foreground: nothing moves
    EXPECT_EQ(desktop.foregroundWindow(), c);
    desktop.closeWindow(c);
    EXPECT_EQ(desktop.foregroundWindow(), b);
    desktop.setShowState(b, ShowState::Hidden);
    // Hiding b leaves only the minimised a, which cannot take the foreground, so the id reads 0.
    EXPECT_EQ(desktop.foregroundWindow(), 0u);  // only a minimised window is left
}

TEST(SimWindows, TopmostWindowsStayAboveTheOthers)
{
    SimDesktop desktop;
    const WindowId a = desktop.addWindow("A"), b = desktop.addWindow("B"), c = desktop.addWindow("C");
    EXPECT_EQ(desktop.stackingOrder(), (std::vector<WindowId>{c, b, a}));

    const struct {
        WindowId window;
        ZOrder order;
        std::vector<WindowId> stacking;
    } steps[] = {
        {a, ZOrder::Topmost, {a, c, b}},
        {b, ZOrder::Top, {a, b, c}},
        {c, ZOrder::Topmost, {c, a, b}},
        {a, ZOrder::NotTopmost, {c, a, b}},
        {c, ZOrder::Bottom, {a, b, c}},
    };
    for (const auto& step : steps) {
        EXPECT_TRUE(desktop.setZOrder(step.window, step.order));
        // Top places b at the top of the plain windows, still under the topmost a. NotTopmost
        // leaves a where it is, just under c. Bottom sends c below all the others and drops its
        // topmost state.
        EXPECT_EQ(desktop.stackingOrder(), step.stacking) << int(step.order);
    }
    EXPECT_FALSE(desktop.isTopmost(c));  // the bottom is no place for a topmost window
    EXPECT_FALSE(desktop.setZOrder(4711, ZOrder::Top));

    desktop.setZOrder(b, ZOrder::Topmost);
    // Stacking is now b, c, a: ForceFore raises c only to the top of the plain windows, under the
    // topmost b, and topLevelWindows lists windows in that order.
    desktop.ForceFore(c);
    const std::vector<WindowInfo> listed = desktop.topLevelWindows();
    ASSERT_EQ(listed.size(), 3u);
    EXPECT_EQ(listed[0].id, b);
    EXPECT_EQ(listed[1].title, "C");
    EXPECT_EQ(listed[2].id, a);
}

TEST(SimWindows, RectanglesFollowMovesAndMaximising)
{
    SimDesktop desktop;
    EXPECT_EQ(desktop.screenSize(), QSize(1920, 1080));
    const WindowId window = desktop.addWindow("W", QRect(10, 20, 300, 200));
    EXPECT_EQ(desktop.windowRect(window), QRect(10, 20, 300, 200));
    EXPECT_TRUE(desktop.moveResizeWindow(window, QRect(5, 6, 70, 80)));
    EXPECT_EQ(desktop.windowRect(window), QRect(5, 6, 70, 80));

    desktop.setScreenSize(QSize(1280, 1024));
    // Maximising fills the current screen size, so it must come after setScreenSize; going back to
    // Normal restores the rectangle the window had before.
    desktop.setShowState(window, ShowState::Maximised);
    EXPECT_EQ(desktop.windowRect(window), QRect(0, 0, 1280, 1024));
    desktop.setShowState(window, ShowState::Normal);
    EXPECT_EQ(desktop.windowRect(window), QRect(5, 6, 70, 80));

    EXPECT_EQ(desktop.windowRect(4711), std::nullopt);
    EXPECT_FALSE(desktop.moveResizeWindow(4711, QRect()));
    EXPECT_EQ(desktop.showState(4711), ShowState::Hidden);
}
