/*
 * Implements the "dde" subcommand. "names" lists the topics that events::dde::offeredTopics finds
 * on the session bus. "send" collects its options and one TEXT, and offers the text through an
 * events::DdeServer. It then runs the Qt event loop until the server emits cleared, and makes one
 * blocking bus call before it returns. Failures return Problems and bad arguments return Usage,
 * each with a one-line message on stderr.
 */
#include "app/CliDde.h"

#include "app/CliCommands.h"
#include "events/DdeLink.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <cstdio>

namespace cli {

namespace {

// The upper bound for --hold: 24 * 3600 = 86400 seconds, the number the usage message names.
constexpr double kLongestHoldSeconds = 24 * 3600;

// Runtime failure: prints the reason with the "dde" prefix and gives exit status 1.
int fail(const QString& why)
{
    std::fprintf(stderr, "tippomatic-cli dde: %s\n", qPrintable(why));
    return Problems;
}

// Bad arguments: same message form as fail, but gives exit status 2.
int usageError(const QString& why)
{
    std::fprintf(stderr, "tippomatic-cli dde: %s\n", qPrintable(why));
    return Usage;
}

int names()
{
    const auto topics = events::dde::offeredTopics(QDBusConnection::sessionBus());
    // An empty result means the bus could not be queried, which is different from an empty topic
    // list (that prints nothing and returns Ok).
    if (!topics)
        return fail(QStringLiteral("the session bus cannot be reached"));
    for (const QString& topic : *topics)
        std::printf("%s\n", qPrintable(topic));
    return Ok;
}

// Takes the list by value because takeFirst consumes it. Options may come anywhere, and every
// other word is collected as text, so "send --hold 1.5 hi" gives holdMs 1500 and texts ["hi"].
int send(QStringList arguments)
{
    QString topic = QStringLiteral("TP_DDE");
    QString item = QStringLiteral("DDE_Send");
    int holdMs = events::dde::kSendClearMs;
    QStringList texts;
    while (!arguments.isEmpty()) {
        const QString argument = arguments.takeFirst();
        const bool named = argument == QLatin1String("--topic") || argument == QLatin1String("--item")
                           || argument == QLatin1String("--hold");
        if (!named) {
            texts << argument;
            continue;
        }
        // An option given as the last argument has no value, which is a usage error rather than
        // being read as text.
        if (arguments.isEmpty())
            return usageError(QStringLiteral("missing value after %1").arg(argument));
        const QString value = arguments.takeFirst();
        if (argument == QLatin1String("--topic")) {
            topic = value;
        } else if (argument == QLatin1String("--item")) {
            item = value;
        } else {
            bool ok = false;
            const double seconds = value.toDouble(&ok);
            if (!ok || seconds < 0 || seconds > kLongestHoldSeconds)
                return usageError(QStringLiteral("--hold takes seconds from 0 to 86400"));
            // Truncates toward zero: 0.0015 s gives 1 ms, and the largest hold of 86400 s gives
            // 86,400,000 ms, which fits an int.
            holdMs = static_cast<int>(seconds * 1000);
        }
    }
    // Zero texts or two texts ("send a b") are refused. An unknown word starting with "--" also
    // counts as text here.
    if (texts.size() != 1)
        return usageError(QStringLiteral("send takes one TEXT"));

    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return fail(QStringLiteral("the session bus cannot be reached"));
    {
        // The server lives only inside this block, so it is destroyed before the final bus call
        // below.
        events::DdeServer server(bus, topic, item);
        if (!server.offered())
            return fail(server.problem());
        // Connected before send, so the quit is already wired when the server clears the text and
        // ends the event loop.
        QObject::connect(&server, &events::DdeServer::cleared, QCoreApplication::instance(), &QCoreApplication::quit);
        server.send(texts.constFirst(), holdMs);
        QCoreApplication::exec();
    }
    // One answered call after the last messages: the empty text and the released topic
    // have left before the program ends.
    bus.call(QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
                                            QStringLiteral("org.freedesktop.DBus"), QStringLiteral("GetId")));
    return Ok;
}

}  // namespace

int dde(const QStringList& arguments)
{
    // "names" must stand alone; "names x" falls through to the usage error.
    if (arguments == QStringList{QStringLiteral("names")})
        return names();
    // Everything after "send" is handed on, so "send" with nothing after it reaches send's
    // one-TEXT check.
    if (!arguments.isEmpty() && arguments.constFirst() == QLatin1String("send"))
        return send(arguments.mid(1));
    return usageError(QStringLiteral("use \"dde send [--topic TOPIC] [--item ITEM] [--hold SECONDS] TEXT\" or \"dde names\""));
}

}  // namespace cli
