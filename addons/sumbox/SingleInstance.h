#pragma once
// One calculator window per user: a later start hands its expression to the running
// one, which shows it and sets the clipboard, and ends at once. So a macro that
// calculates in a loop does not leave a window per step.
#include <QObject>
#include <QString>
#include <functional>

class QLocalServer;

namespace sumbox {

// True when a running sumbox took the expression.
bool handOverToRunningInstance(const QString& expression);

// Takes the expressions of later starts while this one runs.
class InstanceServer : public QObject {
    Q_OBJECT
public:
    explicit InstanceServer(std::function<void(const QString&)> received, QObject* parent = nullptr);

private:
    void accept();

    QLocalServer* server_;
    std::function<void(const QString&)> received_;
};

}  // namespace sumbox
