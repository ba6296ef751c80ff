#pragma once
// Whether the machine has a network connection, as NetworkManager reports it on the
// system bus. Asked and followed without ever waiting for the bus: the answer comes
// later, and until then (or without NetworkManager, or without a bus) it is unknown.
#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <cstdint>
#include <optional>

class QDBusPendingCallWatcher;

namespace events {

// NetworkManager's states (NMState): from "connected, local only" up there is a connection.
constexpr uint32_t kNmStateUnknown = 0;
constexpr uint32_t kNmStateConnectedLocal = 50;
// Connected for a known state; nullopt for "unknown".
std::optional<bool> connectedForNmState(uint32_t state);

class NetworkState : public QObject {
    Q_OBJECT
public:
    // `bus`: the system bus normally; tests hand in a private bus.
    explicit NetworkState(const QDBusConnection& bus = QDBusConnection::systemBus(), QObject* parent = nullptr);

    // nullopt while it cannot be told.
    std::optional<bool> connected() const { return connected_; }
    // For the other-event window: empty while NetworkManager answers, else why the two
    // network events never fire.
    QString note() const;

signals:
    void changed();

private slots:
    void onStateChanged();
    void onServiceGone();

private:
    void ask();
    void answered(QDBusPendingCallWatcher* call);
    void set(std::optional<bool> connected);

    QDBusConnection bus_;
    std::optional<bool> connected_;
    bool answered_ = false;  // NetworkManager gave a state
};

}  // namespace events
