/*
 * Checks the simulated desktop's bookkeeping. Its virtual clock moves only through sleepMs,
 * advance and advanceIdle, and runs scheduled actions as it passes them. The clipboard holds one
 * content and a change counter. Sent key and button events are recorded next to the key state, and
 * modifiers the user holds can be released. The desktop also keeps lists of launched programs,
 * opened documents, beeps, pointer moves, flushes, processes and signals.
 */
#include "SimTestSupport.h"

#include "platform/keys/VirtualKeys.h"

#include <gtest/gtest.h>

using namespace platform;
using namespace platform::sim;

namespace {
// Builds the expected record from its kind, whether it is a press, and the key or button code.
SentEvent key(int k, bool down) { return SentEvent{SentEvent::Kind::Key, down, k}; }
SentEvent button(int vk, bool down) { return SentEvent{SentEvent::Kind::MouseButton, down, vk}; }
}  // namespace

TEST(SimDesktop, TimeMovesOnlyWhenToldAndRunsWhatIsDue)
{
    SimDesktop desktop;
    const int64_t start = desktop.millisecondsSinceBoot();
    EXPECT_EQ(start, SimDesktop::kStartMs);
    std::vector<int64_t> ranAt;
    // Delays count from the current virtual time. The action at 100 schedules another 50 ms later,
    // and that one must still run within the same advance.
    desktop.schedule(300, [&] { ranAt.push_back(desktop.millisecondsSinceBoot() - start); });
    desktop.schedule(100, [&] {
        ranAt.push_back(desktop.millisecondsSinceBoot() - start);
        desktop.schedule(50, [&] { ranAt.push_back(desktop.millisecondsSinceBoot() - start); });
    });

    desktop.sleepMs(99);
    EXPECT_TRUE(ranAt.empty());
    // A negative sleep leaves time where it is: 99 + 201 reaches exactly 300, so the -20 moved
    // nothing.
    desktop.sleepMs(-20);
    desktop.advance(201);
    EXPECT_EQ(ranAt, (std::vector<int64_t>{100, 150, 300}));
    EXPECT_EQ(desktop.millisecondsSinceBoot() - start, 300);
}

TEST(SimDesktop, AnIdleWaitJumpsToItsEndButStopsAtWhatIsScheduled)
{
    SimDesktop desktop;
    const int64_t start = desktop.millisecondsSinceBoot();
    int ran = 0;
    desktop.schedule(5000, [&] { ++ran; });
    desktop.schedule(5000, [&] { ++ran; });  // both actions of that moment run

    // advanceIdle takes an absolute target, stops at the first scheduled moment before it, and
    // runs every action due at that moment.
    desktop.advanceIdle(start + 100'000'000'000'000);
    EXPECT_EQ(ran, 2);
    EXPECT_EQ(desktop.millisecondsSinceBoot() - start, 5000);
    desktop.advanceIdle(start + 100'000'000'000'000);  // nothing left: straight to the end
    EXPECT_EQ(desktop.millisecondsSinceBoot() - start, 100'000'000'000'000);
    desktop.advanceIdle(start);  // the past: time stays
    EXPECT_EQ(desktop.millisecondsSinceBoot() - start, 100'000'000'000'000);
}

TEST(SimDesktop, ClipboardHoldsOneContentAndCountsEveryChange)
{
    SimDesktop desktop;
    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(Qt::red);
    uint64_t sequence = desktop.clipboardSequence();
    // Returns true only when the counter rose by exactly one since the last check, then remembers
    // the new value.
    auto changed = [&] {
        const bool grew = desktop.clipboardSequence() == sequence + 1;
        sequence = desktop.clipboardSequence();
        return grew;
    };

    desktop.setClipboardText("plain");
    EXPECT_TRUE(changed());
    desktop.setClipboardText("plain");  // same text, new owner
    EXPECT_TRUE(changed());
    // Rich text carries its own plain form, and an image clears both. Setting text again clears
    // the image.
    desktop.setClipboardRichText("{\\rtf1 bold}", "bold");
    EXPECT_TRUE(changed());
    EXPECT_EQ(desktop.clipboardText(), "bold");
    EXPECT_EQ(desktop.clipboardRichText(), "{\\rtf1 bold}");
    desktop.setClipboardImage(image);
    EXPECT_TRUE(changed());
    EXPECT_EQ(desktop.clipboardImage(), image);
    EXPECT_EQ(desktop.clipboardText(), "");
    EXPECT_EQ(desktop.clipboardRichText(), "");
    desktop.setClipboardText("again");
    EXPECT_TRUE(changed());
    EXPECT_TRUE(desktop.clipboardImage().isNull());
    desktop.clearClipboard();
    EXPECT_TRUE(changed());
    EXPECT_EQ(desktop.clipboardText(), "");
}

