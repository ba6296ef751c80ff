// Waiting inside a run (pauses that let events through, timers due meanwhile) and
// bringing the target window forward.
#include "engine/MacroEngine.h"

#include "engine/PanelControl.h"

#include <QDateTime>
#include <QLocale>
#include <algorithm>
#include <limits>

namespace engine {

void MacroEngine::processEvents()
{
    ui_.processEvents();
    // Timers run after every event round, so they fire during any wait that processes events.
    tick();
}

void MacroEngine::startMessageTimer(int mode)
{
    auto& timer = state_.messageTimer;
    timer.mode = mode;  // a running sequence keeps its tick count
    // Only a fresh start schedules the first tick, 10 ms out; a running timer only changes mode.
    if (!timer.active) {
        timer.active = true;
        timer.intervalMs = 10;
        timer.dueMs = desktop_.millisecondsSinceBoot() + timer.intervalMs;
    }
}

void MacroEngine::tick()
{
    runDeferred();
    auto& timer = state_.messageTimer;
    if (!timer.active || desktop_.millisecondsSinceBoot() < timer.dueMs)
        return;
    ++timer.ticks;
    const auto stop = [&] {
        timer.active = false;
        timer.intervalMs = 10;
        timer.ticks = 0;
    };
    // Mode 0 beeps three times, a second apart. Mode 1 beeps the hour on a 12-hour dial, 1.5 s
    // apart. Other modes open the clock window on the first tick and close it displayMs later.
    switch (timer.mode) {
    case 0:
        desktop_.beep();
        timer.intervalMs = 1000;
        if (timer.ticks >= 3)
            stop();
        break;
    case 1: {
        desktop_.beep();
        timer.intervalMs = 1500;
        const int hour = QTime::currentTime().hour();
        // Hour 0 gives 12 beeps, hour 15 gives 3, and hour 9 gives 9.
        const int target = hour == 0 ? 12 : hour > 12 ? hour - 12 : hour;
        if (timer.ticks >= target)
            stop();
        break;
    }
    default:
        if (timer.ticks == 1) {
            timer.intervalMs = timer.displayMs;
            const QDateTime now = QDateTime::currentDateTime();
            ui_.showClockWindow(QLocale().toString(now.time(), QLocale::ShortFormat),
                                QLocale().toString(now.date(), QLocale::LongFormat)
                                    + QStringLiteral(" (%1. %2)").arg(now.date().weekNumber()).arg(text(389)));
        } else {
            ui_.closeClockWindow();
            stop();
        }
        break;
    }
    // The next tick counts from now, so a late tick does not bring on a burst of catch-up ticks.
    timer.dueMs = desktop_.millisecondsSinceBoot() + timer.intervalMs;
}

void MacroEngine::Pause(double seconds, bool events)
{
    // The negated test also turns away NaN.
    if (!(seconds > 0))
        return;
    // The wait is rounded to whole milliseconds (0.05 s gives 50) and capped by kLongestWaitMs, so
    // a huge pause cannot overflow.
    const int64_t deadline = desktop_.millisecondsSinceBoot() + static_cast<int64_t>(std::min(seconds * 1000.0 + 0.5, kLongestWaitMs));
    while (true) {
        if (events)
            processEvents();
        // A stop ends the wait but stays set for the step loop to act on.
        if (state_.stopRequest)
            return;
        if (deadline <= desktop_.millisecondsSinceBoot())
            return;
        waitStep(deadline);
    }
}

void MacroEngine::waitStep(int64_t deadlineMs)
{
    const int64_t now = desktop_.millisecondsSinceBoot();
    const int64_t left = deadlineMs - now;
    if (left <= 0)
        return;
    if (!idleAdvance_) {
        desktop_.sleepMs(static_cast<int>(std::min<int64_t>(left, 10)));
        return;
    }
    // A timer already due runs with the next processing of events; it must not hold time.
    const int64_t due = nextTimerDue();
    // For example, now 100, a timer due at 300 and a deadline of 1000 move the clock to 300 only.
    idleAdvance_(due > now ? std::min(deadlineMs, due) : deadlineMs);
}

int64_t MacroEngine::nextTimerDue() const
{
    int64_t due = std::numeric_limits<int64_t>::max();
    if (state_.messageTimer.active)
        due = state_.messageTimer.dueMs;
    for (const EngineState::Deferred& d : state_.deferred)
        due = std::min(due, d.dueMs);
    return due;
}

void MacroEngine::activationStep(RunContext& run) { activateWindow(run.target); }

void MacroEngine::activateWindow(platform::WindowId window)
{
    // With activation off, the window stays where it is and the z-order and placement requests
    // wait.
    if (state_.activationOff)
        return;
    desktop_.ForceFore(window);
    if (state_.zOrderRequest) {
        desktop_.setZOrder(window, *state_.zOrderRequest);
        state_.zOrderRequest.reset();
    }
    if (state_.placementRequest.pending()) {
        const std::optional<QRect> now = desktop_.windowRect(window);
        if (const auto placed = now ? placedRect(state_.placementRequest, *now, desktop_.screenSize()) : std::nullopt)
            desktop_.moveResizeWindow(window, *placed);
        // The request is cleared even when the window's rectangle could not be read.
        state_.placementRequest = {};
    }
}

void MacroEngine::later(int milliseconds, std::function<void()> action)
{
    // A negative delay counts as zero.
    state_.deferred.push_back({desktop_.millisecondsSinceBoot() + std::max(milliseconds, 0), std::move(action)});
}

bool MacroEngine::timersPending() const { return state_.messageTimer.active || !state_.deferred.empty(); }

// Each action leaves the list before it runs: it may wait and so come back here.

void MacroEngine::runDeferred()
{
    const int64_t now = desktop_.millisecondsSinceBoot();
    auto& list = state_.deferred;
    // The first due action in list order runs, which need not be the earliest one.
    const auto due = std::find_if(list.begin(), list.end(), [now](const EngineState::Deferred& d) { return d.dueMs <= now; });
    if (due == list.end())
        return;
    const std::function<void()> action = std::move(due->action);
    list.erase(due);
    action();
    // The list is searched again from the start, since the action may have added or removed
    // entries.
    runDeferred();
}

}  // namespace engine
