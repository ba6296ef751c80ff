#pragma once
// One window per add-on and user: a later start hands its parameters to the running
// one, which acts on them and answers, and ends at once. So a macro that starts an
// add-on in a loop does not leave a window per step.
#include <QObject>
#include <QString>
#include <functional>
#include <memory>

class QLocalServer;
class QLockFile;

namespace addons {

// True when a running copy of `addOnName` took the message.
bool handOverToRunningInstance(const QString& addOnName, const QString& message);

// Makes two copies started at once end as one window: held from before the hand-over
// attempt until this copy's InstanceServer listens, so a second start waits for the first
// to be ready and then hands over to it. A lock left by a crashed copy is taken over.
class StartLock {
public:
    explicit StartLock(const QString& addOnName);
    ~StartLock();
    StartLock(const StartLock&) = delete;
    StartLock& operator=(const StartLock&) = delete;

    void release();

private:
    std::unique_ptr<QLockFile> lock_;
};

// Takes the messages of later starts while this one runs. `received` is called with each
// message; the sender is answered once it returns.
class InstanceServer : public QObject {
    Q_OBJECT
public:
    InstanceServer(const QString& addOnName, std::function<void(const QString&)> received, QObject* parent = nullptr);

private:
    void accept();

    QLocalServer* server_;
    std::function<void(const QString&)> received_;
};

}  // namespace addons
