#pragma once
// One window per add-on and user: a later start hands its parameters to the running
// one, which acts on them and answers, and ends at once. So a macro that starts an
// add-on in a loop does not leave a window per step.
#include <QObject>
#include <QString>
#include <functional>

class QLocalServer;

namespace addons {

// True when a running copy of `addOnName` took the message. When none did, this copy
// is the one to run: later starts wait until its InstanceServer listens, then hand over.
bool handOverToRunningInstance(const QString& addOnName, const QString& message);

// Takes the messages of later starts while this one runs. `received` is called with each
// message; the sender is answered once it returns.
class InstanceServer : public QObject {
    Q_OBJECT
public:
    InstanceServer(const QString& addOnName, std::function<void(const QString&)> received, QObject* parent = nullptr);
    // Takes no more hand-overs: what an add-on without a window does before it ends, so
    // that a start at that moment does not hand over to a copy that is going away.
    void close();

private:
    void accept();

    QLocalServer* server_;
    std::function<void(const QString&)> received_;
};

}  // namespace addons
