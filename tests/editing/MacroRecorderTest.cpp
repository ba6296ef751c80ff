// The macro recorder against the simulated desktop: the user's input is played through
// the desktop's input monitor, as the real display would report it.
#include "editing/MacroRecorder.h"

#include "platform/keys/VirtualKeys.h"
#include "platform/sim/SimDesktop.h"

#include <gtest/gtest.h>
#include <ostream>

namespace editing {
// Placed in editing, beside ActionField, so gtest finds it by argument-dependent lookup; look
// prints as its underlying number.
void PrintTo(const MacroRecorder::ActionField& f, std::ostream* os)
{
    *os << "look " << static_cast<int>(f.look) << " \"" << f.text.toStdString() << '"';
}
}  // namespace editing

namespace {

using editing::MacroRecorder;
using platform::InputEvent;
using platform::WindowId;
namespace vk = platform::vk;
using Look = MacroRecorder::ActionField::Look;

// The middle button is recorded as a key; the last recording case expects its code to be 4.
constexpr int L = platform::kVkLeftButton, R = platform::kVkRightButton, M = platform::kVkMiddleButton;
// The recorder is told this rectangle is the editor's: (950,150) lies inside it, (300,400) and
// (5,5) outside.
const QRect kEditorRect(900, 100, 300, 200);

// One thing the user does: a key or button, or bringing a window to the front.
struct Step {
    // Input plays an event through the desktop; the other two only change the foreground window
    // and leave input unused.
    enum class What { Input, EditorInFront, NotesInFront };
    What what = What::Input;
    InputEvent input;
};
Step down(int key) { return {Step::What::Input, InputEvent::key(key, true)}; }
Step up(int key) { return {Step::What::Input, InputEvent::key(key, false)}; }
Step press(int button, QPoint at) { return {Step::What::Input, InputEvent::button(button, true, at)}; }
Step release(int button, QPoint at) { return {Step::What::Input, InputEvent::button(button, false, at)}; }
const Step kEditorInFront{Step::What::EditorInFront, {}};
const Step kNotesInFront{Step::What::NotesInFront, {}};

// A desktop with the editor and a notes window, and a recorder whose text goes to `text`.
struct Bench {
    platform::sim::SimDesktop desktop;
    WindowId editor = desktop.addWindow("Button editor", kEditorRect);
    WindowId notes = desktop.addWindow("Notes", QRect(0, 0, 800, 600));
    QString text;
    // The three callbacks collect the text, say whether a window is the editor and whether a point
    // lies in kEditorRect; they capture this, so a Bench must not be copied or moved.
    MacroRecorder recorder{desktop,
                           {[this](const QString& t) { text += t; }, [this](WindowId w) { return w == editor; },
                            [](QPoint p) { return kEditorRect.contains(p); }}};

