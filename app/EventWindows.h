#pragma once
// Connects the event windows to the panel's menus and the self-control commands.
namespace core {
struct Session;
}
namespace engine {
class MacroEngine;
}
namespace panel {
class frmMain;
}

namespace app {

class EventWiring;
class TimerWiring;

class EventWindows {
public:
    EventWindows(core::Session& session, engine::MacroEngine& engine, panel::frmMain& panel, TimerWiring& timers,
                 EventWiring& events);
    ~EventWindows();
    EventWindows(const EventWindows&) = delete;
    EventWindows& operator=(const EventWindows&) = delete;

private:
    engine::MacroEngine& engine_;
    panel::frmMain& panel_;
};

}  // namespace app
