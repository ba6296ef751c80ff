#include "events/NetworkState.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <QDBusVariant>

namespace events {

namespace {
const QString kService = QStringLiteral("org.freedesktop.NetworkManager");
const QString kPath = QStringLiteral("/org/freedesktop/NetworkManager");
const QString kInterface = QStringLiteral("org.freedesktop.NetworkManager");
const QString kProperties = QStringLiteral("org.freedesktop.DBus.Properties");
}  // namespace

std::optional<bool> connectedForNmState(uint32_t state)
{
    // "Unknown" says NetworkManager cannot tell: no event should act on it.
    if (state == kNmStateUnknown)
        return std::nullopt;
    return state >= kNmStateConnectedLocal;
}

NetworkState::NetworkState(const QDBusConnection& bus, QObject* parent) : QObject(parent), bus_(bus)
{
    if (!bus_.isConnected())
        return;
    auto* watcher = new QDBusServiceWatcher(kService, bus_, QDBusServiceWatcher::WatchForOwnerChange, this);
    connect(watcher, &QDBusServiceWatcher::serviceRegistered, this, &NetworkState::onStateChanged);
    connect(watcher, &QDBusServiceWatcher::serviceUnregistered, this, &NetworkState::onServiceGone);
    // Any sender: naming the service would make the bus library look its owner up while
    // we wait. The signal only makes us ask again; the state itself always comes from the
    // service's own answer, so a signal from elsewhere cannot set it.
    bus_.connect(QString(), kPath, kInterface, QStringLiteral("StateChanged"), this, SLOT(onStateChanged()));
    ask();
}

void NetworkState::ask()
{
    QDBusMessage message = QDBusMessage::createMethodCall(kService, kPath, kProperties, QStringLiteral("Get"));
    message << kInterface << QStringLiteral("State");
    auto* call = new QDBusPendingCallWatcher(bus_.asyncCall(message), this);
    connect(call, &QDBusPendingCallWatcher::finished, this, &NetworkState::answered);
}

void NetworkState::answered(QDBusPendingCallWatcher* call)
{
    call->deleteLater();
    const QDBusPendingReply<QDBusVariant> reply = *call;
    if (reply.isError()) {
        answered_ = false;
        set(std::nullopt);
        return;
    }
    bool ok = false;
    const uint state = reply.value().variant().toUInt(&ok);
    answered_ = ok;
    set(ok ? connectedForNmState(state) : std::nullopt);
}

void NetworkState::onStateChanged() { ask(); }

void NetworkState::onServiceGone()
{
    answered_ = false;
    set(std::nullopt);
}

void NetworkState::set(std::optional<bool> connected)
{
    if (connected == connected_)
        return;
    connected_ = connected;
    emit changed();
}

QString NetworkState::note() const
{
    if (answered_)
        return QString();
    if (!bus_.isConnected())
        return QStringLiteral("The system bus cannot be reached: the two network events never fire.");
    return QStringLiteral("NetworkManager does not answer: the two network events never fire.");
}

}  // namespace events
