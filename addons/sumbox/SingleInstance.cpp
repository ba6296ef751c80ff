#include "sumbox/SingleInstance.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <unistd.h>

namespace sumbox {

namespace {

constexpr int kHandOverMs = 200;  // well inside the half second the caller waits

// Per user and display: the clipboard to set belongs to the display.
QString instanceName()
{
    QString display = qEnvironmentVariable("DISPLAY");
    display.replace(QLatin1Char('/'), QLatin1Char('_'));
    return QStringLiteral("tippomatic-sumbox-%1-%2").arg(getuid()).arg(display);
}

}  // namespace

bool handOverToRunningInstance(const QString& expression)
{
    QLocalSocket socket;
    socket.connectToServer(instanceName());
    if (!socket.waitForConnected(kHandOverMs))
        return false;
    socket.write(expression.toUtf8() + '\n');
    if (!socket.waitForBytesWritten(kHandOverMs))
        return false;
    // The answer comes once the running window has set the clipboard.
    return socket.waitForReadyRead(kHandOverMs) && socket.readAll().startsWith("ok");
}

InstanceServer::InstanceServer(std::function<void(const QString&)> received, QObject* parent)
    : QObject(parent), server_(new QLocalServer(this)), received_(std::move(received))
{
    // Only this user may hand over; a socket left by a crashed instance is replaced.
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server_->listen(instanceName())) {
        QLocalServer::removeServer(instanceName());
        server_->listen(instanceName());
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
            const QString expression = QString::fromUtf8(socket->readLine()).trimmed();
            received_(expression);
            socket->write("ok\n");
            socket->flush();
        });
    }
}

}  // namespace sumbox