TEST(SimDesktop, RecordsSentKeysAndButtonsAndKeepsTheirState)
{
    SimDesktop desktop;
    // Known keys return true. Key 255 and an unbound character key return false but are still
    // recorded in events.
    EXPECT_TRUE(desktop.sendKeyEvent(vk::LShift, true));
    EXPECT_TRUE(desktop.sendKeyEvent('A', true, false));
    EXPECT_TRUE(desktop.sendKeyEvent(vk::Left, true, true));
    EXPECT_FALSE(desktop.sendKeyEvent(255, true));                  // no such key
    EXPECT_FALSE(desktop.sendKeyEvent(boundKeyOf(U'\u00e9'), true));  // not bound
    // Button 3 is recorded as the middle button and 2 as the right one.
    desktop.mouseButtonEvent(3, true);
    desktop.mouseButtonEvent(2, true);
    desktop.mouseButtonEvent(2, false);
    desktop.mouseButtonEvent(7, true);  // no such button: nothing happens
    desktop.sendKeyEvent('A', false);

    EXPECT_EQ(desktop.events(), (std::vector<SentEvent>{key(vk::LShift, true), key('A', true), key(vk::Left, true),
                                                        key(255, true), key(boundKeyOf(U'\u00e9'), true),
                                                        button(kVkMiddleButton, true), button(kVkRightButton, true),
                                                        button(kVkRightButton, false), key('A', false)}));
    // A held left Shift makes the generic Shift read as down but not the right Shift. Released and
    // refused keys read as up, and the middle button stays down.
    const struct {
        int vk;
        bool down;
    } state[] = {{vk::LShift, true}, {vk::Shift, true}, {vk::RShift, false}, {vk::Control, false}, {'A', false},
                 {vk::Left, true},   {255, false},      {kVkMiddleButton, true}, {kVkRightButton, false},
                 {kVkLeftButton, false}};
    for (const auto& s : state)
        EXPECT_EQ(desktop.isKeyDown(s.vk), s.down) << s.vk;
}

TEST(SimDesktop, ReleasesHeldModifiersWithKeyUpEvents)
{
    SimDesktop desktop;
    // The user presses these in this order, and the held right Control makes the generic Control
    // read as down.
    desktop.pressPhysicalKey(vk::RControl);
    desktop.pressPhysicalKey(vk::LShift);
    desktop.pressPhysicalKey(vk::Menu);
    desktop.pressPhysicalKey('A');
    EXPECT_TRUE(desktop.events().empty());  // the user's keys are not sent ones
    EXPECT_TRUE(desktop.isKeyDown(vk::Control));
    desktop.sendKeyEvent(vk::Shift, true);  // pressed on purpose by a key-down command

    // Only modifiers the user holds are released, in reverse order of pressing: Menu, LShift, then
    // RControl. The Shift sent by a command and the user's letter stay down.
    desktop.releaseHeldModifiers();
    EXPECT_EQ(desktop.events(), (std::vector<SentEvent>{key(vk::Shift, true), key(vk::Menu, false), key(vk::LShift, false),
                                                        key(vk::RControl, false)}));
    for (int modifier : {vk::Control, vk::Menu, vk::LShift, vk::RControl})
        EXPECT_FALSE(desktop.isKeyDown(modifier)) << modifier;
    EXPECT_TRUE(desktop.isKeyDown(vk::Shift));
    EXPECT_TRUE(desktop.isKeyDown('A'));
    desktop.releasePhysicalKey('A');
    EXPECT_FALSE(desktop.isKeyDown('A'));
}

