// Other events: scripts of polls with what each one runs.
#include "events/OtherEvents.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

namespace oe = events::otherevent;
using events::OtherEventInputs;

// One minute in milliseconds, the unit of every time field in OtherEventInputs, so 10 * kMin is
// 600000.
constexpr int64_t kMin = 60000;

// Builds one stored memory. numbers[0] is the on flag (1 or 0) and numbers[1] the kind, while
// texts[2] carries the parameter as typed, so "2.5" or "ten" reach the poller unparsed.
core::OtherEvent memory(int kind, const char* parameter, bool on = true)
{
    core::OtherEvent m;
    m.texts = {QStringLiteral("P"), QStringLiteral("B"), QString::fromUtf8(parameter)};
    m.numbers = {static_cast<int16_t>(on ? 1 : 0), static_cast<int16_t>(kind)};
    return m;
}

// One poll: how the inputs change before it (elapsed is 500 ms unless set) and what runs.
struct Poll {
    // Applied to the carried-over inputs just before the poll. A null change stands for the
    // window's OK, and the loop then calls reset instead of changing anything.
    std::function<void(OtherEventInputs&)> change;
    // Indices of the memories expected to run in this poll, in slot order; empty means nothing
    // runs.
    std::vector<int> runs;
};
// Leaves every input as the last poll left it, apart from elapsedMs, which the loop puts back to
// 500 first.
Poll poll(std::vector<int> runs = {}) { return {[](OtherEventInputs&) {}, std::move(runs)}; }
Poll net(std::optional<bool> connected, std::vector<int> runs = {})
{
    return {[connected](OtherEventInputs& in) { in.networkConnected = connected; }, std::move(runs)};
}
Poll clip(const char* text, std::vector<int> runs = {})
{
    return {[text](OtherEventInputs& in) { in.clipboardText = QString::fromUtf8(text); }, std::move(runs)};
}
Poll idle(int64_t ms, std::vector<int> runs = {})
{
    return {[ms](OtherEventInputs& in) { in.idleMs = ms; }, std::move(runs)};
}
Poll program(int64_t ms, std::vector<int> runs = {})
{
    return {[ms](OtherEventInputs& in) { in.programRunningMs = ms; }, std::move(runs)};
}
Poll system(int64_t ms, std::vector<int> runs = {})
{
    return {[ms](OtherEventInputs& in) { in.systemRunningMs = ms; }, std::move(runs)};
}
Poll later(int64_t elapsedMs, std::vector<int> runs = {})
{
    return {[elapsedMs](OtherEventInputs& in) { in.elapsedMs = elapsedMs; }, std::move(runs)};
}
// Sets both fields because blocked, unlike elapsedMs, stays as set for the following polls until
// another blocked() changes it.
Poll blocked(bool on, int64_t elapsedMs = 500, std::vector<int> runs = {})
{
    return {[on, elapsedMs](OtherEventInputs& in) {
                in.blocked = on;
                in.elapsedMs = elapsedMs;
            },
            std::move(runs)};
}
// The window's OK before this poll.
Poll afterOk(std::vector<int> runs = {}) { return {nullptr, std::move(runs)}; }

// The memories go into settings.OtherEvents from slot 0 on, so an index in runs is a memory's
// position in this list; start is the input of the first poll.
struct Script {
    const char* name;
    std::vector<core::OtherEvent> memories;
    OtherEventInputs start;
    std::vector<Poll> polls;
};

// Positional order, as the cases use it: connected, clipboard text, program ms, system ms, idle
// ms, elapsed ms, blocked.
OtherEventInputs offline() { return OtherEventInputs{false, {}, 0, 0, 0, 500, false}; }
OtherEventInputs online() { return OtherEventInputs{true, {}, 0, 0, 0, 500, false}; }

