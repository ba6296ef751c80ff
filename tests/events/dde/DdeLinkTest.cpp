// The DDE link's names, and servers and clients on a private bus (a dbus-daemon started
// for the test), each on a connection of its own as separate programs would be.
#include "support/PrivateBus.h"
#include "events/DdeLink.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <functional>

namespace {

namespace dde = events::dde;

// Ten minutes, longer than any wait in these tests, so the text never expires mid-test.
constexpr int kLongMs = 600000;  // a sent text that stays for the whole test

using testing_support::waitFor;

// Each test gets a private dbus-daemon, or is skipped when none is installed. program() opens a
// named connection to it, as a separate program would have.
class PrivateBus : public testing::Test {
protected:
    void SetUp() override
    {
        if (!testing_support::PrivateDbusDaemon::available())
            GTEST_SKIP() << "dbus-daemon is not installed";
        ASSERT_NO_FATAL_FAILURE(daemon_.start());
        address_ = daemon_.address;
    }
    void TearDown() override
    {
        // Named Qt connections are looked up by name, so without disconnecting, the next test's
        // "receiver" would get the connection to the stopped daemon.
        for (const QString& name : names_)
            QDBusConnection::disconnectFromBus(name);
        daemon_.stop();
    }
    // A connection of its own, as another program has.
    QDBusConnection program(const QString& name)
    {
        names_ << name;
        return QDBusConnection::connectToBus(address_, name);
    }

    testing_support::PrivateDbusDaemon daemon_;
    QString address_;
    QStringList names_;
};

}  // namespace

// A plain topic is taken as a Tippomatic topic, the case is folded, and characters not allowed in
// a bus name are escaped; the reverse mapping gives back the full lower-case topic.
TEST(DdeNames, TopicsAndItemsMapToBusNamesAndObjects)
{
    const struct {
        const char* topic;
        const char* busName;
    } topics[] = {
        {"TP_DDE", "org.tippomatic.dde.tippomatic.tp_5fdde"},  // a plain topic is ours
        {"Tippomatic|TP_DDE", "org.tippomatic.dde.tippomatic.tp_5fdde"},
        {"tippomatic|tp_dde", "org.tippomatic.dde.tippomatic.tp_5fdde"},  // case does not count
        {"Excel|[Book1]Sheet1", "org.tippomatic.dde.excel._5bbook1_5dsheet1"},
        {"9App|", "org.tippomatic.dde._39app._"},  // no leading digit; empty topic
        {"Büro|a.b c", "org.tippomatic.dde.b_c3_bcro.a_2eb_20c"},
    };
    for (const auto& t : topics) {
        const QString topic = QString::fromUtf8(t.topic);
        EXPECT_EQ(dde::busNameForTopic(topic).value_or(QString()).toStdString(), t.busName) << t.topic;
        const QString full = topic.contains(QLatin1Char('|')) ? topic : QStringLiteral("Tippomatic|") + topic;
        EXPECT_EQ(dde::topicForBusName(QString::fromUtf8(t.busName)), full.toLower()) << t.topic;
    }
    EXPECT_EQ(dde::objectPathForItem(QStringLiteral("DDE_Send")), QStringLiteral("/org/tippomatic/dde/dde_5fsend"));
    // D-Bus bus names are limited to 255 characters, so a 300-character topic has no name.
    EXPECT_EQ(dde::busNameForTopic(QString(300, QLatin1Char('t'))), std::nullopt);
    // Names outside the prefix, or with an escape that does not decode, give no topic.
    EXPECT_EQ(dde::topicForBusName(QStringLiteral("org.freedesktop.DBus")), std::nullopt);
    EXPECT_EQ(dde::topicForBusName(QStringLiteral("org.tippomatic.dde.a_zz.b")), std::nullopt);
}

TEST_F(PrivateBus, AClientFollowsTheTopicsSenderAndItsText)
{
    events::DdeClient client(program(QStringLiteral("receiver")), QStringLiteral("Tippomatic|TP_DDE"),
                             QStringLiteral("DDE_Send"));
    // Every change is recorded, including the empty text when a sent text expires or the sender
    // goes.
    QStringList seen;
    QObject::connect(&client, &events::DdeClient::textChanged, [&seen](const QString& text) { seen << text; });
    {
        // The server lives only in this block, so its end is what unlinks the client.
        events::DdeServer server(program(QStringLiteral("sender")), QStringLiteral("TP_DDE"), QStringLiteral("DDE_Send"));
        ASSERT_TRUE(server.offered()) << server.problem().toStdString();
        ASSERT_TRUE(waitFor([&] { return client.linked(); })) << "the client links when the topic appears";
        // The 50 ms span makes the text expire, so the client sees it emptied.
        server.send(QStringLiteral("{/CLIP.TXT.SET hi}"), 50);
        ASSERT_TRUE(waitFor([&] { return client.text() == QLatin1String("{/CLIP.TXT.SET hi}"); }));
        ASSERT_TRUE(waitFor([&] { return client.text().isEmpty(); })) << "the sent text is taken back";
        const auto topics = dde::offeredTopics(program(QStringLiteral("lister")));
        EXPECT_EQ(topics, QStringList{QStringLiteral("tippomatic|tp_dde")});
        server.send(QStringLiteral("last"), kLongMs);
        ASSERT_TRUE(waitFor([&] { return client.text() == QLatin1String("last"); }));
    }
    ASSERT_TRUE(waitFor([&] { return !client.linked(); })) << "the sender ended";
    // The four changes are the short text, its expiry, "last", and the empty text left when the
    // sender ended.
    EXPECT_EQ(seen, (QStringList{QStringLiteral("{/CLIP.TXT.SET hi}"), QString(), QStringLiteral("last"), QString()}));
}

