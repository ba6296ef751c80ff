/*
 * Keeps one panel per user and configuration. claim takes a lock file, named after the
 * configuration's path, in a private runtime folder. The process that wins the lock listens on a
 * local socket. Later starts send it a one-line raise or button request and wait for "ok". The
 * listener checks the peer's user, decodes one line, answers it, and hands the request to the
 * handler on a later turn of the event loop, keeping requests that arrive before a handler is set.
 */
#include "app/PanelInstance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>
#include <QTimer>
#include <cerrno>
#include <cstring>
#include <utility>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace app {

namespace {

// The limit for each single connection attempt; claim repeats attempts until kStartingMs has
// passed.
constexpr int kConnectMs = 500;
// How long a later start waits for a panel that holds the lock but is not listening yet
// (it is just starting), and for the running panel's answer.
constexpr int kStartingMs = 5000;
constexpr int kAnswerMs = 5000;
// The most bytes one request line may take; a peer that buffers more than this without a newline
// is aborted.
constexpr qint64 kLongestRequest = 4096;

bool isPrivateFolder(const QString& path)
{
    struct stat st{};
    // lstat makes a symlink fail the directory test. The folder must be owned by this uid with no
    // group or other bits: mode 0700 passes, while 0750 fails because 0750 & 077 is 050.
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::getuid()
        && (st.st_mode & 077) == 0;
}

// Only this user may hand requests over, whatever the socket file's mode says.
bool peerIsThisUser(qintptr descriptor)
{
    struct ucred credentials{};
    socklen_t size = sizeof credentials;
    // A negative descriptor fails before getsockopt is called; the peer's uid comes from
    // SO_PEERCRED.
    return descriptor >= 0 && ::getsockopt(static_cast<int>(descriptor), SOL_SOCKET, SO_PEERCRED, &credentials, &size) == 0
        && credentials.uid == ::getuid();
}

}  // namespace

QByteArray encodeRequest(const InstanceRequest& request)
{
    if (request.kind == InstanceRequest::Kind::Button)
        return "button " + request.button.toUtf8() + '\n';
    return "raise\n";
}

std::optional<InstanceRequest> decodeRequest(const QByteArray& line)
{
    // One trailing newline is dropped. "raise" gives a default-constructed request, and "button X"
    // gives a Button request with the text after the seven characters of "button ". Anything else,
    // such as "raise " with a trailing space, gives nullopt.
    const QByteArray text = line.endsWith('\n') ? line.chopped(1) : line;
    if (text == "raise")
        return InstanceRequest{};
    if (text.startsWith("button ") && !text.contains('\n'))
        return InstanceRequest{InstanceRequest::Kind::Button, QString::fromUtf8(text.mid(7))};
    return std::nullopt;
}

QString instanceName(const QString& configPath)
{
    const QFileInfo file(configPath);
    // The canonical path makes links and relative paths to one existing file give one name; a file
    // that does not exist uses its cleaned absolute path. The name holds the uid and the first 16
    // hex digits of the SHA-256.
    const QString full = file.exists() ? file.canonicalFilePath() : QDir::cleanPath(file.absoluteFilePath());
    const QByteArray hash = QCryptographicHash::hash(full.toUtf8(), QCryptographicHash::Sha256).toHex().left(16);
    return QStringLiteral("tippomatic-%1-%2").arg(::getuid()).arg(QString::fromLatin1(hash));
}

QString privateRuntimeFolder(QString* error)
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    // XDG_RUNTIME_DIR is used only if it passes the same private-folder test as the fallback.
    if (!runtime.isEmpty() && isPrivateFolder(runtime))
        return runtime;
    const QString folder = QDir::tempPath() + QStringLiteral("/tippomatic-%1").arg(::getuid());
    // The folder is made with mode 0700; if it already exists, creation is tolerated and the check
    // below decides.
    if (::mkdir(QFile::encodeName(folder).constData(), 0700) != 0 && errno != EEXIST) {
        if (error)
            *error = QStringLiteral("cannot make %1: %2").arg(folder, QString::fromLocal8Bit(std::strerror(errno)));
        return {};
    }
    // Made by someone else, or opened to others: not a place to meet.
    if (!isPrivateFolder(folder)) {
        if (error)
            *error = QStringLiteral("%1 is not a folder of this user closed to others").arg(folder);
        return {};
    }
    return folder;
}

PanelInstance::PanelInstance(const QString& configPath, QObject* parent) : QObject(parent), name_(instanceName(configPath)) {}

PanelInstance::~PanelInstance()
{
    if (server_)
        server_->close();
}

