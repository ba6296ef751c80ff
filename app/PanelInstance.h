#pragma once
// One panel per configuration file and user. The first start of the GUI on a
// configuration holds a lock and listens on a local socket, both named after the user
// and the file; a later start on the same file hands its request over (bring the panel
// to the front, or click a button) and ends, so two panels never write one file. A
// panel on another configuration file has a socket of its own and runs beside.
#include <QLockFile>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QLocalServer;
class QLocalSocket;

namespace app {

// What a later start asks of the running panel.
struct InstanceRequest {
    enum class Kind { Raise, Button };
    Kind kind = Kind::Raise;
    QString button;  // "PROFILE,CAPTION" for Button

    bool operator==(const InstanceRequest&) const = default;
};

// One line on the socket: "raise" or "button PROFILE,CAPTION" (UTF-8, newline at the end).
QByteArray encodeRequest(const InstanceRequest& request);
// Nothing for a line that is not a request.
std::optional<InstanceRequest> decodeRequest(const QByteArray& line);

// "tippomatic-UID-HASH": the user id and a hash of the configuration file's full path
// (symbolic links resolved), so every way of naming one file meets one panel.
QString instanceName(const QString& configPath);

// A folder only this user can enter: $XDG_RUNTIME_DIR when it is ours and closed to
// others, else /tmp/tippomatic-UID (made with mode 0700, and checked, when missing).
// Empty, with the reason, when there is none.
QString privateRuntimeFolder(QString* error);

class PanelInstance : public QObject {
    Q_OBJECT
public:
    enum class Claim {
        First,       // no panel runs on this configuration: this one is it (and listens)
        HandedOver,  // the running panel took the request; this start ends
        NoAnswer,    // a panel holds the configuration but did not take the request
    };

    explicit PanelInstance(const QString& configPath, QObject* parent = nullptr);
    ~PanelInstance() override;

    // Becomes the panel of the configuration, or hands `request` to the one that is.
    // `message` says what went wrong (for NoAnswer), or why this start could not check
    // for another panel (First, then the start goes on alone).
    Claim claim(const InstanceRequest& request, QString* message);

    // Where the requests of later starts go. Those that came before the panel could
    // take them are passed on now, in order.
    void setHandler(std::function<void(const InstanceRequest&)> handler);

private:
    bool listen(QString* message);
    void accept();
    void readRequest(QLocalSocket* socket);
    std::optional<Claim> handOver(const InstanceRequest& request, QString* message);

    QString name_;
    QString folder_;
    std::unique_ptr<QLockFile> lock_;
    QLocalServer* server_ = nullptr;
    std::function<void(const InstanceRequest&)> handler_;
    std::vector<InstanceRequest> waiting_;
};

}  // namespace app