TEST_F(PrivateBus, TheLastSenderHoldsTheTopicAndTheOtherTakesItBack)
{
    events::DdeClient client(program(QStringLiteral("receiver")), QStringLiteral("TP_DDE"), QStringLiteral("DDE_Send"));
    events::DdeServer first(program(QStringLiteral("first")), QStringLiteral("TP_DDE"), QStringLiteral("DDE_Send"));
    first.send(QStringLiteral("one"), kLongMs);
    ASSERT_TRUE(waitFor([&] { return client.text() == QLatin1String("one"); }));
    // Another program takes the topic over by sending, and then dies without a word.
    QProcess second;
    // The test binary itself is started in its --send mode against this daemon, so the takeover
    // comes from another process.
    second.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--send"), address_, QStringLiteral("two")});
    ASSERT_TRUE(waitFor([&] { return client.text() == QLatin1String("two"); }));
    // Killing it ends the connection with no cleanup, yet the first server's text comes back.
    second.kill();
    second.waitForFinished();
    ASSERT_TRUE(waitFor([&] { return client.text() == QLatin1String("one"); })) << "the first holds the topic again";
}

TEST_F(PrivateBus, HostileTextsArriveSafely)
{
    events::DdeClient client(program(QStringLiteral("receiver")), QStringLiteral("TP_DDE"), QStringLiteral("DDE_Send"));
    events::DdeServer server(program(QStringLiteral("sender")), QStringLiteral("TP_DDE"), QStringLiteral("DDE_Send"));
    const QString megabyte(1 << 20, QLatin1Char('x'));
    // A lone surrogate has no UTF-8 form of its own, so what arrives is Qt's UTF-8 round trip of
    // it.
    const QString lone = QStringLiteral("a") + QChar(0xD800) + QStringLiteral("b");  // not encodable as it stands
    const struct {
        QString sent;
        QString arrives;
    } cases[] = {
        {megabyte, megabyte},
        {QStringLiteral("a") + QChar(0) + QStringLiteral("b"), QStringLiteral("ab")},
        {lone, QString::fromUtf8(lone.toUtf8())},
    };
    for (const auto& c : cases) {
        server.send(c.sent, kLongMs);
        EXPECT_TRUE(waitFor([&] { return client.text() == c.arrives; })) << c.arrives.left(20).toStdString();
    }
    // A flood: the client keeps up and ends on the newest text.
    for (int i = 0; i < 1000; ++i)
        server.send(QStringLiteral("flood %1").arg(i), kLongMs);
    EXPECT_TRUE(waitFor([&] { return client.text() == QLatin1String("flood 999"); }));
}

TEST(DdeNames, WithoutABusNothingIsOffered)
{
    // A named connection that was never opened is not connected, so the server reports a problem
    // instead of offering.
    events::DdeServer server(QDBusConnection(QStringLiteral("no such bus")), QStringLiteral("TP_DDE"), QStringLiteral("x"));
    EXPECT_FALSE(server.offered());
    EXPECT_FALSE(server.problem().isEmpty());
    EXPECT_EQ(dde::offeredTopics(QDBusConnection(QStringLiteral("no such bus"))), std::nullopt);
}

int main(int argc, char** argv)
{
    // The application object is created first, because both modes need its event loop for D-Bus.
    QCoreApplication app(argc, argv);
    // --send ADDRESS TEXT: a sender in a process of its own, until it is killed.
    const QStringList arguments = QCoreApplication::arguments();
    // Only exactly "--send ADDRESS TEXT" selects sender mode; any other arguments run the tests.
    if (arguments.size() == 4 && arguments[1] == QLatin1String("--send")) {
        events::DdeServer server(QDBusConnection::connectToBus(arguments[2], QStringLiteral("sender")),
                                 QStringLiteral("TP_DDE"), QStringLiteral("DDE_Send"));
        server.send(arguments[3], kLongMs);
        // The event loop keeps the sender on the bus until the process is killed.
        return QCoreApplication::exec();
    }
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
