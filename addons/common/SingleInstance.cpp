#include "common/SingleInstance.h"

#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>
#include <unistd.h>

namespace addons {

namespace {

constexpr int kHandOverMs = 200;  // well inside the half second the caller waits
constexpr int kStartLockMs = 3000;  // longer than any start; then this copy goes on alone

// Per user and display: the clipboard to set belongs to the display.
QString instanceName(const QString& addOnName)
{
    QString display = qEnvironmentVariable("DISPLAY");
    display.replace(QLatin1Char('/'), QLatin1Char('_'));
    return QStringLiteral("tippomatic-%1-%2-%3").arg(addOnName).arg(getuid()).arg(display);
}

// In the user's own runtime folder where there is one: no other user can hold it.
QString lockPath(const QString& addOnName)
{
    QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty())
        dir = QDir::tempPath();
    return dir + QLatin1Char('/') + instanceName(addOnName) + QStringLiteral(".lock");
}

}  // namespace

bool handOverToRunningInstance(const QString& addOnName, const QString& message)
{
    QLocalSocket socket;
    socket.connectToServer(instanceName(addOnName));
    if (!socket.waitForConnected(kHandOverMs))
        return false;
    socket.write(message.toUtf8() + '\n');
    if (!socket.waitForBytesWritten(kHandOverMs))
        return false;
    // The answer comes once the running window has acted on the message.
    return socket.waitForReadyRead(kHandOverMs) && socket.readAll().startsWith("ok");
}

StartLock::StartLock(const QString& addOnName)
    : lock_(std::make_unique<QLockFile>(lockPath(addOnName)))
{
    lock_->setStaleLockTime(kStartLockMs);
    lock_->tryLock(kStartLockMs);
}

StartLock::~StartLock() = default;

void StartLock::release() { lock_->unlock(); }

InstanceServer::InstanceServer(const QString& addOnName, std::function<void(const QString&)> received, QObject* parent)
    : QObject(parent), server_(new QLocalServer(this)), received_(std::move(received))
{
    const QString name = instanceName(addOnName);
    // Only this user may hand over; a socket left by a crashed instance is replaced.
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server_->listen(name)) {
        QLocalServer::removeServer(name);
        server_->listen(name);
    }
    connect(server_, &QLocalServer::newConnection, this, &InstanceServer::accept);
}

void InstanceServer::accept()
{
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            if (!socket->canReadLine())
                return;
            received_(QString::fromUtf8(socket->readLine()).chopped(1));
            socket->write("ok\n");
            socket->flush();
        });
    }
}

}  // namespace addons