TEST(OtherEvents, Scripts)
{
    // Worked example, the two-minute connected script: starting online runs nothing even after 30
    // minutes. net(false) then net(true) starts the countdown, polls of kMin and kMin - 1 bring it
    // to 119999 ms, and later(1) reaches 120000 and runs memory 0; the next minute runs nothing
    // more. In the idle script, 11 minutes does not run again until idle(0) re-arms it.
    const Script scripts[] = {
        {"idle 10 minutes runs once; a key press re-arms it",
         {memory(oe::Idle, "10")},
         offline(),
         {idle(0), idle(10 * kMin - 1), idle(10 * kMin, {0}), idle(11 * kMin), idle(0), idle(10 * kMin, {0})}},
        {"a clipboard text present at the start runs nothing until copied again",
         {memory(oe::ClipboardText, "hello")},
         offline(),
         {clip("hello"), poll(), clip("other"), clip("hello", {0}), poll(), clip(""), clip("hello", {0})}},
        {"an empty clipboard text is the empty parameter",
         {memory(oe::ClipboardText, "")},
         offline(),
         {clip("x"), clip("", {0})}},
        {"connected: runs the parameter's minutes after the connection is made, not at the start",
         {memory(oe::Connected, "2")},
         online(),
         {poll(), later(30 * kMin), net(false), net(true), later(kMin), later(kMin - 1), later(1, {0}), later(kMin)}},
        {"connected with 0 minutes runs in the poll that sees it",
         {memory(oe::Connected, "0")},
         offline(),
         {poll(), net(true, {0}), poll()}},
        {"not connected runs at once when the connection ends",
         {memory(oe::NotConnected, "")},
         offline(),
         {poll(), net(true), net(false, {0}), poll()}},
        {"network unknown keeps the state of both kinds",
         {memory(oe::Connected, "0"), memory(oe::NotConnected, "")},
         online(),
         {poll(), net(std::nullopt), net(true), net(std::nullopt), net(false, {1}), net(std::nullopt), net(false),
          net(true, {0})}},
        {"network answered only after the first pass: an offline start is no change",
         {memory(oe::Connected, "0"), memory(oe::NotConnected, "")},
         OtherEventInputs{std::nullopt, {}, 0, 0, 0, 500, false},
         {poll(), later(3000), net(false), poll(), net(true, {0}), net(false, {1})}},
        {"network answered only after the first pass: an online start is no change",
         {memory(oe::Connected, "1"), memory(oe::NotConnected, "")},
         OtherEventInputs{std::nullopt, {}, 0, 0, 0, 500, false},
         {poll(), net(true), later(kMin), later(kMin), net(false, {1}), net(true), later(kMin, {0})}},
        {"program running 0 minutes runs at the first poll, once",
         {memory(oe::ProgramRunning, "0")},
         offline(),
         {poll({0}), poll(), program(90 * kMin)}},
        {"program running 30 minutes", {memory(oe::ProgramRunning, "30")}, offline(),
         {program(30 * kMin - 1), program(30 * kMin, {0}), program(60 * kMin)}},
        {"system running counts whole minutes", {memory(oe::SystemRunning, "2.5")}, offline(),
         {system(150 * 1000), system(3 * kMin - 1), system(3 * kMin, {0})}},
        {"after the window's OK kinds 4 and 5 may run again",
         {memory(oe::ProgramRunning, "0"), memory(oe::SystemRunning, "1")},
         OtherEventInputs{false, {}, 0, kMin, 0, 500, false},
         {poll({0, 1}), poll(), afterOk(), poll({0, 1}), poll()}},
        {"after the window's OK the next pass is a first pass again",
         {memory(oe::ClipboardText, "hello")},
         offline(),
         {clip("other"), clip("hello", {0}), clip("other"), afterOk(), clip("hello"), poll()}},
        {"a blocked poll does nothing and the countdowns pause",
         {memory(oe::Connected, "1"), memory(oe::ProgramRunning, "0")},
         offline(),
         {blocked(true), blocked(false, 500, {1}), net(true), blocked(true, 10 * kMin), blocked(false, kMin - 1),
          later(1, {0})}},
        {"memories off, without a kind or of an unknown kind run nothing",
         {memory(oe::ProgramRunning, "0", false), memory(oe::None, "0"), memory(9, "0")},
         offline(),
         {poll(), program(kMin)}},
        {"a word as the parameter reads as 0", {memory(oe::Idle, "ten")}, offline(), {poll({0})}},
    };
    // A fresh Settings and poller for each script, so no countdown or first-pass state leaks from
    // one script into the next.
    for (const Script& script : scripts) {
        SCOPED_TRACE(script.name);
        core::Settings settings;
        settings.OtherEventsOn = true;
        for (size_t m = 0; m < script.memories.size(); ++m)
            settings.OtherEvents[m] = script.memories[m];
        // Keeps its state across the polls of one script, and in is carried over too, so each Poll
        // only has to describe a change.
        events::OtherEventPoll poller;
        OtherEventInputs in = script.start;
        for (size_t i = 0; i < script.polls.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "poll " << i + 1);
            // Put back before each change so that later() and blocked() set the elapsed time of
            // their own poll only.
            in.elapsedMs = 500;
            // afterOk gives a null change: reset() plays the window's OK, and the poll then sees
            // the inputs unchanged.
            if (script.polls[i].change)
                script.polls[i].change(in);
            else
                poller.reset();
            // poll returns the indices of the memories run by this poll.
            EXPECT_EQ(poller.poll(in, settings), script.polls[i].runs);
        }
    }
}

// OtherEventsOn is left as Settings makes it, and the poll runs nothing. That poll still ends the
// first pass, so once events are switched on, the clipboard text already present counts as new and
// runs memory 0, unlike in a script that starts with events on.
TEST(OtherEvents, EventsOffRunNothingAndEndTheFirstPass)
{
    core::Settings settings;
    settings.OtherEvents[0] = memory(oe::ClipboardText, "hello");
    events::OtherEventPoll poller;
    OtherEventInputs in = offline();
    in.clipboardText = QStringLiteral("hello");
    EXPECT_TRUE(poller.poll(in, settings).empty());
    EXPECT_TRUE(poller.firstPassDone());
    // While events are off there is nothing to wait for.
    EXPECT_EQ(poller.nextChangeIn(in, settings), std::nullopt);
    settings.OtherEventsOn = true;
    EXPECT_EQ(poller.poll(in, settings), std::vector<int>{0});
}

