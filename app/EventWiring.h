#pragma once
// Connects the keyboard events to the GUI program: a fired memory runs its button by name
// into the window that has the focus; the watch follows every configuration read.
#include <functional>
#include <memory>
#include <vector>

namespace core {
struct Session;
}
namespace engine {
class MacroEngine;
}
namespace platform {
class Desktop;
}
namespace events {
class KeyEventWatcher;
}

namespace app {

class EventWiring {
public:
    EventWiring(core::Session& session, engine::MacroEngine& engine, platform::Desktop& desktop);
    ~EventWiring();

private:
    void runPending();

    core::Session& session_;
    engine::MacroEngine& engine_;
    platform::Desktop& desktop_;
    std::vector<int> pending_;  // fired memories not run yet, in order
    bool running_ = false;
    std::unique_ptr<events::KeyEventWatcher> keys_;
    std::function<void()> panelRefresh_;  // the panel's own hook, called first
};

}  // namespace app
