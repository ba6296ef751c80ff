#pragma once
// The DDE link between programs, carried by the user's session bus (so only the same
// user's programs take part).
//
// Names. A topic "App|Topic" names the topic of the program App; a topic without "|" is
// one of ours (App "Tippomatic"). App, topic and item are compared without regard to case,
// so each is folded to lower case and escaped into the characters the bus allows: ASCII
// letters and digits stay, every other byte of its UTF-8 form becomes "_" and two
// lower-case hex digits, a leading digit is escaped too, and an empty name is "_".
//   App|Topic -> the bus name  org.tippomatic.dde.<app>.<topic>
//   Item      -> the object    /org/tippomatic/dde/<item>
// The item object has the interface org.tippomatic.Dde.Item with one string property,
// Text; each change is announced with org.freedesktop.DBus.Properties.PropertiesChanged.
// Texts on the link carry no NUL characters (the bus's strings cannot).
//
// Several programs may offer the same topic: the bus name is requested so that the one
// that last sent a text holds it and the others wait in the bus's queue, taking it back
// when it ends.
#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <optional>

class QDBusMessage;
class QDBusPendingCallWatcher;

namespace events {

namespace dde {

inline const QString kOwnApp = QStringLiteral("Tippomatic");
inline const QString kBusNamePrefix = QStringLiteral("org.tippomatic.dde.");
inline const QString kObjectPathPrefix = QStringLiteral("/org/tippomatic/dde/");
inline const QString kItemInterface = QStringLiteral("org.tippomatic.Dde.Item");
// A text the send box offers is taken back this long after it was sent.
constexpr int kSendClearMs = 4000;

// One escaped element and back (nullopt for an element no escaping makes).
QString escapeName(const QString& name);
std::optional<QString> unescapeName(const QString& element);

// The bus name of a topic ("App|Topic" or a plain topic of ours); nullopt when it is too
// long for the bus (255 characters).
std::optional<QString> busNameForTopic(const QString& topic);
QString objectPathForItem(const QString& item);
// A bus name of the link back as "app|topic" (folded); nullopt for other names.
std::optional<QString> topicForBusName(const QString& busName);
// What a text on the link becomes: NUL characters dropped.
QString linkText(const QString& text);
// The topics offered on the bus now, sorted (asks the bus and waits for its answer).
// nullopt when the bus does not answer.
std::optional<QStringList> offeredTopics(const QDBusConnection& bus);

}  // namespace dde

// Offers one item under one topic: the send box of a panel or of the command line.
class DdeServer : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.tippomatic.Dde.Item")
    Q_PROPERTY(QString Text READ text)
public:
    DdeServer(const QDBusConnection& bus, const QString& topic, const QString& item, QObject* parent = nullptr);
    ~DdeServer() override;

    // Whether the item is on the bus (the bus name may still be held by another sender).
    bool offered() const { return offered_; }
    // Why not, for the user; empty when offered.
    QString problem() const { return problem_; }
    QString text() const { return text_; }
    // Offers the text now, taking the topic over from other senders, and clears it again
    // `clearAfterMs` later (a new text restarts that time).
    void send(const QString& text, int clearAfterMs = dde::kSendClearMs);

signals:
    // The text was taken back (kSendClearMs after the last send).
    void cleared();

private slots:
    void onNameAcquired(const QString& name);
    void onNameLost(const QString& name);

private:
    void setText(const QString& text);
    void requestName(bool takeOver);

    QDBusConnection bus_;
    QString busName_;
    QString path_;
    QString text_;
    QString problem_;
    bool offered_ = false;
    bool holds_ = false;           // the bus says we hold the topic's name
    bool takeOverAsked_ = false;   // until the bus answers, one request is enough
    QTimer clear_;
};

// Follows one item of one topic as a client: connects whenever a program offers the
// topic and reports each change of its text. Never waits for a peer.
class DdeClient : public QObject {
    Q_OBJECT
public:
    DdeClient(const QDBusConnection& bus, const QString& topic, const QString& item, QObject* parent = nullptr);

    // What the link holds now; empty while no program offers the topic.
    QString text() const { return text_; }
    bool linked() const { return !owner_.isEmpty(); }

signals:
    void textChanged(const QString& text);

private slots:
    void onPropertiesChanged(const QDBusMessage& message);

private:
    void setOwner(const QString& owner);
    void answered(QDBusPendingCallWatcher* call, quint64 generation);
    void setText(const QString& text);

    QDBusConnection bus_;
    QString busName_;
    QString path_;
    QString owner_;          // the unique name that holds the topic now
    quint64 generation_ = 0; // counts owner changes, so a late answer of a former owner is dropped
    QString text_;
};

}  // namespace events
