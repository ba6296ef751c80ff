#pragma once
// A D-Bus daemon of the test's own, so tests of bus clients and services never touch
// the user's session bus; and a wait that runs the event loop meanwhile.
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <functional>
#include <gtest/gtest.h>

namespace testing_support {

// Runs the event loop until the condition holds; the deadline only ends a broken test.
inline bool waitFor(const std::function<bool()>& condition)
{
    QDeadlineTimer deadline(10000);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

struct PrivateDbusDaemon {
    static bool available() { return !QStandardPaths::findExecutable(QStringLiteral("dbus-daemon")).isEmpty(); }
    // Starts it and reads the address clients connect to.
    void start()
    {
        process.start(QStringLiteral("dbus-daemon"),
                      {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
        ASSERT_TRUE(process.waitForStarted());
        ASSERT_TRUE(waitFor([this] { return process.canReadLine(); }));
        address = QString::fromUtf8(process.readLine()).trimmed();
    }
    void stop()
    {
        process.kill();
        process.waitForFinished();
    }

    QProcess process;
    QString address;
};

}  // namespace testing_support
