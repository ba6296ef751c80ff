#pragma once
// A browser process driven over its debugging pipe: commands go to its file descriptor 3,
// replies and events come from its descriptor 4, each message a JSON text ended by a NUL
// byte. No port is opened, so no one but this process can drive the browser.
#include <QByteArray>
#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

class QSocketNotifier;

namespace commands {

// Splits the byte stream from the browser into messages.
class MessageFraming {
public:
    void feed(const QByteArray& bytes) { pending_.append(bytes); }
    // The next complete message, without its NUL.
    std::optional<QByteArray> next();
    // A message as it goes on the pipe.
    static QByteArray frame(const QJsonObject& message);

private:
    QByteArray pending_;
};

class BrowserProcess : public QObject {
public:
    // Starts the program with the two pipe ends on descriptors 3 and 4 and its output
    // and error output discarded. Null with `error` set when it cannot be started.
    static std::unique_ptr<BrowserProcess> start(const QString& program, const QStringList& arguments, QString* error);
    ~BrowserProcess() override;

    // False once the browser closed its end (it ended, crashed or was closed).
    bool alive() const { return readFd_ >= 0; }
    void send(const QJsonObject& message);
    // Reads what the browser has written so far; also done by the event loop.
    void readAvailable();

    std::function<void(const QJsonObject&)> onMessage;
    std::function<void()> onClosed;

private:
    BrowserProcess(int writeFd, int readFd);
    void closePipe();

    int writeFd_;
    int readFd_;
    MessageFraming framing_;
    std::unique_ptr<QSocketNotifier> notifier_;
};

}  // namespace commands
