#include "app/DdeWiring.h"

#include "core/Session.h"
#include "engine/MacroEngine.h"
#include "platform/Desktop.h"

#include <QPointer>
#include <cstdio>

namespace app {

namespace {

constexpr int kReceiverProfile = 9;  // the tenth profile
constexpr int kReceiverButton = 249; // its last button
const QString kReceiverCaption = QStringLiteral("DUMMY");

}  // namespace

DdeWiring::DdeWiring(core::Session& session, engine::MacroEngine& engine, EventRuns& runs, const QDBusConnection& bus)
    : session_(session), engine_(engine), runs_(runs), bus_(bus)
{
    tick_.setInterval(events::DdeReceiverRules::kTickMs);
    QObject::connect(&tick_, &QTimer::timeout, &guard_, [this] { evaluate(true); });
    engine_.panel().ddeSend = [this](const QString& text) {
        if (server_)
            server_->send(text);
    };
    // The panel is loaded again on a reload: the names and the switch may have changed.
    previousShowPanel_ = session_.panel.showPanel;
    session_.panel.showPanel = [this] {
        if (previousShowPanel_)
            previousShowPanel_();
        load();
    };
    load();
}

DdeWiring::~DdeWiring()
{
    engine_.panel().ddeSend = nullptr;
    session_.panel.showPanel = previousShowPanel_;
}

void DdeWiring::load()
{
    const auto& names = session_.store.settings.DdeNames;
    // The old offer goes first: the new one takes the same object on the same connection.
    server_.reset();
    server_ = std::make_unique<events::DdeServer>(bus_, names[0], QStringLiteral("DDE_Send"));
    QObject::connect(server_.get(), &events::DdeServer::cleared, &guard_,
                     [this] { engine_.state().outgoingDde.clear(); });
    if (!server_->offered())
        std::fprintf(stderr, "DDE link not offered: %s\n", qPrintable(server_->problem()));
    client_.reset();
    setReceiving(session_.store.settings.DdeOn == 1);
}

void DdeWiring::setReceiving(bool on)
{
    if (!on) {
        tick_.stop();
        client_.reset();
        return;
    }
    if (client_)
        return;
    const auto& names = session_.store.settings.DdeNames;
    client_ = std::make_unique<events::DdeClient>(bus_, names[1], names[2]);
    QObject::connect(client_.get(), &events::DdeClient::textChanged, &guard_, [this] { evaluateSoon(); });
    tick_.start();
}

void DdeWiring::evaluateSoon()
{
    // A flood of changes is looked at once per turn of the event loop, with the newest text.
    if (evaluationQueued_)
        return;
    evaluationQueued_ = true;
    QTimer::singleShot(0, &guard_, [this] {
        evaluationQueued_ = false;
        evaluate(false);
    });
}

void DdeWiring::evaluate(bool tick)
{
    // Our own run is still waiting or going: its end looks again.
    if (!client_ || running_)
        return;
    if (const auto text = rules_.due(client_->text(), engine_.desktop().millisecondsSinceBoot(), tick))
        run(*text);
}

void DdeWiring::run(const QString& text)
{
    core::Profile& profile = session_.store.profiles[kReceiverProfile];
    core::Button& button = profile.Buttons[kReceiverButton];
    button.Caption = kReceiverCaption;
    button.LeftMacro = text;
    running_ = true;
    runs_.queue(EventRuns::Source::Dde, 0, profile.Name, kReceiverCaption, [this, guard = QPointer<QObject>(&guard_)] {
        if (!guard)
            return;
        running_ = false;
        evaluateSoon();
    });
}

}  // namespace app