TEST(OtherEvents, NextChange)
{
    // Worked values: program 30 minutes with 10 already running leaves 20; system "2" with 90 s
    // running leaves 30 s; an idle memory that already fired at 12 minutes asks for half its 10
    // minutes, 5 minutes; a blocked poll asks for kOtherPollInterval.
    const struct {
        const char* name;
        std::vector<core::OtherEvent> memories;
        OtherEventInputs after;  // the inputs of the poll just made (after one earlier poll)
        // Milliseconds until the poller wants to be asked again, or nullopt when only a network or
        // clipboard change can run something.
        std::optional<int64_t> next;
    } cases[] = {
        {"program minutes to go", {memory(oe::ProgramRunning, "30")}, {false, {}, 10 * kMin, 0, 0, 500, false}, 20 * kMin},
        {"whole system minutes", {memory(oe::SystemRunning, "2")}, {false, {}, 0, 90 * 1000, 0, 500, false}, 30 * 1000},
        {"idle minutes to go", {memory(oe::Idle, "10")}, {false, {}, 0, 0, 4 * kMin, 500, false}, 6 * kMin},
        {"fired idle memory: poll within half its time to see a key press",
         {memory(oe::Idle, "10")},
         {false, {}, 0, 0, 12 * kMin, 500, false},
         5 * kMin},
        {"the soonest memory counts",
         {memory(oe::ProgramRunning, "30"), memory(oe::Idle, "1")},
         {false, {}, 0, 0, 0, 500, false},
         kMin},
        {"only the network and the clipboard", {memory(oe::Connected, "1"), memory(oe::ClipboardText, "x")},
         {false, {}, 0, 0, 0, 500, false}, std::nullopt},
        {"fired program memory waits for nothing", {memory(oe::ProgramRunning, "0")}, {false, {}, 0, 0, 0, 500, false},
         std::nullopt},
        {"blocked: poll on the beat", {memory(oe::ProgramRunning, "30")}, {false, {}, 0, 0, 0, 500, true},
         events::kOtherPollInterval},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        core::Settings settings;
        settings.OtherEventsOn = true;
        for (size_t m = 0; m < c.memories.size(); ++m)
            settings.OtherEvents[m] = c.memories[m];
        events::OtherEventPoll poller;
        // A first offline poll, so that the case's own poll is not the first pass.
        poller.poll(offline(), settings);
        poller.poll(c.after, settings);
        EXPECT_EQ(poller.nextChangeIn(c.after, settings), c.next);
    }
}

// A two-minute Connected countdown starts in the poll that sees the connection. A 45000 ms poll
// then leaves 120000 - 45000 = 75000 ms, reported both by nextChangeIn and by countdown(0).
TEST(OtherEvents, NextChangeFollowsARunningCountdown)
{
    core::Settings settings;
    settings.OtherEventsOn = true;
    settings.OtherEvents[0] = memory(oe::Connected, "2");
    events::OtherEventPoll poller;
    OtherEventInputs in = offline();
    poller.poll(in, settings);
    in.networkConnected = true;
    poller.poll(in, settings);
    in.elapsedMs = 45000;
    poller.poll(in, settings);
    EXPECT_EQ(poller.nextChangeIn(in, settings), 2 * kMin - 45000);
    EXPECT_EQ(poller.countdown(0), 2 * kMin - 45000);
    // After reset the poller no longer follows the countdown and asks for kOtherPollInterval
    // instead.
    poller.reset();
    EXPECT_EQ(poller.nextChangeIn(in, settings), events::kOtherPollInterval);
}

// Both parameters are far beyond int64 milliseconds once converted from minutes. The checks
// require that nothing runs at 1000 minutes and that the countdown and the next change stay
// positive rather than wrapping.
TEST(OtherEvents, HugeParametersDoNotOverflow)
{
    core::Settings settings;
    settings.OtherEventsOn = true;
    settings.OtherEvents[0] = memory(oe::Connected, "1e300");
    settings.OtherEvents[1] = memory(oe::ProgramRunning, "99999999999999999999");
    events::OtherEventPoll poller;
    OtherEventInputs in = offline();
    poller.poll(in, settings);
    in.networkConnected = true;
    in.programRunningMs = 1000 * kMin;
    EXPECT_TRUE(poller.poll(in, settings).empty());
    // ASSERT, so the dereference below is never reached when no countdown runs.
    ASSERT_TRUE(poller.countdown(0));
    EXPECT_GT(*poller.countdown(0), 0);
    EXPECT_GT(*poller.nextChangeIn(in, settings), 0);
}

}  // namespace
