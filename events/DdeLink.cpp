/*
 * Carries one text item between programs over the session bus. The dde helpers turn a topic into a
 * bus name and an item into an object path. DdeServer exports an object with a Text property and
 * competes for the topic's name, always allowing replacement; send() sets the text, asks to take
 * the name over when it does not hold it, and restarts a single-shot timer that clears the text.
 * DdeClient tracks who owns the topic's name, fetches Text from each new owner, and then follows
 * PropertiesChanged from that owner only. A generation counter drops answers that arrive after the
 * owner has changed. Every bus call is asynchronous except offeredTopics, which waits on
 * ListNames.
 */
#include "events/DdeLink.h"

#include <QDBusArgument>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <QDBusVariant>
#include <QVariantMap>
#include <algorithm>

namespace events {

namespace {

const QString kBusService = QStringLiteral("org.freedesktop.DBus");
const QString kBusPath = QStringLiteral("/org/freedesktop/DBus");
const QString kBusInterface = QStringLiteral("org.freedesktop.DBus");
const QString kProperties = QStringLiteral("org.freedesktop.DBus.Properties");
const QString kTextProperty = QStringLiteral("Text");
// Checked against the whole bus name, prefix included, not against the escaped parts alone.
constexpr int kMaxBusName = 255;

// RequestName flags of the bus.
constexpr uint kAllowReplacement = 0x1;
// requestName always sends kAllowReplacement, so a later sender can take the name, and adds this
// flag for a take-over: 0x3 against 0x1.
constexpr uint kReplaceExisting = 0x2;

// ASCII letters and digits only. A UTF-8 byte of 0x80 or more falls outside every range whether
// char is signed or not, so it is always escaped.
bool isPlain(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

namespace dde {

QString escapeName(const QString& name)
{
    const QByteArray bytes = name.toLower().toUtf8();
    if (bytes.isEmpty())
        return QStringLiteral("_");
    QString out;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        // Examples: "Ab1" gives "ab1", "1x" gives "_31x" (leading digit), "my app" gives
        // "my_20app", and "é" gives "_c3_a9" from its two UTF-8 bytes.
        if (isPlain(c) && !(i == 0 && isDigit(c)))
            out += QLatin1Char(c);
        else
            out += QStringLiteral("_%1").arg(static_cast<uint>(static_cast<uchar>(c)), 2, 16, QLatin1Char('0'));
    }
    return out;
}

std::optional<QString> unescapeName(const QString& element)
{
    // A lone "_" is how escapeName writes an empty name, so it comes back as an empty string.
    if (element == QLatin1String("_"))
        return QString();
    QByteArray bytes;
    for (qsizetype i = 0; i < element.size(); ++i) {
        const QChar c = element[i];
        if (c == QLatin1Char('_')) {
            bool ok = false;
            const uint value = element.mid(i + 1, 2).toUInt(&ok, 16);
            // "_" needs two more characters that parse as hex. With i + 2 past the end, the second
            // digit is missing, so "_3" at the end is rejected.
            if (!ok || i + 2 >= element.size())
                return std::nullopt;
            bytes += static_cast<char>(value);
            i += 2;
        } else if (c.unicode() < 128 && isPlain(static_cast<char>(c.unicode()))) {
            bytes += static_cast<char>(c.unicode());
        } else {
            return std::nullopt;
        }
    }
    return QString::fromUtf8(bytes);
}

std::optional<QString> busNameForTopic(const QString& topic)
{
    // Only the first "|" splits the topic. "Excel|Sheet1" gives the prefix plus "excel.sheet1",
    // while "A|b|c" keeps "b|c" as its topic, escaped to "b_7cc".
    const qsizetype bar = topic.indexOf(QLatin1Char('|'));
    const QString app = bar < 0 ? kOwnApp : topic.left(bar);
    const QString name = kBusNamePrefix + escapeName(app) + QLatin1Char('.') + escapeName(bar < 0 ? topic : topic.mid(bar + 1));
    if (name.size() > kMaxBusName)
        return std::nullopt;
    return name;
}

QString objectPathForItem(const QString& item) { return kObjectPathPrefix + escapeName(item); }

std::optional<QString> topicForBusName(const QString& busName)
{
    if (!busName.startsWith(kBusNamePrefix))
        return std::nullopt;
    // Exactly two dot-separated elements must follow the prefix, and both must unescape. The
    // result is folded to lower case, as escaping left it.
    const QStringList parts = busName.mid(kBusNamePrefix.size()).split(QLatin1Char('.'));
    if (parts.size() != 2)
        return std::nullopt;
    const auto app = unescapeName(parts[0]);
    const auto topic = unescapeName(parts[1]);
    if (!app || !topic)
        return std::nullopt;
    return *app + QLatin1Char('|') + *topic;
}

QString linkText(const QString& text)
{
    QString out = text;
    // Both sides apply this before comparing with the current text, so "a" with a NUL and "a"
    // count as the same text.
    out.remove(QChar(0));
    return out;
}

std::optional<QStringList> offeredTopics(const QDBusConnection& bus)
{
    if (!bus.isConnected())
        return std::nullopt;
    // Waits for the bus's answer. An error reply or an empty argument list gives nullopt, and
    // names outside the prefix are skipped.
    const QDBusMessage reply =
        bus.call(QDBusMessage::createMethodCall(kBusService, kBusPath, kBusInterface, QStringLiteral("ListNames")));
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return std::nullopt;
    QStringList topics;
    for (const QString& name : reply.arguments().constFirst().toStringList())
        if (const auto topic = topicForBusName(name))
            topics << *topic;
    std::sort(topics.begin(), topics.end());
    return topics;
}

}  // namespace dde

DdeServer::DdeServer(const QDBusConnection& bus, const QString& topic, const QString& item, QObject* parent)
    : QObject(parent), bus_(bus), path_(dde::objectPathForItem(item))
{
    // Set up before any early return, so send() still clears the text on its timer when the item
    // is not offered.
    clear_.setSingleShot(true);
    connect(&clear_, &QTimer::timeout, this, [this] {
        setText(QString());
        emit cleared();
    });
    const auto name = dde::busNameForTopic(topic);
    // Failures are checked in order: bus, then name length, then object registration. problem_
    // keeps the first one, and offered_ stays false.
    if (!bus_.isConnected()) {
        problem_ = QStringLiteral("the session bus cannot be reached");
        return;
    }
    if (!name) {
        problem_ = QStringLiteral("the topic \"%1\" is too long for the session bus").arg(topic);
        return;
    }
    busName_ = *name;
    // Registration fails when path_ is already taken on this connection. ExportAllProperties
    // exposes Text under the interface named in the class info.
    if (!bus_.registerObject(path_, this, QDBusConnection::ExportAllProperties)) {
        problem_ = QStringLiteral("the item \"%1\" is offered twice on one connection").arg(item);
        return;
    }
    offered_ = true;
    // The bus tells each program what it gained and lost (no sender named: see DdeClient).
    bus_.connect(QString(), kBusPath, kBusInterface, QStringLiteral("NameAcquired"), this, SLOT(onNameAcquired(QString)));
    bus_.connect(QString(), kBusPath, kBusInterface, QStringLiteral("NameLost"), this, SLOT(onNameLost(QString)));
    // Joins the name's queue without pushing out a current holder.
    requestName(false);
}

void DdeServer::onNameAcquired(const QString& name)
{
    // These signals arrive for every name this connection gains or loses, so only the topic's name
    // counts. Both outcomes reset takeOverAsked_ so the next send may ask again.
    if (name != busName_)
        return;
    holds_ = true;
    takeOverAsked_ = false;
}

void DdeServer::onNameLost(const QString& name)
{
    if (name != busName_)
        return;
    holds_ = false;
    takeOverAsked_ = false;
}

DdeServer::~DdeServer()
{
    if (!offered_)
        return;
    // Runs only when offered; the object leaves the bus before the name is released.
    bus_.unregisterObject(path_);
    // Not waiting for the answer: the bus hands the topic to the next in its queue.
    QDBusMessage release = QDBusMessage::createMethodCall(kBusService, kBusPath, kBusInterface, QStringLiteral("ReleaseName"));
    release << busName_;
    bus_.send(release);
}

void DdeServer::requestName(bool takeOver)
{
    // Asked without waiting; NameAcquired and NameLost tell the outcome.
    QDBusMessage request = QDBusMessage::createMethodCall(kBusService, kBusPath, kBusInterface, QStringLiteral("RequestName"));
    request << busName_ << (kAllowReplacement | (takeOver ? kReplaceExisting : 0u));
    auto* call = new QDBusPendingCallWatcher(bus_.asyncCall(request), this);
    // The watcher is deleted later, and the flag resets whatever the answer was.
    connect(call, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* done) {
        done->deleteLater();
        // A holder that does not give the name up leaves us in the queue: ask again next time.
        takeOverAsked_ = false;
    });
}

void DdeServer::send(const QString& text, int clearAfterMs)
{
    setText(text);
    // A take-over is asked only when offered, the text is not empty, the name is not held and no
    // request is outstanding. An empty send only clears the text.
    if (offered_ && !text_.isEmpty() && !holds_ && !takeOverAsked_) {
        takeOverAsked_ = true;
        requestName(true);
    }
    // Restarts the single-shot timer: sends at 0 and 3000 ms with 4000 clear the text at 7000 ms.
    clear_.start(clearAfterMs);
}

void DdeServer::setText(const QString& text)
{
    const QString next = dde::linkText(text);
    // An unchanged text sends no signal. text_ still updates when not offered, so text() always
    // reflects the last text set.
    if (next == text_)
        return;
    text_ = next;
    if (!offered_)
        return;
    QDBusMessage changed = QDBusMessage::createSignal(path_, kProperties, QStringLiteral("PropertiesChanged"));
    // The arguments are the interface, a map with only Text, and an empty list of invalidated
    // properties.
    changed << dde::kItemInterface << QVariantMap{{kTextProperty, text_}} << QStringList();
    bus_.send(changed);
}

DdeClient::DdeClient(const QDBusConnection& bus, const QString& topic, const QString& item, QObject* parent)
    : QObject(parent), bus_(bus), path_(dde::objectPathForItem(item))
{
    const auto name = dde::busNameForTopic(topic);
    // With no bus or a name too long, the client stays unlinked and its text stays empty.
    if (!bus_.isConnected() || !name)
        return;
    busName_ = *name;
    auto* watcher = new QDBusServiceWatcher(busName_, bus_, QDBusServiceWatcher::WatchForOwnerChange, this);
    connect(watcher, &QDBusServiceWatcher::serviceOwnerChanged, this,
            [this](const QString&, const QString&, const QString& newOwner) { setOwner(newOwner); });
    // Any sender, filtered by hand: naming the topic's bus name here would make the bus
    // library look its owner up and wait for the answer.
    bus_.connect(QString(), path_, kProperties, QStringLiteral("PropertiesChanged"), {dde::kItemInterface}, QString(), this,
                 SLOT(onPropertiesChanged(QDBusMessage)));
    QDBusMessage ask = QDBusMessage::createMethodCall(kBusService, kBusPath, kBusInterface, QStringLiteral("GetNameOwner"));
    ask << busName_;
    auto* call = new QDBusPendingCallWatcher(bus_.asyncCall(ask), this);
    // Captured before the call. If an owner change is seen first, generation_ moves on and this
    // answer is dropped. An error reply, as when nobody owns the name, leaves owner_ empty.
    const quint64 generation = generation_;
    connect(call, &QDBusPendingCallWatcher::finished, this, [this, generation](QDBusPendingCallWatcher* done) {
        done->deleteLater();
        const QDBusPendingReply<QString> reply = *done;
        // An owner change seen meanwhile is newer than this answer.
        if (generation == generation_ && !reply.isError())
            setOwner(reply.value());
    });
}

void DdeClient::setOwner(const QString& owner)
{
    // Bumping the generation drops any Get answer still pending from the former owner.
    ++generation_;
    owner_ = owner;
    // An empty owner means nobody offers the topic, so the text is cleared.
    if (owner_.isEmpty()) {
        setText(QString());
        return;
    }
    // Sent to the owner's unique name rather than the topic's name, so the answer comes from that
    // owner.
    QDBusMessage get = QDBusMessage::createMethodCall(owner_, path_, kProperties, QStringLiteral("Get"));
    get << dde::kItemInterface << kTextProperty;
    auto* call = new QDBusPendingCallWatcher(bus_.asyncCall(get), this);
    const quint64 generation = generation_;
    connect(call, &QDBusPendingCallWatcher::finished, this,
            [this, generation](QDBusPendingCallWatcher* done) { answered(done, generation); });
}

void DdeClient::answered(QDBusPendingCallWatcher* call, quint64 generation)
{
    call->deleteLater();
    // An answer belonging to an earlier owner is ignored.
    if (generation != generation_)
        return;
    // A holder without the item (or one that ended meanwhile) offers nothing.
    const QDBusPendingReply<QDBusVariant> reply = *call;
    setText(reply.isError() ? QString() : reply.value().variant().toString());
}

void DdeClient::onPropertiesChanged(const QDBusMessage& message)
{
    // Replies and signals of one sender arrive in the order it sent them, so the newest
    // of either is the item's text.
    if (owner_.isEmpty() || message.service() != owner_ || message.arguments().size() < 2)
        return;
    // The first argument is the interface and the second is the changed map. qdbus_cast unpacks it
    // from its bus argument form. A signal without Text leaves the text as it was.
    const QVariantMap changed = qdbus_cast<QVariantMap>(message.arguments().at(1));
    const auto text = changed.constFind(kTextProperty);
    if (text != changed.constEnd())
        setText(text->toString());
}

void DdeClient::setText(const QString& text)
{
    const QString next = dde::linkText(text);
    // textChanged is emitted only when the text really changes after NUL removal.
    if (next == text_)
        return;
    text_ = next;
    emit textChanged(text_);
}

}  // namespace events
