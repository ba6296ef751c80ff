#include "common/SingleInstance.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <unistd.h>

namespace addons {

namespace {

constexpr int kHandOverMs = 200;  // well inside the half second the caller waits

// Per user and display: the clipboard to set belongs to the display.
QString instanceName(const QString& addOnName)
{
    QString display = qEnvironmentVariable("DISPLAY");
    display.replace(QLatin1Char('/'), QLatin1Char('_'));
    return QStringLiteral("tippomatic-%1-%2-%3").arg(addOnName).arg(getuid()).arg(display);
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
