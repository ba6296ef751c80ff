#pragma once
// Virtual time: it moves only when told to, so waits cost nothing and every run is the
// same. Actions can be scheduled to happen at a moment, for things that "happen while
// the program waits" (a window appears, the user lets go of a key).
#include <cstdint>
#include <functional>
#include <map>

namespace platform::sim {

class SimClock {
public:
    explicit SimClock(int64_t startMs) : now_(startMs) {}

    int64_t now() const { return now_; }
    // Moves time forward, running every action whose moment is passed, in time order
    // and with the clock showing that moment while it runs. Negative amounts do nothing.
    void advance(int64_t milliseconds);
    // Moves time on to `untilMs` at once, but no further than the first scheduled action
    // before it (which runs): whoever waits sees its effect before time goes on.
    void advanceIdle(int64_t untilMs);
    void schedule(int64_t delayMs, std::function<void()> action);

private:
    int64_t now_;
    std::multimap<int64_t, std::function<void()>> pending_;
};

}  // namespace platform::sim
