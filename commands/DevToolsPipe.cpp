#include "commands/DevToolsPipe.h"

#include <QFile>
#include <QJsonDocument>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <ctime>
#include <fcntl.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace commands {

namespace {

constexpr int kCommandFd = 3;  // the browser reads our commands here
constexpr int kReplyFd = 4;    // ... and writes its replies and events here
constexpr int kFirstSafeFd = 10;  // above both, so moving them in the child never clobbers one

struct Pipe {
    int read = -1;
    int write = -1;
};

// A pipe whose ends lie above the descriptors the child wants, closed on exec.
bool makePipe(Pipe& p)
{
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0)
        return false;
    p.read = fcntl(fds[0], F_DUPFD_CLOEXEC, kFirstSafeFd);
    p.write = fcntl(fds[1], F_DUPFD_CLOEXEC, kFirstSafeFd);
    ::close(fds[0]);
    ::close(fds[1]);
    return p.read >= 0 && p.write >= 0;
}

void closeFd(int& fd)
{
    if (fd >= 0)
        ::close(fd);
    fd = -1;
}

// Writes all of it; a browser that went away gives EPIPE, not a SIGPIPE that would end
// this program (the signal is held back on this thread for the write and then dropped).
bool writeAll(int fd, const QByteArray& bytes)
{
    sigset_t pipeSignal, previous;
    sigemptyset(&pipeSignal);
    sigaddset(&pipeSignal, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipeSignal, &previous);
    qsizetype done = 0;
    bool ok = true;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            ok = false;
            break;
        }
        done += n;
    }
    if (!ok) {
        const timespec none{0, 0};
        sigtimedwait(&pipeSignal, nullptr, &none);
    }
    pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    return ok;
}

}  // namespace

std::optional<QByteArray> MessageFraming::next()
{
    const qsizetype end = pending_.indexOf('\0');
    if (end < 0)
        return std::nullopt;
    QByteArray message = pending_.left(end);
    pending_.remove(0, end + 1);
    return message;
}

QByteArray MessageFraming::frame(const QJsonObject& message)
{
    QByteArray bytes = QJsonDocument(message).toJson(QJsonDocument::Compact);
    bytes.append('\0');
    return bytes;
}

std::unique_ptr<BrowserProcess> BrowserProcess::start(const QString& program, const QStringList& arguments, QString* error)
{
    std::vector<std::string> texts{QFile::encodeName(program).toStdString()};
    for (const QString& a : arguments)
        texts.push_back(a.toLocal8Bit().toStdString());
    std::vector<char*> argv;
    for (std::string& t : texts)
        argv.push_back(t.data());
    argv.push_back(nullptr);

    Pipe commands, replies;
    if (!makePipe(commands) || !makePipe(replies)) {
        *error = QStringLiteral("no pipe for the browser: %1").arg(QString::fromLocal8Bit(strerror(errno)));
        for (int* fd : {&commands.read, &commands.write, &replies.read, &replies.write})
            closeFd(*fd);
        return nullptr;
    }
    // Started twice removed, so the browser belongs to the system's init once started and
    // never lingers as a zombie of ours, whenever it ends. Between fork and exec only
    // async-signal-safe calls.
    const pid_t middle = fork();
    if (middle == 0) {
        if (fork() != 0)
            _exit(0);
        const int devNull = ::open("/dev/null", O_RDWR);
        if (devNull >= 0) {
            dup2(devNull, 0);
            dup2(devNull, 1);
            dup2(devNull, 2);
        }
        dup2(commands.read, kCommandFd);
        dup2(replies.write, kReplyFd);
        execv(argv[0], argv.data());
        _exit(127);
    }
    closeFd(commands.read);
    closeFd(replies.write);
    if (middle < 0) {
        *error = QStringLiteral("the browser could not be started: %1").arg(QString::fromLocal8Bit(strerror(errno)));
        closeFd(commands.write);
        closeFd(replies.read);
        return nullptr;
    }
    int status = 0;
    while (waitpid(middle, &status, 0) < 0 && errno == EINTR) {
    }
    fcntl(replies.read, F_SETFL, fcntl(replies.read, F_GETFL) | O_NONBLOCK);
    return std::unique_ptr<BrowserProcess>(new BrowserProcess(commands.write, replies.read));
}

BrowserProcess::BrowserProcess(int writeFd, int readFd) : writeFd_(writeFd), readFd_(readFd)
{
    notifier_ = std::make_unique<QSocketNotifier>(readFd_, QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, this, [this] { readAvailable(); });
}

// Closing our ends ends the browser: it quits when its pipe goes.
BrowserProcess::~BrowserProcess() { closePipe(); }

void BrowserProcess::closePipe()
{
    notifier_.reset();
    closeFd(writeFd_);
    closeFd(readFd_);
}

void BrowserProcess::send(const QJsonObject& message)
{
    if (writeFd_ >= 0 && !writeAll(writeFd_, MessageFraming::frame(message)))
        closeFd(writeFd_);  // the reading side sees the end and tells
}

void BrowserProcess::readAvailable()
{
    bool ended = false;
    char buffer[65536];
    while (readFd_ >= 0) {
        const ssize_t n = ::read(readFd_, buffer, sizeof buffer);
        if (n > 0) {
            framing_.feed(QByteArray(buffer, n));
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        ended = n == 0 || errno != EAGAIN;
        break;
    }
    while (std::optional<QByteArray> message = framing_.next()) {
        const QJsonDocument document = QJsonDocument::fromJson(*message);
        if (document.isObject() && onMessage)
            onMessage(document.object());
    }
    if (ended) {
        closePipe();
        if (onClosed)
            onClosed();
    }
}

}  // namespace commands
