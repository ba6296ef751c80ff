#include "common/SingleInstance.h"

#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <memory>
#include <unistd.h>

namespace addons {

namespace {

constexpr int kHandOverMs = 200;  // well inside the half second the caller waits
// Long enough for a first copy to come up and listen, short enough for a caller's wait.
constexpr int kClaimWaitMs = 2000;

// Per user and display: the clipboard to set belongs to the display.
QString instanceName(const QString& addOnName)
{
    QString display = qEnvironmentVariable("DISPLAY");
    display.replace(QLatin1Char('/'), QLatin1Char('_'));
    return QStringLiteral("tippomatic-%1-%2-%3").arg(addOnName).arg(getuid()).arg(display);
}

// Held from a failed hand-over until this copy listens: two copies started at once then
// cannot both find nobody and both open a window; the second waits and hands over.
std::unique_ptr<QLockFile>& startLock()
{
    static std::unique_ptr<QLockFile> lock;
    return lock;
}

QString lockPath(const QString& addOnName)
{
    QString folder = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QDir::tempPath();
    return folder + QLatin1Char('/') + instanceName(addOnName) + QStringLiteral(".lock");
}

bool sendTo(const QString& addOnName, const QString& message)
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

}  // namespace

bool handOverToRunningInstance(const QString& addOnName, const QString& message)
{
    if (sendTo(addOnName, message))
        return true;
    auto lock = std::make_unique<QLockFile>(lockPath(addOnName));
    // Without the lock (a folder we cannot write) this copy simply starts.
    if (!lock->tryLock(kClaimWaitMs))
        return false;
    // A copy that was starting meanwhile is listening now.
    if (sendTo(addOnName, message))
        return true;
    startLock() = std::move(lock);
    return false;
}

InstanceServer::InstanceServer(const QString& addOnName, std::function<void(const QString&)> received, QObject* parent)
    : QObject(parent), server_(new QLocalServer(this)), received_(std::move(received))
{
    const QString name = instanceName(addOnName);
    // Only this user may hand over; a socket left by a crashed instance is replaced,
    // one that still answers is not.
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server_->listen(name)) {
        QLocalSocket probe;
        probe.connectToServer(name);
        if (!probe.waitForConnected(kHandOverMs)) {
            QLocalServer::removeServer(name);
            server_->listen(name);
        }
    }
    startLock().reset();
    connect(server_, &QLocalServer::newConnection, this, &InstanceServer::accept);
}

void InstanceServer::close() { server_->close(); }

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
