// One panel per configuration: the request lines, the names the starts meet under, the
// private folder they meet in, and two starts on one configuration meeting for real (the
// later one in a thread of its own, as it would be a process of its own).
#include "app/PanelInstance.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QThread>
#include <atomic>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using app::InstanceRequest;
using app::PanelInstance;

namespace {

// XDG_RUNTIME_DIR set to `value` for the test's lifetime.
class RuntimeDir {
public:
    // Remembers whether the variable existed and its old value before overwriting it.
    explicit RuntimeDir(const QString& value) : had_(qEnvironmentVariableIsSet("XDG_RUNTIME_DIR")), old_(qgetenv("XDG_RUNTIME_DIR"))
    {
        qputenv("XDG_RUNTIME_DIR", value.toUtf8());
    }
    // Puts the old value back, or removes the variable if there was none before.
    ~RuntimeDir() { had_ ? qputenv("XDG_RUNTIME_DIR", old_) : qunsetenv("XDG_RUNTIME_DIR"); }

private:
    bool had_;
    QByteArray old_;
};

// Members are built in declaration order: runtime exists before env points XDG_RUNTIME_DIR at it,
// and home exists before config is built from its path.
struct TwoStarts : ::testing::Test {
    QTemporaryDir runtime;  // made with mode 0700
    RuntimeDir env{runtime.path()};
    QTemporaryDir home;
    QString config = home.path() + QStringLiteral("/Profiles.dat");

    TwoStarts()
    {
        // An empty configuration file, so the claims name a file that exists.
        QFile file(config);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    }

    // A later start on `path`, as another process would make it; its outcome.
    PanelInstance::Claim laterStart(const QString& path, const InstanceRequest& request)
    {
        // Stays -1 unless the thread stores a claim result.
        std::atomic<int> outcome{-1};
        // The lambda captures locals by reference; they outlive the thread because this function
        // waits for it before returning.
        QThread* thread = QThread::create([&] {
            PanelInstance later(path);
            QString message;
            outcome = static_cast<int>(later.claim(request, &message));
        });
        thread->start();
        // The first instance lives in this thread, so its events are pumped in steps of at most 20
        // ms while the later start waits for an answer; a plain wait would not let it answer.
        while (!thread->isFinished())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        thread->wait();
        delete thread;
        return static_cast<PanelInstance::Claim>(outcome.load());
    }
};

}  // namespace

TEST(PanelInstance, RequestLinesRoundTrip)
{
    // An empty request, a button request, and one with non-ASCII letters, spaces and extra commas,
    // all of which must survive encoding.
    const InstanceRequest requests[] = {
        {},
        {InstanceRequest::Kind::Button, QStringLiteral("Work,Copy")},
        {InstanceRequest::Kind::Button, QStringLiteral("Grüße,a b, c")},
    };
    for (const InstanceRequest& request : requests) {
        const QByteArray line = app::encodeRequest(request);
        EXPECT_TRUE(line.endsWith('\n'));
        EXPECT_EQ(app::decodeRequest(line), request) << line.constData();
    }
    // Empty, bare newline, a misspelled word, extra words, a button with no argument, an unknown
    // word, and two requests in one line are all refused.
    for (const char* bad : {"", "\n", "rais\n", "raise now\n", "button\n", "open /etc/passwd\n", "button a,b\nraise\n"})
        EXPECT_FALSE(app::decodeRequest(bad).has_value()) << bad;
}

TEST(PanelInstance, EveryNameOfOneFileMeetsUnderOneName)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("Profiles")));
    const QString file = dir.path() + QStringLiteral("/Profiles/Profiles.dat");
    QFile(file).open(QIODevice::WriteOnly);
    ASSERT_TRUE(QFile::link(dir.path() + QStringLiteral("/Profiles"), dir.path() + QStringLiteral("/linked")));
    const QString name = app::instanceName(file);
    // The name starts with the user id, so two users' panels never meet.
    EXPECT_TRUE(name.startsWith(QStringLiteral("tippomatic-%1-").arg(::getuid()))) << name.toStdString();
    // Dot segments and a symlinked folder resolve to the same file, so they give the same name;
    // another file gives another.
    EXPECT_EQ(app::instanceName(dir.path() + QStringLiteral("/Profiles/../Profiles/./Profiles.dat")), name);
    EXPECT_EQ(app::instanceName(dir.path() + QStringLiteral("/linked/Profiles.dat")), name);
    EXPECT_NE(app::instanceName(dir.path() + QStringLiteral("/Profiles/profiles2.dat")), name);
}