    Bench() { desktop.setForeground(editor); }
    // Starts, waits out the countdown and goes to the notes, as the user does.
    void startRecording()
    {
        EXPECT_TRUE(recorder.start());
        desktop.advance(MacroRecorder::kCountdownMs);
        desktop.setForeground(notes);
    }
    void play(const std::vector<Step>& steps)
    {
        for (const Step& step : steps) {
            // Each step comes 10 ms after the one before, so events get distinct, increasing
            // times.
            desktop.advance(10);
            switch (step.what) {
            case Step::What::Input: desktop.playInput(step.input); break;
            case Step::What::EditorInFront: desktop.setForeground(editor); break;
            case Step::What::NotesInFront: desktop.setForeground(notes); break;
            }
        }
    }
};

TEST(MacroRecorder, RecordsKeysAndClicksAsCommandsWithOneBeepEach)
{
    // From the expectations: modifiers become KEYDWN and KEYUP with the generic code (left Shift
    // 16, right Alt 18), the up written only when the last key of that kind is released; any other
    // key is one KEY at its first press, repeats ignored until it goes up; a left press and
    // release at different points make an AREA; a right click is written at its press; negative
    // coordinates keep their sign.
    const struct {
        const char* name;
        std::vector<Step> steps;
        QString expected;
    } cases[] = {
        {"a key, then a click", {down('A'), up('A'), press(L, {300, 400}), release(L, {300, 400})},
         "{/CODE.KEY 65}{/MOUSE.CLICK.LEFT 300,400}"},
        {"Shift alone", {down(vk::Shift), up(vk::Shift)}, "{/CODE.KEYDWN 16}{/CODE.KEYUP 16}"},
        {"a letter with Shift held", {down(vk::LShift), down('A'), up('A'), up(vk::LShift)},
         "{/CODE.KEYDWN 16}{/CODE.KEY 65}{/CODE.KEYUP 16}"},
        {"Ctrl+Alt+Delete", {down(vk::Control), down(vk::RMenu), down(vk::Delete), up(vk::Delete), up(vk::RMenu), up(vk::Control)},
         "{/CODE.KEYDWN 17}{/CODE.KEYDWN 18}{/CODE.KEY 46}{/CODE.KEYUP 18}{/CODE.KEYUP 17}"},
        {"both Shift keys: up when the last is", {down(vk::LShift), down(vk::RShift), up(vk::LShift), down('B'), up(vk::RShift)},
         "{/CODE.KEYDWN 16}{/CODE.KEY 66}{/CODE.KEYUP 16}"},
        {"a held key repeats, recorded once", {down('A'), down('A'), down('A'), down('A'), up('A'), down('A'), up('A')},
         "{/CODE.KEY 65}{/CODE.KEY 65}"},
        {"a drag", {press(L, {10, 10}), release(L, {200, 150})}, "{/MOUSE.AREA.LEFT 10,10,200,150}"},
        {"a right click", {press(R, {100, 200}), release(R, {100, 200})}, "{/MOUSE.CLICK.RGHT 100,200}"},
        {"left of the primary monitor", {press(L, {-1500, 300}), release(L, {-1500, 300}), press(R, {-20, -5})},
         "{/MOUSE.CLICK.LEFT -1500,300}{/MOUSE.CLICK.RGHT -20,-5}"},
        {"clicks into the editor are not, its keys are",
         {kEditorInFront, press(L, {950, 150}), release(L, {950, 150}), press(R, {950, 150}), down('B'), up('B')},
         "{/CODE.KEY 66}"},
        {"a click on the editor before it comes to the front", {press(L, {950, 150}), kEditorInFront, release(L, {950, 150})}, ""},
        {"a click that leaves the editor", {kEditorInFront, press(L, {950, 150}), kNotesInFront, press(R, {5, 5})},
         "{/MOUSE.CLICK.RGHT 5,5}"},
        // The window manager brings a clicked window forward only after the press: the
        // editor is still in front when the first click elsewhere goes down.
        {"the first clicks elsewhere, the editor still in front",
         {kEditorInFront, press(L, {300, 400}), kNotesInFront, release(L, {300, 400}), kEditorInFront,
          press(R, {20, 30}), kNotesInFront, release(R, {20, 30}), press(L, {40, 50}), release(L, {40, 50})},
         "{/MOUSE.CLICK.LEFT 300,400}{/MOUSE.CLICK.RGHT 20,30}{/MOUSE.CLICK.LEFT 40,50}"},
        {"the middle button is a key", {kEditorInFront, press(M, {950, 150}), release(M, {950, 150})}, "{/CODE.KEY 4}"},
    };
    // A click inside kEditorRect is dropped when the editor is in front as it is judged, at the
    // release for the left button and the press for the right; keys typed with the editor in front
    // still count, and the middle button counts as a key even inside it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Bench bench;
        bench.startRecording();
        bench.play(c.steps);
        EXPECT_EQ(bench.text.toStdString(), c.expected.toStdString());
        // One beep per command written, counted by its {/ openings.
        EXPECT_EQ(bench.desktop.beeps(), c.expected.count(QStringLiteral("{/")));
    }
}

TEST(MacroRecorder, IgnoresTheCountdownEvenForInputHeldIntoTheRecording)
{
    Bench bench;
    ASSERT_TRUE(bench.recorder.start());
    const auto at = [&](int64_t ms, const InputEvent& event) { bench.desktop.scheduleInput(ms, event); };
    at(1000, InputEvent::key('X', true));
    at(1100, InputEvent::key('X', false));
    at(4000, InputEvent::key('Z', true));  // held on, repeating, up after the countdown
    at(4500, InputEvent::key('Z', true));
    at(5500, InputEvent::key('Z', true));
    at(5600, InputEvent::key('Z', false));
    at(4900, InputEvent::key(vk::Shift, true));
    at(5100, InputEvent::key(vk::Shift, false));
    at(4990, InputEvent::button(L, true, {1, 1}));
    at(5010, InputEvent::button(L, false, {1, 1}));
    at(5200, InputEvent::key('Y', true));
    at(5300, InputEvent::key('Y', false));
    // Everything held through the countdown's end is ignored up to its release: Z despite its
    // later repeats, Shift and the button; X falls wholly inside the countdown. Only Y, pressed
    // and released afterwards, is written, with one beep.
    bench.desktop.advance(6000);
    EXPECT_EQ(bench.text, "{/CODE.KEY 89}");
    EXPECT_EQ(bench.desktop.beeps(), 1);
}