TEST(SimDesktop, RecordsProgramsBeepsPointerAndFlushes)
{
    SimDesktop desktop;
    // A program marked missing fails to start and leaves no record. A start without arguments is
    // recorded with an empty argument string, and documents are kept in their own list.
    desktop.addMissingProgram("nothere");
    EXPECT_TRUE(desktop.startProgram("gedit", "notes.txt --new-window"));
    EXPECT_FALSE(desktop.startProgram("nothere", "x"));
    EXPECT_TRUE(desktop.startProgram("xterm"));
    EXPECT_TRUE(desktop.openDocument("https://example.org"));
    EXPECT_EQ(desktop.startedPrograms(),
              (std::vector<StartedProgram>{{"gedit", "notes.txt --new-window"}, {"xterm", ""}}));
    EXPECT_EQ(desktop.openedDocuments(), QStringList{"https://example.org"});

    desktop.beep();
    desktop.beep();
    EXPECT_EQ(desktop.beeps(), 2);

    // Every position set is recorded in order, and the last one becomes the current position.
    desktop.setPointerPosition(QPoint(10, 20));
    desktop.setPointerPosition(QPoint(30, 40));
    EXPECT_EQ(desktop.pointerPosition(), QPoint(30, 40));
    EXPECT_EQ(desktop.pointerMoves(), (std::vector<QPoint>{{10, 20}, {30, 40}}));

    desktop.flushEvents(true);
    desktop.flushEvents(false);
    EXPECT_EQ(desktop.flushCalls(), 2);
}

TEST(SimDesktop, LaunchesInOrderButtonsWithTheirPositionAndTheUsersProcesses)
{
    SimDesktop desktop;
    EXPECT_TRUE(desktop.startProgram("xterm", "-T x"));
    EXPECT_TRUE(desktop.openDocument("/tmp/a.txt"));
    EXPECT_TRUE(desktop.startProgram("gedit"));
    // launches merges programs and documents in call order, and gives a document empty arguments.
    EXPECT_EQ(desktop.launches(), (std::vector<StartedProgram>{{"xterm", "-T x"}, {"/tmp/a.txt", ""}, {"gedit", ""}}));

    // Each button event records the pointer position at the moment it was sent.
    desktop.setPointerPosition(QPoint(7, 8));
    desktop.mouseButtonEvent(1, true);
    desktop.setPointerPosition(QPoint(9, 10));
    desktop.mouseButtonEvent(1, false);
    ASSERT_EQ(desktop.events().size(), 2u);
    EXPECT_EQ(desktop.events()[0].position, QPoint(7, 8));
    EXPECT_EQ(desktop.events()[1].position, QPoint(9, 10));

    // b, added with true, ignores an unforced end: ending it without force reports success, yet b
    // stays listed.
    const int64_t a = desktop.addProcess("calc");
    const int64_t b = desktop.addProcess("calc", true);
    desktop.addProcess("calculator");
    // The query with a directory and capitals matches nothing, while calc.exe matches both calc
    // processes but not calculator.
    EXPECT_EQ(desktop.userProcesses("C:\\Win\\CALC.exe"), std::vector<int64_t>{});  // names compare exactly
    EXPECT_EQ(desktop.userProcesses("calc.exe"), (std::vector<int64_t>{a, b}));
    EXPECT_TRUE(desktop.endProcess(a, false));
    EXPECT_TRUE(desktop.endProcess(b, false));  // ignored
    EXPECT_EQ(desktop.userProcesses("calc"), std::vector<int64_t>{b});
    EXPECT_TRUE(desktop.endProcess(b, true));
    // Ending a process that is already gone fails and sends no signal, so signalsSent lists the
    // three earlier attempts, the ignored one included.
    EXPECT_FALSE(desktop.endProcess(b, true));
    EXPECT_TRUE(desktop.userProcesses("calc").empty());
    EXPECT_EQ(desktop.signalsSent(), (std::vector<SentSignal>{{a, false}, {b, false}, {b, true}}));
}
