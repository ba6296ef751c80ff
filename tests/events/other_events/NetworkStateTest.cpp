// The network state: NetworkManager's states mapped, and the follower against a fake
// NetworkManager on a private bus of its own (a dbus-daemon started for the test).
#include "support/PrivateBus.h"
#include "events/NetworkState.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDeadlineTimer>
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Serves State and StateChanged as NetworkManager does; counts the reads of State.
class FakeNetworkManager : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.NetworkManager")
    Q_PROPERTY(uint State READ state)
public:
    // Counts every read through the mutable field, so a test can see when the follower asks the
    // service. The method stays const for the property's READ.
    uint state() const
    {
        ++reads;
        return state_;
    }
    // The StateChanged signal goes out on the bus because the fixture registers the fake with
    // ExportAllSignals.
    void setState(uint state)
    {
        state_ = state;
        emit StateChanged(state);
    }
    mutable int reads = 0;

signals:
    void StateChanged(uint state);

private:
    // Starts at 70; the mapping test below treats every state from 50 on as connected.
    uint state_ = 70;
};

using testing_support::waitFor;

class PrivateBus : public testing::Test {
protected:
    // Skips the test when no dbus-daemon exists. The fake is exported on the "nm" connection, but
    // the service name is claimed only by serve(), so each test decides when NetworkManager
    // appears.
    void SetUp() override
    {
        if (!testing_support::PrivateDbusDaemon::available())
            GTEST_SKIP() << "dbus-daemon is not installed";
        ASSERT_NO_FATAL_FAILURE(daemon_.start());
        address_ = daemon_.address;
        serviceBus_ = std::make_unique<QDBusConnection>(QDBusConnection::connectToBus(address_, QStringLiteral("nm")));
        ASSERT_TRUE(serviceBus_->isConnected());
        ASSERT_TRUE(serviceBus_->registerObject(QStringLiteral("/org/freedesktop/NetworkManager"), &fake_,
                                                QDBusConnection::ExportAllProperties | QDBusConnection::ExportAllSignals));
    }
    // Drops the named connections so the next test's connectToBus with the same names opens new
    // ones on the new daemon. serviceBus_ is null when SetUp skipped before creating it.
    void TearDown() override
    {
        if (serviceBus_)
            QDBusConnection::disconnectFromBus(QStringLiteral("nm"));
        QDBusConnection::disconnectFromBus(QStringLiteral("client"));
        QDBusConnection::disconnectFromBus(QStringLiteral("other"));
        daemon_.stop();
    }
    // The connection handed to the NetworkState under test, apart from the one the fake serves on.
    QDBusConnection client() { return QDBusConnection::connectToBus(address_, QStringLiteral("client")); }
    // Claiming and releasing the well-known name is how the follower sees the service appear and
    // go away.
    bool serve() { return serviceBus_->registerService(QStringLiteral("org.freedesktop.NetworkManager")); }
    bool stopServing() { return serviceBus_->unregisterService(QStringLiteral("org.freedesktop.NetworkManager")); }

    testing_support::PrivateDbusDaemon daemon_;
    QString address_;
    std::unique_ptr<QDBusConnection> serviceBus_;
    FakeNetworkManager fake_;
};

TEST(NetworkStateMapping, ConnectedFromStateFiftyOn)
{
    // 0 maps to unknown, states below 50 to not connected, and 50 and above to connected.
    const struct {
        uint32_t state;
        std::optional<bool> connected;
    } cases[] = {{0, std::nullopt}, {10, false}, {20, false}, {30, false}, {40, false},
                 {50, true},        {60, true},  {70, true},  {80, true}};
    for (const auto& c : cases)
        EXPECT_EQ(events::connectedForNmState(c.state), c.connected) << c.state;
}

TEST(NetworkStateMapping, WithoutABusItIsUnknownAndSaysWhy)
{
    // A connection under a name that was never opened is not connected, so the state stays unknown
    // and the note gives the reason.
    events::NetworkState state(QDBusConnection(QStringLiteral("no such bus")));
    EXPECT_EQ(state.connected(), std::nullopt);
    EXPECT_EQ(state.note(), QStringLiteral("The system bus cannot be reached: the two network events never fire."));
}

TEST_F(PrivateBus, FollowsTheServiceAndItsStateChanges)
{
    events::NetworkState state(client());
    int changes = 0;
    // Counts the changed signals, so the test can check that each new answer is reported once.
    QObject::connect(&state, &events::NetworkState::changed, [&changes] { ++changes; });
    EXPECT_EQ(state.connected(), std::nullopt) << "nothing is known before an answer";
    EXPECT_FALSE(state.note().isEmpty());

    ASSERT_TRUE(serve());
    // The fake answers its default 70, which maps to connected.
    ASSERT_TRUE(waitFor([&] { return state.connected() == true; })) << "asked when the service appears";
    EXPECT_TRUE(state.note().isEmpty());
    EXPECT_EQ(changes, 1);

    fake_.setState(20);
    ASSERT_TRUE(waitFor([&] { return state.connected() == false; }));
    EXPECT_EQ(changes, 2);

    ASSERT_TRUE(stopServing());
    ASSERT_TRUE(waitFor([&] { return state.connected() == std::nullopt; })) << "the service went away";
    EXPECT_EQ(state.note(), QStringLiteral("NetworkManager does not answer: the two network events never fire."));
}

// The constructor returns at once, and the answer comes later through the event loop that waitFor
// runs.
TEST_F(PrivateBus, AnswersAServiceThatIsThereAtTheStart)
{
    ASSERT_TRUE(serve());
    events::NetworkState state(client());
    EXPECT_EQ(state.connected(), std::nullopt) << "the constructor does not wait for the bus";
    ASSERT_TRUE(waitFor([&] { return state.connected() == true; }));
}

// A StateChanged signal from a connection other than the service, carrying a connected state, must
// not be taken at its word.
TEST_F(PrivateBus, ASignalFromAnotherSenderOnlyMakesItAskAgain)
{
    fake_.setState(20);
    ASSERT_TRUE(serve());
    events::NetworkState state(client());
    ASSERT_TRUE(waitFor([&] { return state.connected() == false; }));
    const int readsBefore = fake_.reads;
    QDBusConnection other = QDBusConnection::connectToBus(address_, QStringLiteral("other"));
    QDBusMessage spoof = QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/NetworkManager"),
                                                    QStringLiteral("org.freedesktop.NetworkManager"),
                                                    QStringLiteral("StateChanged"));
    spoof << 70u;
    ASSERT_TRUE(other.send(spoof));
    // The spoofed signal only makes the follower read State from the service again, as the read
    // count shows.
    ASSERT_TRUE(waitFor([&] { return fake_.reads > readsBefore; })) << "the signal makes it ask the service";
    // Runs pending events once more, so the reply to that read can be handled before the check.
    QCoreApplication::processEvents();
    EXPECT_EQ(state.connected(), false) << "the service's own answer counts";
}

}  // namespace

int main(int argc, char** argv)
{
    // Qt D-Bus needs a QCoreApplication for its event loop, so it is created before the tests run.
    QCoreApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

#include "NetworkStateTest.moc"
