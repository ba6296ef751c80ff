// Keyboard events: which memories a stream of key presses fires, and the watcher on the
// simulated desktop running their buttons into the window that has the focus.
#include "events/KeyEvents.h"

#include "commands/SelfControl.h"
#include "platform/keys/VirtualKeys.h"
#include "support/SimRun.h"

#include <gtest/gtest.h>

namespace {

using events::KeyEventMatcher;
using platform::InputEvent;
namespace vk = platform::vk;

// Modifier bits are combined with | into a memory's modifier set, as in C | A for Ctrl+Alt.
constexpr int S = events::kShiftBit, C = events::kCtrlBit, A = events::kAltBit;
// Function keys are counted from F1: F2 is F1 + 1, F5 is F1 + 4 and F7 is F1 + 6.
constexpr int kF2 = vk::F1 + 1, kF5 = vk::F1 + 4, kF7 = vk::F1 + 6;
constexpr int LShiftKey = 50, RShiftKey = 62;  // two physical keys of one code

// Builds a memory with an empty key label. on defaults to true; passing false keeps the key and
// modifiers but switches the memory off.
core::KeyEvent memory(const char* profile, const char* caption, int modifiers, int key, bool on = true)
{
    return {{QString::fromUtf8(profile), QString::fromUtf8(caption), QString()},
            {static_cast<int16_t>(on ? 1 : 0), static_cast<int16_t>(modifiers), static_cast<int16_t>(key)}};
}

InputEvent down(int key) { return InputEvent::key(key, true); }
InputEvent up(int key) { return InputEvent::key(key, false); }
// A key event carrying a physical keycode, so that two Shift keys reporting the same virtual key
// can be told apart.
InputEvent physical(int key, int keycode, bool isDown)
{
    InputEvent e = InputEvent::key(key, isDown);
    e.keycode = keycode;
    return e;
}

// Each press and release with what it fires.
struct Step {
    // The expected result of a step is the list of memory indices it fires, in index order.
    InputEvent input;
    std::vector<int> fires;
};

struct MatcherCase {
    const char* name;
    std::vector<core::KeyEvent> memories;  // memories 0.. of the store
    bool eventsOn;
    std::vector<Step> steps;
};

// Each case replays its steps through one matcher, so held keys and the repeat state carry over
// from step to step.
TEST(KeyEventMatcher, FiresOncePerPressWithTheModifierSet)
{
    // In the exact-set case, Ctrl+Shift+K does not fire the Ctrl+K memory, but after Shift is
    // released a new K press does. The combination case walks all eight sets, with vk::Menu acting
    // as Alt. With two Shift keys down, releasing one still leaves Shift held; once both are up,
    // F2 alone fires nothing.
    const MatcherCase cases[] = {
        {"plain key", {memory("P", "B", 0, kF5)}, true, {{down(kF5), {0}}, {up(kF5), {}}, {down(kF5), {0}}}},
        {"auto-repeat fires once",
         {memory("P", "B", 0, kF5)},
         true,
         {{down(kF5), {0}}, {down(kF5), {}}, {down(kF5), {}}, {up(kF5), {}}}},
        {"held modifier is part of the set",
         {memory("P", "B", C, 'K')},
         true,
         {{down('K'), {}}, {up('K'), {}}, {down(vk::Control), {}}, {down('K'), {0}}, {up('K'), {}}, {down('K'), {0}}}},
        {"the set must match exactly",
         {memory("P", "B", C, 'K')},
         true,
         {{down(vk::Control), {}}, {down(vk::Shift), {}}, {down('K'), {}}, {up('K'), {}}, {up(vk::Shift), {}}, {down('K'), {0}}}},
        {"every combination of three modifiers",
         {memory("P", "0", 0, 'Q'), memory("P", "S", S, 'Q'), memory("P", "C", C, 'Q'), memory("P", "SC", S | C, 'Q'),
          memory("P", "A", A, 'Q'), memory("P", "SA", S | A, 'Q'), memory("P", "CA", C | A, 'Q'),
          memory("P", "SCA", S | C | A, 'Q')},
         true,
         {{down('Q'), {0}}, {up('Q'), {}},
          {down(vk::Shift), {}}, {down('Q'), {1}}, {up('Q'), {}},
          {down(vk::Control), {}}, {down('Q'), {3}}, {up('Q'), {}},
          {down(vk::Menu), {}}, {down('Q'), {7}}, {up('Q'), {}},
          {up(vk::Shift), {}}, {down('Q'), {6}}, {up('Q'), {}},
          {up(vk::Control), {}}, {down('Q'), {4}}, {up('Q'), {}},
          {down(vk::Shift), {}}, {down('Q'), {5}}, {up('Q'), {}},
          {up(vk::Menu), {}}, {up(vk::Shift), {}}, {down(vk::Control), {}}, {down('Q'), {2}}}},
        {"both sides of Shift are Shift until both are up",
         {memory("P", "B", S, kF2)},
         true,
         {{physical(vk::Shift, LShiftKey, true), {}}, {physical(vk::Shift, RShiftKey, true), {}},
          {physical(vk::Shift, LShiftKey, false), {}}, {down(kF2), {0}}, {up(kF2), {}},
          {physical(vk::Shift, RShiftKey, false), {}}, {down(kF2), {}}}},
        {"two memories one key: both fire",
         {memory("P", "B", A, 'X'), memory("Q", "D", 0, 'Y'), memory("R", "E", A, 'X')},
         true,
         {{down(vk::Menu), {}}, {down('X'), {0, 2}}}},
        {"memory off or without a key never fires",
         {memory("P", "B", 0, 'X', false), memory("P", "B", 0, 0), memory("P", "B", 0, 'X')},
         true,
         {{down('X'), {2}}, {up('X'), {}}, {down(0), {}}}},
        {"events switched off", {memory("P", "B", 0, kF5)}, false, {{down(kF5), {}}, {up(kF5), {}}}},
        {"a release alone fires nothing", {memory("P", "B", 0, kF5)}, true, {{up(kF5), {}}}},
        {"mouse buttons are no keys",
         {memory("P", "B", 0, platform::kVkLeftButton)},
         true,
         {{InputEvent::button(platform::kVkLeftButton, true, {}), {}}}},
    };
    for (const MatcherCase& c : cases) {
        core::Settings settings;
        settings.KeyEventsOn = c.eventsOn;
        // Only the listed memories are set; the rest of the store keeps its default, empty
        // memories.
        for (size_t e = 0; e < c.memories.size(); ++e)
            settings.KeyEvents[e] = c.memories[e];
        // A new matcher per case starts with no key held.
        KeyEventMatcher matcher;
        int n = 0;
        for (const Step& step : c.steps)
            EXPECT_EQ(matcher.follow(settings, step.input), step.fires) << c.name << ", step " << n++;
    }
}

TEST(KeyEventMatcher, ArmedOnlyWithAMemoryThatNamesAKey)
{
    // Each case puts its one memory in slot 19, so arming cannot depend on the first slot alone.
    const struct {
        bool on;
        core::KeyEvent first;
        bool armed;
    } cases[] = {
        {true, memory("P", "B", 0, kF5), true},
        {false, memory("P", "B", 0, kF5), false},
        {true, memory("P", "B", 0, kF5, false), false},
        {true, memory("P", "B", C, 0), false},
        {true, {}, false},
    };
    for (const auto& c : cases) {
        core::Settings settings;
        settings.KeyEventsOn = c.on;
        settings.KeyEvents[19] = c.first;
        EXPECT_EQ(events::keyEventsArmed(settings), c.armed) << c.on << ' ' << c.first.numbers[0] << ' ' << c.first.numbers[2];
    }
}

// The program's wiring on the simulated desktop: a fired memory runs its button by name
// into the window that has the focus.
struct KeyRun : SimRun {
    // Profile index 2 becomes Work with two buttons: Greet types hello and Sign types -S. The
    // editor's text then shows which buttons ran.
    KeyRun()
    {
        auto& work = session.store.profiles[2];
        work.Name = QStringLiteral("Work");
        work.Buttons[7].Caption = QStringLiteral("Greet");
        work.Buttons[7].LeftMacro = QStringLiteral("hello");
        work.Buttons[8].Caption = QStringLiteral("Sign");
        work.Buttons[8].LeftMacro = QStringLiteral("-S");
        session.store.settings.KeyEventsOn = true;
    }
    // Indices handed to the fire callback, in the order they fired.
    std::vector<int> firedMemories;
    // Returned by the watcher's second callback; the case table sets it to stand for an open
    // dialog.
    bool dialogOpen = false;
    // The first callback records the memory and runs its button, found by profile name and
    // caption, into the desktop's foreground window.
    events::KeyEventWatcher watcher{session, desktop,
                                    {[this](int m) {
                                         firedMemories.push_back(m);
                                         const core::KeyEvent& e = session.store.settings.KeyEvents[m];
                                         commands::callButtonByName(engine, e.texts[events::ProfileName],
                                                                    e.texts[events::ButtonCaption], 0,
                                                                    desktop.foregroundWindow());
                                     },
                                     [this] { return dialogOpen; }}};
    // One press and release of the key.
    void tap(int key)
    {
        desktop.playInput(down(key));
        desktop.playInput(up(key));
    }
};

TEST(KeyEventWatcher, RunsTheButtonIntoTheFocusedWindow)
{
    KeyRun f;
    // Names given in another letter case still find Work and Greet.
    f.session.store.settings.KeyEvents[4] = memory("work", "GREET", C | A, 'G');
    // rearm is called after the store changes; the watcher then watches, because events are on and
    // memory 5 has a key.
    f.watcher.rearm();
    ASSERT_TRUE(f.watcher.watching());
    f.desktop.playInput(down(vk::Control));
    f.desktop.playInput(down(vk::Menu));
    f.desktop.playInput(down('G'));
    f.desktop.playInput(down('G'));  // auto-repeat
    f.desktop.playInput(up('G'));
    f.desktop.playInput(up(vk::Menu));
    f.desktop.playInput(up(vk::Control));
    // Ctrl+Alt+G fires memory 5 (index 4) only once, despite the repeated press.
    EXPECT_EQ(f.firedMemories, std::vector<int>{4});
    EXPECT_TRUE(f.editor.text().contains(QStringLiteral("hello"))) << f.editor.text().toStdString();
}

TEST(KeyEventWatcher, CasesOnTheDesktop)
{
    // Two memories on F7 run in index order, so Greet's hello comes before Sign's -S. A memory
    // whose profile or button is missing types nothing and does not stop the other memory. Arrange
    // mode and an open dialog both keep the button from running.
    const struct {
        const char* name;
        std::vector<core::KeyEvent> memories;
        bool arrangeMode, dialogOpen;
        QString typed;
    } cases[] = {
        {"two memories one key", {memory("Work", "Greet", 0, kF7), memory("Work", "Sign", 0, kF7)}, false, false,
         QStringLiteral("hello-S")},
        {"missing profile", {memory("Nowhere", "Greet", 0, kF7)}, false, false, QString()},
        {"missing button", {memory("Work", "Gone", 0, kF7)}, false, false, QString()},
        {"missing beside a present one", {memory("Work", "Gone", 0, kF7), memory("Work", "Sign", 0, kF7)}, false,
         false, QStringLiteral("-S")},
        {"button editor arranging the panel", {memory("Work", "Greet", 0, kF7)}, true, false, QString()},
        {"a dialog is open", {memory("Work", "Greet", 0, kF7)}, false, true, QString()},
    };
    // Each case builds a new run, so the editor holds only what this case's F7 tap typed.
    for (const auto& c : cases) {
        KeyRun f;
        for (size_t e = 0; e < c.memories.size(); ++e)
            f.session.store.settings.KeyEvents[e] = c.memories[e];
        f.session.run.ArrangeMode = c.arrangeMode;
        f.dialogOpen = c.dialogOpen;
        f.watcher.rearm();
        f.tap(kF7);
        EXPECT_EQ(f.editor.text(), c.typed) << c.name;
    }
}

TEST(KeyEventWatcher, WatchesOnlyWhileArmed)
{
    KeyRun f;
    f.session.store.settings.KeyEvents[0] = memory("Work", "Greet", 0, kF7);
    // With events off, rearm leaves the watcher idle, and a tap fires nothing.
    f.session.store.settings.KeyEventsOn = false;
    f.watcher.rearm();
    EXPECT_FALSE(f.watcher.watching());
    f.tap(kF7);
    EXPECT_TRUE(f.firedMemories.empty());

    f.session.store.settings.KeyEventsOn = true;  // a configuration read switched them on
    f.watcher.rearm();
    EXPECT_TRUE(f.watcher.watching());
    f.tap(kF7);
    EXPECT_EQ(f.firedMemories, std::vector<int>{0});

    // Switching the only memory off and rearming stops the watching again.
    f.session.store.settings.KeyEvents[0].numbers[events::MemoryOn] = 0;
    f.watcher.rearm();
    EXPECT_FALSE(f.watcher.watching());
}

TEST(KeyEventWatcher, ScriptedTapsFireOnceEach)
{
    KeyRun f;
    f.session.store.settings.KeyEvents[0] = memory("Work", "Greet", 0, 'Z');
    f.watcher.rearm();
    // A hundred taps 40 ms apart, each key held 20 ms. The last release is at 3990 ms, well inside
    // the 5000 ms advanced.
    for (int t = 0; t < 100; ++t) {
        f.desktop.scheduleInput(10 + 40 * t, down('Z'));
        f.desktop.scheduleInput(30 + 40 * t, up('Z'));
    }
    f.desktop.advance(5000);
    EXPECT_EQ(f.firedMemories.size(), 100u);
}

TEST(KeyEventWatcher, StaysQuietOverTheProgramsOwnTyping)
{
    KeyRun f;
    f.session.store.settings.KeyEvents[0] = memory("Work", "Greet", 0, kF7);
    f.watcher.rearm();
    // Quiet until 100 ms from now: a tap now and a tap exactly at the bound are both ignored,
    // while the tap one millisecond later fires.
    f.watcher.quietUntil(f.desktop.millisecondsSinceBoot() + 100);
    f.tap(kF7);
    f.desktop.advance(100);
    f.tap(kF7);
    EXPECT_TRUE(f.firedMemories.empty());
    f.desktop.advance(1);
    f.tap(kF7);
    EXPECT_EQ(f.firedMemories, std::vector<int>{0});
}

}  // namespace
