#pragma once
// The timer poll (every 6 s on the panel): which memories fire now. It only decides;
// the caller asks the user, shows quick messages, runs the buttons and writes
// Timer.dat when the memories changed.
#include "events/TimerSchedule.h"

#include <QDateTime>
#include <array>
#include <optional>
#include <vector>

namespace events {

constexpr int kTimerPollInterval = 6000;  // ms

struct TimerFiring {
    enum class Prompt {
        None,           // run the button (or show the quick message) at once
        AskBefore,      // ask with the current date and time; run on Yes
        Passed,         // the due time has passed: ask; run on Yes
        PassedMessage,  // a passed quick message: show it (as passed); nothing runs
    };
    int memory = 0;  // 0..9
    Prompt prompt = Prompt::None;
    bool quickMessage = false;
    DueTime due;  // the due time that fired
    bool operator==(const TimerFiring&) const = default;
};

struct TimerPollResult {
    bool stopTimer = false;  // timer events are off: the poll ends itself
    std::vector<TimerFiring> firings;  // in memory order
    bool memoriesChanged = false;      // a once-memory went off or a stored due date moved
};

class TimerPoll {
public:
    // One tick. `blocked`: a dialog of the program or the button editor is open; the
    // poll then does nothing at all.
    TimerPollResult poll(const QDateTime& now, TimerEvents& events, bool blocked);
    // After the timer editor's OK: the next poll only fills the due table again.
    void restart() { dueTableFilled_ = false; }
    const std::optional<DueTime>& due(int memory) const { return dueTable_.at(memory); }
    bool dueTableFilled() const { return dueTableFilled_; }

private:
    std::optional<TimerFiring> check(int m, TimerMemory& memory, const QDateTime& now, bool& changed);

    std::array<std::optional<DueTime>, kTimerMemoryCount> dueTable_{};
    // The due time each memory fired last: a clock set back, or the hour repeated when
    // daylight saving ends, never fires the same wall-clock time twice.
    std::array<std::optional<DueTime>, kTimerMemoryCount> lastFired_{};
    int minuteGuard_ = 0;  // 0, or the minute of the last firing + 1
    bool dueTableFilled_ = false;
};

}  // namespace events
