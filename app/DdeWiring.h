#pragma once
// The panel's DDE link: its send box offered under the send topic, and, while the DDE
// switch is on, the receiver that follows the receive topic and item and runs each text
// it should (see events/DdeReceiver.h) as button 250 of profile 10, captioned "DUMMY".
// The names are read whenever the panel is loaded (at start and on a reload).
#include "app/EventRuns.h"
#include "events/DdeLink.h"
#include "events/DdeReceiver.h"

#include <QDBusConnection>
#include <QObject>
#include <QTimer>
#include <functional>
#include <memory>

namespace core {
struct Session;
}
namespace engine {
class MacroEngine;
}

namespace app {

class DdeWiring {
public:
    DdeWiring(core::Session& session, engine::MacroEngine& engine, EventRuns& runs,
              const QDBusConnection& bus = QDBusConnection::sessionBus());
    ~DdeWiring();

    // The receiver follows its link and ticks exactly while `on`.
    void setReceiving(bool on);
    bool receiving() const { return client_ != nullptr; }
    // The names and the switch again, as when the panel is loaded.
    void load();
    const events::DdeServer* server() const { return server_.get(); }

private:
    void evaluate(bool tick);
    void evaluateSoon();
    void run(const QString& text);

    core::Session& session_;
    engine::MacroEngine& engine_;
    EventRuns& runs_;
    QDBusConnection bus_;
    std::unique_ptr<events::DdeServer> server_;
    std::unique_ptr<events::DdeClient> client_;
    events::DdeReceiverRules rules_;
    QTimer tick_;
    bool running_ = false;         // a run of ours waits or goes
    bool evaluationQueued_ = false;
    std::function<void()> previousShowPanel_;
    QObject guard_;  // nothing queued reaches a destroyed wiring
};

}  // namespace app
