// The simulated desktop's input monitor: scripted user input and the program's own keys
// reach every watcher, with the key state already changed when they look.
#include "SimTestSupport.h"

#include "platform/keys/VirtualKeys.h"
#include "platform/sim/SimEditor.h"

#include <gtest/gtest.h>

using namespace platform;
using namespace platform::sim;

namespace platform {

// Readable failures (found through the event's namespace).
void PrintTo(const InputEvent& e, std::ostream* os)
{
    *os << (e.kind == InputEvent::Kind::Key ? "key " : "button ") << e.vk << (e.down ? " down" : " up") << " at "
        << e.position.x() << "," << e.position.y() << " t" << e.timeMs;
}

}  // namespace platform

namespace {

// A keycode of 0 keeps whatever keycode the factory already set, so it is passed only where the
// expected keycode differs from the key's own, as with RShift reported as Shift.
InputEvent at(InputEvent event, QPoint position, int64_t timeMs, int keycode = 0)
{
    event.position = position;
    event.timeMs = timeMs;
    if (keycode)
        event.keycode = keycode;
    return event;
}

}  // namespace

TEST(SimInputMonitor, ScriptedInputArrivesInTimeWithTheDesktopAlreadyChanged)
{
    SimDesktop desktop;
    const WindowId window = desktop.addWindow("Notes");
    SimEditor editor(desktop, window);
    desktop.setForeground(window);
    // Delivery times are counted from the desktop's clock, so expectations are built from t0 and
    // not from fixed numbers.
    const int64_t t0 = desktop.millisecondsSinceBoot();
    std::vector<InputEvent> seen;
    std::vector<bool> shiftDownThen;
    const auto watch = desktop.watchInput([&](const InputEvent& e) {
        seen.push_back(e);
        // The handler reads the key state while it runs, so this records whether Shift was already
        // down at the moment each event is delivered.
        shiftDownThen.push_back(desktop.isKeyDown(vk::Shift));
    });
    ASSERT_NE(watch, nullptr);

    desktop.scheduleInput(10, InputEvent::key(vk::RShift, true));
    desktop.scheduleInput(20, InputEvent::key('A', true));
    desktop.scheduleInput(30, InputEvent::key('A', false));
    desktop.scheduleInput(40, InputEvent::key(vk::RShift, false));
    desktop.scheduleInput(50, InputEvent::button(kVkLeftButton, true, QPoint(-300, 400)));
    desktop.scheduleInput(60, InputEvent::button(kVkLeftButton, false, QPoint(-290, 410)));
    // After 35 ms only the events due at 10, 20 and 30 ms have fired; the rest wait for the next
    // advance.
    desktop.advance(35);
    EXPECT_EQ(seen.size(), 3u);  // only what is due
    desktop.advance(100);

    // Key events carry the pointer position at that time, which is still the default QPoint until
    // the first click moves it.
    const QPoint start;  // the pointer has not moved before the click
    const std::vector<InputEvent> expected{
        at(InputEvent::key(vk::Shift, true), start, t0 + 10, vk::RShift), at(InputEvent::key('A', true), start, t0 + 20),
        at(InputEvent::key('A', false), start, t0 + 30),      at(InputEvent::key(vk::Shift, false), start, t0 + 40, vk::RShift),
        at(InputEvent::button(1, true, {}), {-300, 400}, t0 + 50), at(InputEvent::button(1, false, {}), {-290, 410}, t0 + 60),
    };
    EXPECT_EQ(seen, expected);
    // The RShift press reads back as Shift down in its own event, and the release reads back as up
    // in its own event, so the key state changes before any watcher is called.
    EXPECT_EQ(shiftDownThen, (std::vector<bool>{true, true, true, false, false, false}));
    // Shift is held around 'A', so the editor in the foreground receives a capital A.
    EXPECT_EQ(editor.text(), "A");
    EXPECT_EQ(desktop.pointerPosition(), QPoint(-290, 410));
    EXPECT_TRUE(desktop.pointerMoves().empty());  // the user's moves are not the program's
    EXPECT_TRUE(desktop.events().empty());        // nor are the user's keys
}

TEST(SimInputMonitor, TheProgramsOwnKeysAndClicksAreSeenToo)
{
    SimDesktop desktop;
    std::vector<InputEvent> seen;
    const auto watch = desktop.watchInput([&](const InputEvent& e) { seen.push_back(e); });
    desktop.setPointerPosition(QPoint(5, 6));
    desktop.sendKeyEvent(vk::LControl, true);
    // The click takes the position set above and, with no time advanced, the desktop's start time.
    desktop.mouseButtonEvent(2, true);
    desktop.pressPhysicalKey('Q');
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].vk, vk::Control);
    // A left-hand key is reported as the generic key in vk, and the exact key is kept in keycode.
    EXPECT_EQ(seen[0].keycode, vk::LControl);
    EXPECT_EQ(seen[1], at(InputEvent::button(kVkRightButton, true, {}), {5, 6}, SimDesktop::kStartMs));
    EXPECT_EQ(seen[2].vk, 'Q');
}

TEST(SimInputMonitor, EachWatchSeesEventsUntilItIsDestroyedEvenFromInsideItsHandler)
{
    auto desktop = std::make_unique<SimDesktop>();
    int first = 0, second = 0;
    std::unique_ptr<InputWatch> a = desktop->watchInput([&](const InputEvent&) {
        ++first;
        // Destroying its own watch from inside the handler stops this watcher before the release,
        // so only b sees both X events.
        a.reset();  // leaves on its first event
    });
    std::unique_ptr<InputWatch> b = desktop->watchInput([&](const InputEvent&) { ++second; });
    desktop->pressPhysicalKey('X');
    desktop->releasePhysicalKey('X');
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2);
    b.reset();
    desktop->pressPhysicalKey('Y');
    EXPECT_EQ(second, 2);

    std::unique_ptr<InputWatch> late = desktop->watchInput([&](const InputEvent&) { ++second; });
    // This watch is destroyed after the desktop it was registered with, which must not crash.
    desktop.reset();
    late.reset();  // outlives the desktop harmlessly
}

TEST(InputWatchers, TellWhenTheFirstWatcherComesAndTheLastLeaves)
{
    InputWatchers watchers;
    std::vector<bool> changes;
    watchers.onActiveChanged = [&](bool active) { changes.push_back(active); };
    // Only the first add reports true, so the later add of b brings no call.
    auto a = watchers.add([](const InputEvent&) {});
    auto b = watchers.add([](const InputEvent&) {});
    // b is still registered, so no change is reported here.
    a.reset();
    EXPECT_FALSE(watchers.empty());
    b.reset();
    EXPECT_TRUE(watchers.empty());
    // The next watcher after the last one left reports true again.
    auto c = watchers.add([](const InputEvent&) {});
    EXPECT_EQ(changes, (std::vector<bool>{true, false, true}));
}