TEST(MacroRecorder, ActionFieldCountsDownThenBlinks)
{
    Bench bench;
    EXPECT_EQ(bench.recorder.tick(), MacroRecorder::ActionField{});
    ASSERT_TRUE(bench.recorder.start());
    const int64_t start = bench.desktop.millisecondsSinceBoot();
    // A digit changes only once a full second has passed: 5 up to 1000 ms inclusive, 4 from 1001,
    // 1 at 4999. From 5000 REC shows lit, then turns dark (5501, 6000) and lit again (6001, 6499)
    // about every 500 ms.
    const struct {
        int64_t elapsed;
        Look look;
        const char* text;
        bool countingDown;
    } cases[] = {
        {1, Look::Countdown, "5", true},    {1000, Look::Countdown, "5", true}, {1001, Look::Countdown, "4", true},
        {3500, Look::Countdown, "2", true}, {4999, Look::Countdown, "1", true}, {5000, Look::Lit, "REC", false},
        {5400, Look::Lit, "REC", false},    {5501, Look::Dark, "REC", false},   {6000, Look::Dark, "REC", false},
        {6001, Look::Lit, "REC", false},    {6499, Look::Lit, "REC", false},    {6501, Look::Dark, "REC", false},
    };
    for (const auto& c : cases) {
        // Advances by the difference to the wanted time, so each elapsed value is measured from
        // start rather than added up.
        bench.desktop.advance(start + c.elapsed - bench.desktop.millisecondsSinceBoot());
        EXPECT_EQ(bench.recorder.tick(), (MacroRecorder::ActionField{c.look, c.text})) << c.elapsed;
        EXPECT_EQ(bench.recorder.isCountingDown(), c.countingDown) << c.elapsed;
    }
    bench.recorder.stop();
    EXPECT_EQ(bench.recorder.tick(), MacroRecorder::ActionField{});
}

TEST(MacroRecorder, DelayInsertsASecondAndGoesBackToTheLastWindowThatWasNotTheEditor)
{
    Bench bench;
    const WindowId mail = bench.desktop.addWindow("Mail");
    ASSERT_TRUE(bench.recorder.start());
    // Nothing is written here: the final text holds one delay and there are two beeps in all.
    bench.recorder.insertDelay();  // disabled during the countdown
    bench.desktop.advance(MacroRecorder::kCountdownMs);
    bench.recorder.tick();
    // Target 0: no window other than the editor has been in front since start.
    EXPECT_EQ(bench.recorder.target(), 0u);  // only the editor was in front so far

    bench.desktop.setForeground(mail);
    bench.recorder.tick();
    bench.play({kNotesInFront, down('A'), up('A'), kEditorInFront, press(L, {950, 150}), release(L, {950, 150})});
    // Though a tick saw Mail in front, the target is Notes, the last non-editor window in front
    // before the editor; the click inside the editor writes nothing.
    bench.recorder.tick();
    EXPECT_EQ(bench.recorder.target(), bench.notes);
    // Writes {/BTCH.DELAY 1} with its own beep and brings the target, Notes, back to the front.
    bench.recorder.insertDelay();

    EXPECT_EQ(bench.text, "{/CODE.KEY 65}{/BTCH.DELAY 1}");
    EXPECT_EQ(bench.desktop.beeps(), 2);
    EXPECT_EQ(bench.desktop.foregroundWindow(), bench.notes);
    EXPECT_EQ(bench.desktop.activations().back(), bench.notes);
}

TEST(MacroRecorder, StopKeepsTheTextAndEndsWatchingAndAStartBeginsAfresh)
{
    Bench bench;
    bench.startRecording();
    EXPECT_FALSE(bench.recorder.start());  // already recording
    bench.play({down(vk::Shift), press(L, {7, 8})});
    // The left button pressed before stop is never written and nothing after stop reaches text;
    // the Shift press already written stays.
    bench.recorder.stop();
    EXPECT_FALSE(bench.recorder.isRecording());
    bench.play({release(L, {7, 8}), up(vk::Shift), down('A'), up('A')});
    EXPECT_EQ(bench.text, "{/CODE.KEYDWN 16}");

    bench.text.clear();
    bench.desktop.setForeground(bench.editor);
    bench.startRecording();  // a fresh countdown; nothing pending from before
    // The release left over from the old recording gives no click in the new one.
    bench.play({release(L, {7, 8}), down(vk::Shift), up(vk::Shift)});
    EXPECT_EQ(bench.text, "{/CODE.KEYDWN 16}{/CODE.KEYUP 16}");
    bench.recorder.insertDelay();
    EXPECT_EQ(bench.recorder.target(), bench.notes);
}

}  // namespace
