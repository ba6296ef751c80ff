#pragma once
// Connects the keyboard, window and other events to the GUI program: each follows what
// the desktop reports (keys, the window in front and its title, the window list, the
// clipboard, the network) and hands the memories that fire to the one queue of button
// runs it shares with the timers. Only the time-based other events use a timer, set to
// the moment they can next change.
#include "app/EventRuns.h"

#include <QObject>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace core {
struct Session;
}
namespace engine {
class MacroEngine;
}
namespace platform {
class Desktop;
class Watch;
}
namespace events {
class KeyEventWatcher;
class NetworkState;
class OtherEventPoll;
class WindowEventWatcher;
}

namespace app {

class EventWiring {
public:
    // `ownCaptions`: the title prefixes of the program's own panels.
    EventWiring(core::Session& session, engine::MacroEngine& engine, platform::Desktop& desktop, EventRuns& runs,
                std::function<QStringList()> ownCaptions);
    ~EventWiring();

    // After the other-event window's OK: every other event may fire again.
    void resetOtherEvents();
    // For the other-event window: why the network kinds cannot fire ("" when they can).
    QString networkNote() const;
    // One round of the other events now (public so tests need not wait).
    void pollOtherEvents();

private:
    bool blocked() const;
    void settingsChanged();
    bool wantsClipboard() const;
    void refreshClipboard();

    core::Session& session_;
    engine::MacroEngine& engine_;
    platform::Desktop& desktop_;
    EventRuns& runs_;
    std::unique_ptr<events::KeyEventWatcher> keys_;
    std::unique_ptr<events::WindowEventWatcher> windows_;
    std::unique_ptr<events::OtherEventPoll> other_;
    std::unique_ptr<events::NetworkState> network_;
    std::unique_ptr<platform::Watch> changes_;
    QTimer otherTimer_;
    // The clipboard's text as last read for the other events: read when it changes, and
    // without waiting for its owner (one that never answers counts as no text).
    QObject clipboardGuard_;
    QString clipboardText_;
    std::optional<uint64_t> clipboardSeen_;
    int64_t startMs_ = 0;     // the program's start, for "the program has run"
    int64_t lastPollMs_ = 0;  // the previous round of the other events
    std::function<void()> panelRefresh_;  // the panel's own hook, called first
};

}  // namespace app