TEST(PanelInstance, TheMeetingFolderIsClosedToOthers)
{
    QTemporaryDir dir;
    {
        RuntimeDir env(dir.path());
        // With a folder of mode 0700 the variable's value is used as it is; a null error pointer
        // is allowed.
        EXPECT_EQ(app::privateRuntimeFolder(nullptr), dir.path());
    }
    // Mode 0755 opens the folder to others, so it must be passed over for a per-user folder under
    // the temp path, made with mode 0700.
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
    RuntimeDir env(dir.path());  // open to others: not used
    QString error;
    const QString folder = app::privateRuntimeFolder(&error);
    EXPECT_EQ(folder, QDir::tempPath() + QStringLiteral("/tippomatic-%1").arg(::getuid())) << error.toStdString();
    struct stat st{};
    ASSERT_EQ(::stat(QFile::encodeName(folder).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
}

TEST_F(TwoStarts, TheLaterStartHandsItsRequestsOverInOrder)
{
    PanelInstance first(config);
    QString message;
    // Nothing holds this configuration yet, so the first claim wins.
    ASSERT_EQ(first.claim({}, &message), PanelInstance::Claim::First) << message.toStdString();

    // Requests that come before the panel can take them wait for it.
    EXPECT_EQ(laterStart(config, {}), PanelInstance::Claim::HandedOver);
    const InstanceRequest click{InstanceRequest::Kind::Button, QStringLiteral("Work,Copy")};
    // Another spelling of the same path still reaches the first instance.
    EXPECT_EQ(laterStart(home.path() + QStringLiteral("/./Profiles.dat"), click), PanelInstance::Claim::HandedOver);
    std::vector<InstanceRequest> received;
    first.setHandler([&received](const InstanceRequest& request) { received.push_back(request); });
    // One round of events delivers the waiting requests in the order they came.
    QCoreApplication::processEvents();
    EXPECT_EQ(received, (std::vector<InstanceRequest>{{}, click}));

    received.clear();
    // With a handler set, a request is handed over straight away.
    EXPECT_EQ(laterStart(config, click), PanelInstance::Claim::HandedOver);
    QCoreApplication::processEvents();
    EXPECT_EQ(received, std::vector<InstanceRequest>{click});
}

TEST_F(TwoStarts, AnotherConfigurationRunsBeside)
{
    PanelInstance first(config);
    QString message;
    ASSERT_EQ(first.claim({}, &message), PanelInstance::Claim::First);
    const QString other = home.path() + QStringLiteral("/profiles2.dat");
    QFile(other).open(QIODevice::WriteOnly);
    PanelInstance beside(other);
    // A different file gets its own name, so both claims win.
    EXPECT_EQ(beside.claim({}, &message), PanelInstance::Claim::First);
}

TEST_F(TwoStarts, ALockLeftByAPanelThatDiedIsTakenOver)
{
    // The lock of a process that is gone, as a killed panel leaves it.
    QProcess gone;
    // Runs "true" only to get the id of a process that has already ended.
    gone.start(QStringLiteral("true"), {});
    ASSERT_TRUE(gone.waitForStarted());
    const qint64 pid = gone.processId();
    ASSERT_TRUE(gone.waitForFinished());
    const QString lock = runtime.path() + QLatin1Char('/') + app::instanceName(config) + QStringLiteral(".lock");
    QFile file(lock);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Lock contents: process id, "tippomatic", host name, one per line.
    file.write(QByteArray::number(pid) + "\ntippomatic\n" + QSysInfo::machineHostName().toUtf8() + '\n');
    file.close();

    PanelInstance next(config);
    QString message;
    // The lock's process is gone, so the claim takes it over, and a later start then meets the new
    // owner.
    EXPECT_EQ(next.claim({}, &message), PanelInstance::Claim::First) << message.toStdString();
    EXPECT_EQ(laterStart(config, {}), PanelInstance::Claim::HandedOver);
}

int main(int argc, char* argv[])
{
    // The application object has to exist before the tests run, since they pump its events.
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
