// The simulated desktop reports what changed, as a real display's events do: once per
// change, in the order of the calls, and nothing once the watch is gone.
#include "platform/sim/SimDesktop.h"

#include <functional>
#include <gtest/gtest.h>

using namespace platform;
using namespace platform::sim;
using Kind = DesktopChange::Kind;

namespace platform {

// Lets googletest print a change as its kind number and window in failure messages. It sits in
// namespace platform so the framework finds it by argument-dependent lookup.
void PrintTo(const DesktopChange& c, std::ostream* os) { *os << "change " << static_cast<int>(c.kind) << " window " << c.window; }

}  // namespace platform

TEST(SimChanges, EachCallReportsWhatItChanged)
{
    SimDesktop desktop;
    const WindowId notes = desktop.addWindow(QStringLiteral("Notes"));
    const WindowId mail = desktop.addWindow(QStringLiteral("Mail"));
    desktop.setForeground(notes);
    std::vector<DesktopChange> seen;
    // Each reported change is copied into seen, and the returned handle keeps the watch alive
    // until it is reset.
    auto watch = desktop.watchChanges([&seen](const DesktopChange& c) { seen.push_back(c); });

    struct Case {
        const char* what;
        std::function<void()> act;
        std::vector<DesktopChange> expected;
    };
    // Window ids count up from kFirstId, so after notes and mail the next window gets kFirstId +
    // 2.
    const WindowId added = SimWindows::kFirstId + 2;  // the next window's id
    // A new window reports a list change carrying the current front window, not the new one.
    // Closing the front window reports the list change first and the foreground move second; here
    // the front passes to the newest window. Clipboard changes carry window 0, and renaming a
    // window behind or reactivating the front one reports nothing.
    const Case cases[] = {
        {"another window in front", [&] { desktop.setForeground(mail); }, {{Kind::Foreground, mail}}},
        {"the program activates one", [&] { desktop.ForceFore(notes); }, {{Kind::Foreground, notes}}},
        {"the front window renames itself", [&] { desktop.setWindowTitle(notes, QStringLiteral("Notes *")); },
         {{Kind::ForegroundTitle, notes}}},
        {"a window behind renames itself", [&] { desktop.setWindowTitle(mail, QStringLiteral("Mail (2)")); }, {}},
        {"a new window", [&] { ASSERT_EQ(desktop.addWindow(QStringLiteral("New")), added); }, {{Kind::WindowList, notes}}},
        {"the front window closes", [&] { desktop.closeWindow(notes); },
         {{Kind::WindowList, added}, {Kind::Foreground, added}}},
        {"the clipboard", [&] { desktop.setClipboardText(QStringLiteral("x")); }, {{Kind::Clipboard, 0}}},
        {"a call that changes nothing", [&] { desktop.ForceFore(added); }, {}},
    };
    for (const Case& c : cases) {
        seen.clear();
        c.act();
        EXPECT_EQ(seen, c.expected) << c.what;
    }
    // Resetting the handle ends the watch, so later changes reach no callback.
    watch.reset();
    seen.clear();
    desktop.setForeground(mail);
    EXPECT_TRUE(seen.empty());
}

TEST(SimChanges, IdleTimeCountsFromTheUsersLastInputAndPointerWatchersSeeEveryMove)
{
    SimDesktop desktop;
    std::vector<QPoint> moves;
    auto watch = desktop.watchPointer([&moves](QPoint at) { moves.push_back(at); });
    // Idle time counts from the last user input, or from the start when there was none. A played
    // key resets it just as the user's own key does.
    desktop.advance(5000);
    EXPECT_EQ(desktop.idleMilliseconds(), 5000);
    desktop.playInput(InputEvent::key(65, true));
    desktop.advance(120);
    EXPECT_EQ(desktop.idleMilliseconds(), 120);
    desktop.movePointerAsUser({5, 6});
    EXPECT_EQ(desktop.idleMilliseconds(), 0);
    desktop.setPointerPosition({7, 8});  // the program's own move counts as a move, not as the user's input
    desktop.advance(10);
    EXPECT_EQ(desktop.idleMilliseconds(), 10);
    EXPECT_EQ(moves, (std::vector<QPoint>{{5, 6}, {7, 8}}));
}
