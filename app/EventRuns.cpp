#include "app/EventRuns.h"

#include "commands/SelfControl.h"
#include "engine/MacroEngine.h"
#include "platform/Desktop.h"

#include <algorithm>

namespace app {

namespace {

// How often the queue looks again while a run it did not start is going. A run has no
// end signal of its own; this short wait only happens while something runs anyway.
constexpr int kRetryMs = 100;

}  // namespace

EventRuns::EventRuns(engine::MacroEngine& engine, platform::Desktop& desktop) : engine_(engine), desktop_(desktop)
{
    retry_.setSingleShot(true);
    retry_.setInterval(kRetryMs);
    QObject::connect(&retry_, &QTimer::timeout, &guard_, [this] { runPending(); });
}

void EventRuns::queue(Source source, int memory, const QString& profile, const QString& caption,
                      std::function<void()> done)
{
    pending_.push_back({source, memory, profile, caption, std::move(done)});
    // Not inside the delivery of the event that fired it: a run waits and processes events.
    QTimer::singleShot(0, &guard_, [this] { runPending(); });
}

bool EventRuns::busy(Source source, int memory) const
{
    const auto same = [&](const Run& run) { return run.source == source && run.memory == memory; };
    return (current_ && same(*current_)) || std::any_of(pending_.begin(), pending_.end(), same);
}

void EventRuns::runPending()
{
    // A run of ours takes the waiting ones itself when it ends.
    if (current_)
        return;
    while (!pending_.empty()) {
        // Another run (a click, a function key) is going: wait for its end rather than
        // run inside it, where the nested call would refuse the button.
        if (engine_.state().nesting > 0) {
            retry_.start();
            return;
        }
        current_ = pending_.front();
        pending_.pop_front();
        commands::callButtonByName(engine_, current_->profile, current_->caption, 0, desktop_.foregroundWindow(),
                                   commands::CallFrom::Program);
        const std::function<void()> done = std::move(current_->done);
        current_.reset();
        if (done)
            done();
        if (afterRun)
            afterRun();
    }
}

}  // namespace app
