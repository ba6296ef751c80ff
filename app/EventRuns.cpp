#include "app/EventRuns.h"

#include "commands/SelfControl.h"
#include "platform/Desktop.h"

#include <QTimer>
#include <algorithm>

namespace app {

void EventRuns::queue(Source source, int memory, const QString& profile, const QString& caption)
{
    pending_.push_back({source, memory, profile, caption});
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
    // A run going on takes the waiting ones itself when it ends.
    if (current_)
        return;
    while (!pending_.empty()) {
        current_ = pending_.front();
        pending_.pop_front();
        commands::callButtonByName(engine_, current_->profile, current_->caption, 0, desktop_.foregroundWindow());
        current_.reset();
        if (afterRun)
            afterRun();
    }
}

}  // namespace app