PanelInstance::Claim PanelInstance::claim(const InstanceRequest& request, QString* message)
{
    QString error;
    // Without a private folder no lock is taken, and First is returned with a message, so the
    // panel starts without the check.
    folder_ = privateRuntimeFolder(&error);
    if (folder_.isEmpty()) {
        *message = QStringLiteral("cannot check for a panel on the same configuration: ") + error;
        return Claim::First;
    }
    lock_ = std::make_unique<QLockFile>(folder_ + QLatin1Char('/') + name_ + QStringLiteral(".lock"));
    lock_->setStaleLockTime(0);  // a lock is stale only when its process is gone, however old
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        // tryLock(0) does not wait. The winner starts listening, and a failure to listen only sets
        // the message, so the result is still First.
        if (lock_->tryLock(0)) {
            listen(message);
            return Claim::First;
        }
        // nullopt means nothing is listening yet, so the loop retries; HandedOver and NoAnswer end
        // the claim.
        if (const std::optional<Claim> outcome = handOver(request, message))
            return *outcome;
        if (waited.elapsed() > kStartingMs) {
            qint64 pid = 0;
            QString host, program;
            lock_->getLockInfo(&pid, &host, &program);
            *message = QStringLiteral("a panel (process %1) runs on this configuration but cannot be reached").arg(pid);
            return Claim::NoAnswer;
        }
        QThread::msleep(100);  // it is starting, or just ended
    }
}

std::optional<PanelInstance::Claim> PanelInstance::handOver(const InstanceRequest& request, QString* message)
{
    QLocalSocket socket;
    socket.connectToServer(folder_ + QLatin1Char('/') + name_ + QStringLiteral(".socket"));
    if (!socket.waitForConnected(kConnectMs))
        return std::nullopt;
    // The peer is checked before anything is written, so the request never reaches a socket of
    // another user.
    if (!peerIsThisUser(socket.socketDescriptor())) {
        *message = QStringLiteral("the socket of the running panel belongs to another user");
        return Claim::NoAnswer;
    }
    socket.write(encodeRequest(request));
    QByteArray answer;
    QElapsedTimer waited;
    waited.start();
    // Reads until a newline arrives, kAnswerMs passes or the socket disconnects; the final readAll
    // catches bytes that arrived with the disconnect.
    while (!answer.contains('\n') && waited.elapsed() < kAnswerMs && socket.state() == QLocalSocket::ConnectedState) {
        socket.waitForReadyRead(100);
        answer += socket.readAll();
    }
    answer += socket.readAll();
    if (answer.startsWith("ok\n"))
        return Claim::HandedOver;
    *message = QStringLiteral("the panel running on this configuration did not take the request");
    return Claim::NoAnswer;
}

bool PanelInstance::listen(QString* message)
{
    const QString path = folder_ + QLatin1Char('/') + name_ + QStringLiteral(".socket");
    // The lock is ours: a socket file left there belongs to a panel that crashed.
    QLocalServer::removeServer(path);
    server_ = new QLocalServer(this);
    // Besides this option, each peer is still checked by uid in accept.
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server_->listen(path)) {
        *message = QStringLiteral("later starts cannot reach this panel: ") + server_->errorString();
        return false;
    }
    connect(server_, &QLocalServer::newConnection, this, &PanelInstance::accept);
    return true;
}

void PanelInstance::accept()
{
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        if (!peerIsThisUser(socket->socketDescriptor())) {
            socket->abort();
            continue;
        }
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readRequest(socket); });
        // Data that arrived before readyRead was connected may not signal again, so it is read
        // now.
        if (socket->bytesAvailable() > 0)
            readRequest(socket);
    }
}

void PanelInstance::readRequest(QLocalSocket* socket)
{
    // Without a full line it waits for more data, unless more than kLongestRequest bytes are
    // already buffered.
    if (!socket->canReadLine()) {
        if (socket->bytesAvailable() > kLongestRequest)
            socket->abort();
        return;
    }
    const std::optional<InstanceRequest> request = decodeRequest(socket->readLine(kLongestRequest));
    // The answer comes before the handler runs, so "ok" means the line was decoded, not that the
    // request was carried out.
    socket->write(request ? "ok\n" : "error\n");
    socket->flush();
    socket->disconnectFromServer();
    if (!request)
        return;
    if (!handler_) {
        waiting_.push_back(*request);
        return;
    }
    // Not inside the socket's signal: a click may run a macro with loops of its own.
    QTimer::singleShot(0, this, [this, request = *request] { handler_(request); });
}

void PanelInstance::setHandler(std::function<void(const InstanceRequest&)> handler)
{
    handler_ = std::move(handler);
    // std::exchange empties waiting_ before scheduling, so each waiting request is delivered once,
    // in its arrival order.
    for (const InstanceRequest& request : std::exchange(waiting_, {}))
        QTimer::singleShot(0, this, [this, request] { handler_(request); });
}

}  // namespace app
