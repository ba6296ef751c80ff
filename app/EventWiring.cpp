#include "app/EventWiring.h"

#include "commands/SelfControl.h"
#include "core/Session.h"
#include "engine/MacroEngine.h"
#include "events/KeyEvents.h"

#include <QTimer>

namespace app {

EventWiring::EventWiring(core::Session& session, engine::MacroEngine& engine, platform::Desktop& desktop)
    : session_(session), engine_(engine), desktop_(desktop)
{
    events::KeyEventWatcher::Hooks hooks;
    hooks.paused = [&engine] { return engine.state().dialogOpen; };
    hooks.fire = [this](int memory) {
        // Not inside the input monitor's delivery: a run waits and processes events.
        pending_.push_back(memory);
        QTimer::singleShot(0, [this] { runPending(); });
    };
    keys_ = std::make_unique<events::KeyEventWatcher>(session, desktop, std::move(hooks));
    // Every configuration read and every settings change ends with the panel refreshing
    // its check marks: the moment the switch and the memories may have changed.
    panelRefresh_ = session.panel.refreshCheckMarks;
    session.panel.refreshCheckMarks = [this] {
        if (panelRefresh_)
            panelRefresh_();
        keys_->rearm();
    };
    keys_->rearm();
}

void EventWiring::runPending()
{
    // One run after the other: a press during a run waits for it, as two memories of one
    // key do, instead of nesting into it (a button called while it runs is refused).
    if (running_)
        return;
    running_ = true;
    while (!pending_.empty()) {
        const int memory = pending_.front();
        pending_.erase(pending_.begin());
        const core::KeyEvent e = session_.store.settings.KeyEvents[memory];
        commands::callButtonByName(engine_, e.texts[events::ProfileName], e.texts[events::ButtonCaption], 0,
                                   desktop_.foregroundWindow());
        keys_->quietUntil(desktop_.millisecondsSinceBoot());
    }
    running_ = false;
}

EventWiring::~EventWiring() { session_.panel.refreshCheckMarks = panelRefresh_; }

}  // namespace app
