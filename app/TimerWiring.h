#pragma once
// Connects the timer events to the GUI program: reads Profiles/Timer.dat at start, polls
// the memories on the wall clock, asks and shows quick messages where the poll says so,
// hands fired buttons to the queue the other events use (they run one after the other
// into the window that has the focus) and keeps the file up to date.
#include "app/EventRuns.h"
#include "events/TimerFile.h"
#include "events/TimerPoll.h"

#include <QTimer>

namespace core {
struct Session;
}
namespace engine {
class MacroEngine;
}
namespace platform {
class Desktop;
}

namespace app {

class TimerWiring {
public:
    TimerWiring(core::Session& session, engine::MacroEngine& engine, platform::Desktop& desktop, EventRuns& runs);

    // One tick of the poll on the desktop's wall clock (public so tests need not wait).
    void tick();
    // Whether the poll timer still runs: it ends itself when timer events are off.
    bool polling() const { return timer_.isActive(); }
    const events::TimerEvents& memories() const { return events_; }
    // The timer editor edits the memories in place.
    events::TimerEvents& memories() { return events_; }
    // After the editor's OK: the poll runs again and its next tick only fills the due table.
    void restart();
    // The switch alone: the poll stops itself at its next tick; nothing is written.
    void switchOff() { events_.TimerEventsOn = false; }

private:
    void handle(const events::TimerFiring& firing);
    bool blocked();
    void write();

    core::Session& session_;
    engine::MacroEngine& engine_;
    platform::Desktop& desktop_;
    EventRuns& runs_;
    events::TimerEvents events_;
    events::TimerPoll poll_;
    QTimer timer_;
    bool ticking_ = false;  // a box or a run of this tick is still open
};

}  // namespace app
