#include "events/OtherEvents.h"

#include "core/Numbers.h"

#include <algorithm>
#include <cmath>

namespace events {

namespace oe = otherevent;

namespace {

constexpr double kMinute = 60000.0;  // ms
constexpr double kLimitMinutes = 1e9;  // a huge parameter must not overflow the countdowns

// A kind's condition now: nullopt when it cannot be asked.
using Condition = std::optional<bool> (*)(const OtherEventInputs& in, const core::OtherEvent& memory);
// How long until a time-based condition could become true (ms); nullopt when it does not
// depend on time.
using WaitFor = std::optional<int64_t> (*)(const OtherEventInputs& in, double minutes);

int64_t msUntil(double minutes, int64_t now)
{
    return std::max<int64_t>(0, static_cast<int64_t>(std::ceil(minutes * kMinute)) - now);
}

struct KindRule {
    Condition condition;
    bool firesOnFirstPass;  // a condition that already holds at the first pass fires
    bool rearmsWhenFalse;   // the condition turning false clears the fired flag
    bool countsDown;        // fires the parameter's minutes after it was found true
    WaitFor waitFor;
    // The first pass is the first one that could ask the condition: the network state
    // comes from the bus some time after the start, and its first answer is no change.
    bool firstPassAtFirstAnswer = false;
};

// By EventKind 1..6 (index 0: none).
const KindRule kKindRules[] = {
    {nullptr, false, false, false, nullptr},
    {[](const OtherEventInputs& in, const core::OtherEvent&) -> std::optional<bool> {
         return in.networkConnected;
     },
     false, true, true, nullptr, true},
    {[](const OtherEventInputs& in, const core::OtherEvent&) -> std::optional<bool> {
         if (!in.networkConnected)
             return std::nullopt;
         return !*in.networkConnected;
     },
     false, true, false, nullptr, true},
    {[](const OtherEventInputs& in, const core::OtherEvent& memory) -> std::optional<bool> {
         return in.clipboardText == memory.texts[oe::EventParameter];
     },
     false, true, false, nullptr},
    {[](const OtherEventInputs& in, const core::OtherEvent& memory) -> std::optional<bool> {
         return in.programRunningMs / kMinute >= parameterMinutes(memory);
     },
     true, false, false,
     [](const OtherEventInputs& in, double minutes) -> std::optional<int64_t> {
         return msUntil(minutes, in.programRunningMs);
     }},
    {[](const OtherEventInputs& in, const core::OtherEvent& memory) -> std::optional<bool> {
         // Whole minutes since boot.
         return static_cast<double>(in.systemRunningMs / 60000) >= parameterMinutes(memory);
     },
     true, false, false,
     [](const OtherEventInputs& in, double minutes) -> std::optional<int64_t> {
         return msUntil(std::ceil(minutes), in.systemRunningMs);
     }},
    {[](const OtherEventInputs& in, const core::OtherEvent& memory) -> std::optional<bool> {
         return in.idleMs / kMinute >= parameterMinutes(memory);
     },
     true, true, false,
     [](const OtherEventInputs& in, double minutes) -> std::optional<int64_t> { return msUntil(minutes, in.idleMs); }},
};

const KindRule* ruleOf(const core::OtherEvent& memory)
{
    const int kind = memory.numbers[oe::EventKind];
    if (kind <= oe::None || kind >= static_cast<int>(std::size(kKindRules)))
        return nullptr;
    return &kKindRules[kind];
}

}  // namespace

double parameterMinutes(const core::OtherEvent& memory)
{
    const double value = core::leadingValue(memory.texts[oe::EventParameter]);
    return std::isfinite(value) ? std::clamp(value, -kLimitMinutes, kLimitMinutes) : 0.0;
}

void OtherEventPoll::reset()
{
    resetRequested_ = true;
    firstPassDone_ = false;
}

void OtherEventPoll::check(int m, const core::OtherEvent& memory, const OtherEventInputs& in, std::vector<int>& runs,
                           std::array<bool, kOtherEventCount>& startedNow)
{
    const KindRule* rule = ruleOf(memory);
    if (!rule)
        return;
    const std::optional<bool> holds = rule->condition(in, memory);
    if (!holds)
        return;  // cannot be asked now: the memory keeps its state
    const bool firstPass = rule->firstPassAtFirstAnswer ? !answered_[m] : !firstPassDone_;
    answered_[m] = true;
    if (!*holds) {
        if (rule->rearmsWhenFalse)
            fired_[m] = false;
        return;
    }
    if (fired_[m])
        return;
    fired_[m] = true;
    if (!firstPass || rule->firesOnFirstPass) {
        if (rule->countsDown) {
            countdown_[m] = static_cast<int64_t>(std::max(0.0, parameterMinutes(memory)) * kMinute);
            startedNow[m] = true;
        } else {
            runs.push_back(m);
        }
    }
}

std::vector<int> OtherEventPoll::poll(const OtherEventInputs& in, const core::Settings& settings)
{
    std::vector<int> runs;
    if (!settings.OtherEventsOn) {
        firstPassDone_ = true;
        return runs;
    }
    if (resetRequested_) {
        resetRequested_ = false;
        countdown_.fill(std::nullopt);
        fired_.fill(false);
        answered_.fill(false);
        return runs;
    }
    // The countdowns pause too: the time a dialog was open does not count.
    if (in.blocked)
        return runs;
    std::array<bool, kOtherEventCount> startedNow{};
    for (int m = 0; m < kOtherEventCount; ++m)
        if (settings.OtherEvents[m].numbers[oe::MemoryOn] != 0)
            check(m, settings.OtherEvents[m], in, runs, startedNow);
    for (int m = 0; m < kOtherEventCount; ++m) {
        if (settings.OtherEvents[m].numbers[oe::MemoryOn] == 0 || !countdown_[m])
            continue;
        // The time before this poll went by before the condition was seen.
        if (!startedNow[m])
            *countdown_[m] -= std::max<int64_t>(0, in.elapsedMs);
        if (*countdown_[m] <= 0) {
            countdown_[m].reset();
            runs.push_back(m);
        }
    }
    firstPassDone_ = true;
    return runs;
}

std::optional<int64_t> OtherEventPoll::nextChangeIn(const OtherEventInputs& in, const core::Settings& settings) const
{
    if (!settings.OtherEventsOn)
        return std::nullopt;
    // A reset, the first pass or a blocked poll must be followed by a plain poll.
    if (resetRequested_ || !firstPassDone_ || in.blocked)
        return kOtherPollInterval;
    std::optional<int64_t> next;
    const auto sooner = [&next](int64_t ms) { next = next ? std::min(*next, ms) : ms; };
    for (int m = 0; m < kOtherEventCount; ++m) {
        const core::OtherEvent& memory = settings.OtherEvents[m];
        if (memory.numbers[oe::MemoryOn] == 0)
            continue;
        if (countdown_[m])
            sooner(*countdown_[m]);
        const KindRule* rule = ruleOf(memory);
        if (!rule || !rule->waitFor)
            continue;
        const double minutes = parameterMinutes(memory);
        if (!fired_[m]) {
            sooner(*rule->waitFor(in, minutes));
        } else if (rule->rearmsWhenFalse && minutes > 0) {
            // Re-arming needs one poll while the condition is false: after a key press the
            // idle time stays below the parameter for that long, so poll at half of it.
            sooner(std::max<int64_t>(kOtherPollInterval, static_cast<int64_t>(minutes * kMinute / 2)));
        }
    }
    return next;
}

}  // namespace events
