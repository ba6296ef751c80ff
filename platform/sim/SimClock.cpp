/*
 * Keeps pending actions in a multimap keyed by their due time, so actions due at the same moment
 * run in the order they were scheduled.
 */
#include "platform/sim/SimClock.h"

#include <algorithm>
#include <utility>

namespace platform::sim {

void SimClock::advance(int64_t milliseconds)
{
    const int64_t target = now_ + std::max<int64_t>(milliseconds, 0);
    // One action at a time: an action may schedule further ones inside this span.
    while (!pending_.empty() && pending_.begin()->first <= target) {
        auto next = pending_.begin();
        now_ = std::max(now_, next->first);
        std::function<void()> action = std::move(next->second);
        pending_.erase(next);
        action();
    }
    now_ = target;
}

void SimClock::advanceIdle(int64_t untilMs)
{
    // Example: now is 1000, untilMs is 5000 and an action is due at 1200. advance(200) runs it and
    // stops at 1200.
    const int64_t target = pending_.empty() ? untilMs : std::min(untilMs, pending_.begin()->first);
    advance(target - now_);
}

void SimClock::schedule(int64_t delayMs, std::function<void()> action)
{
    pending_.emplace(now_ + std::max<int64_t>(delayMs, 0), std::move(action));
}

}  // namespace platform::sim
