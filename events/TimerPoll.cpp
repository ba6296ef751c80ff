/*
 * Decides which timer memories fire on each tick. poll() compares every switched-on memory with
 * the due time stored for it on the previous tick, then refills that table for the next tick.
 * check() fires a memory when the clock has reached its due time, or has passed it for
 * ask-if-passed and once memories. It also updates the memory at once: a once-memory is switched
 * off, and an ask-if-passed memory stores its next due date.
 */
#include "events/TimerPoll.h"

namespace events {

std::optional<TimerFiring> TimerPoll::check(int m, TimerMemory& memory, const QDateTime& now, bool& changed)
{
    // The table comes from the previous poll, whose due times always lie after that poll's minute,
    // so this poll's clock can equal them.
    const std::optional<DueTime>& due = dueTable_[m];
    if (!due)
        return std::nullopt;
    const DueTime clock = DueTime::of(now);
    // Only these memories catch up a due time that went by unseen.
    const bool passed = (memory.AskIfPassed != 0 || memory.Kind == TimerKind::Once) && *due < clock;
    if (!passed && *due != clock)
        return std::nullopt;
    // A due time that already fired stays matched while the clock repeats it, so this check stops
    // it firing again.
    if (lastFired_[m] == *due)
        return std::nullopt;
    lastFired_[m] = *due;

    TimerFiring firing{m, TimerFiring::Prompt::None, memory.QuickMessage != 0, *due};
    if (passed)
        firing.prompt = firing.quickMessage ? TimerFiring::Prompt::PassedMessage : TimerFiring::Prompt::Passed;
    else if (memory.AskBefore == 1)
        firing.prompt = TimerFiring::Prompt::AskBefore;

    // Whatever the user will answer.
    if (memory.Kind == TimerKind::Once) {
        memory.MemoryOn = 0;
        changed = true;
    } else if (memory.AskIfPassed != 0) {
        // Seen from now, the next due time lies after the one just fired, so a later catch-up
        // starts from there.
        if (const auto next = dueTime(memory, now)) {
            memory.Day = static_cast<int16_t>(next->date.day());
            memory.Hour = static_cast<int16_t>(next->hour);
            memory.Minute = static_cast<int16_t>(next->minute);
            memory.NextMonth = static_cast<int16_t>(next->date.month());
            memory.NextYear = static_cast<int16_t>(next->date.year());
            changed = true;
        }
    }
    // The stored value is the minute plus 1, so 0 can mean no guard; a firing at 14:07 stores 8.
    minuteGuard_ = now.time().minute() + 1;
    return firing;
}

TimerPollResult TimerPoll::poll(const QDateTime& now, TimerEvents& events, bool blocked)
{
    TimerPollResult result;
    if (!events.TimerEventsOn) {
        result.stopTimer = true;
        return result;
    }
    if (blocked)
        return result;
    if (minuteGuard_ != 0) {
        // Further ticks within the same minute do nothing; the guard clears at the first tick of
        // another minute.
        if (now.time().minute() + 1 == minuteGuard_)
            return result;
        minuteGuard_ = 0;
    }
    // After restart() the first poll only fills the table, so no firing comes from stale due
    // times.
    if (dueTableFilled_) {
        for (int m = 0; m < kTimerMemoryCount; ++m)
            if (events.memories[m].MemoryOn != 0)
                if (auto firing = check(m, events.memories[m], now, result.memoriesChanged))
                    result.firings.push_back(*firing);
    }
    // A once-memory's year is the one it keeps (the editor stores it), never guessed here.
    for (int m = 0; m < kTimerMemoryCount; ++m)
        dueTable_[m] = dueOnClock(events.memories[m], now);
    dueTableFilled_ = true;
    return result;
}

}  // namespace events
