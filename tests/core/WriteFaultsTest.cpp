// Writes that fail half-way or cannot start: a full disk (a file size limit makes the
// write fail after it began), a folder the program may not write in, a directory where
// the file should be. Every time: false with a message, the old file byte for byte, no
// temporary file left behind, and the data in memory kept so it can be saved elsewhere.
#include "TestSupport.h"
#include "core/ConfigFile.h"
#include "core/FunctionKeys.h"
#include "core/ProfileFile.h"
#include "core/TextCodec.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace core;
using testing_support::TestSession;

namespace {

enum class Fault { DiskFull, ReadOnlyFolder, DirectoryInTheWay };

const char* faultName(Fault fault)
{
    switch (fault) {
    case Fault::DiskFull: return "disk full";
    case Fault::ReadOnlyFolder: return "read-only folder";
    case Fault::DirectoryInTheWay: return "directory in the way";
    }
    return "";
}

// One writer of a data file: where it writes and how; `changed` tells whether the data in
// memory still holds the change after the failed write.
struct Writer {
    const char* name;
    const char* file;  // relative to the home
    std::function<void(Session&)> change;
    std::function<bool(Session&, QString* message)> write;
    std::function<bool(const Session&)> changed;
};

const QString kChangedName = QStringLiteral("Changed in memory");

std::vector<Writer> writers(TestSession& t)
{
    return {
        {"configuration", "Profiles/Profiles.dat",
         [](Session& s) { s.store.profiles[0].Name = kChangedName; },
         [&t](Session& s, QString* message) {
             const bool ok = WriteConfiguration(s);
             if (!t.notifier.shown.isEmpty())
                 *message = t.notifier.shown.last().text;
             return ok;
         },
         [](const Session& s) { return s.store.profiles[0].Name == kChangedName; }},
        {"profile file", "Profiles/Office.tpp",
         [](Session& s) { s.store.profiles[2].Name = kChangedName; },
         [](Session& s, QString* message) { return WriteProfileFile(s, 2, s.home + QStringLiteral("/Profiles/Office.tpp"), message); },
         [](const Session& s) { return s.store.profiles[2].Name == kChangedName; }},
        {"user keys", "Profiles/userkeys.dat",
         [](Session& s) {
             for (int key = 65; key < 91; ++key)
                 functionKeys(s).keys.setName(key, kChangedName + QString::number(key));
         },
         [](Session& s, QString* message) {
             FileError error;
             const bool ok = WriteUserKeys(s, &error);
             *message = error.description;
             return ok;
         },
         [](const Session& s) { return functionKeys(s).keys.name(70) == kChangedName + QStringLiteral("70"); }},
        // The routine Timer.dat, favourites, string memories and the clipboard history use.
        {"text file", "Profiles/Timer.dat", [](Session&) {},
         [](Session& s, QString* message) {
             FileError error;
             const bool ok = writeTextFile(s.home + QStringLiteral("/Profiles/Timer.dat"), QString(20000, QLatin1Char('t')), &error);
             *message = error.description;
             return ok;
         },
         [](const Session&) { return true; }},
    };
}

// Runs `body` in a child process under the fault's conditions; its exit status.
int runFaulted(Fault fault, const std::function<int()>& body)
{
    const pid_t pid = fork();
    if (pid == 0) {
        if (fault == Fault::DiskFull) {
            // Writing past 256 bytes fails with EFBIG, as a full disk fails with ENOSPC.
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{256, 256};
            setrlimit(RLIMIT_FSIZE, &limit);
        }
        if (fault == Fault::ReadOnlyFolder && geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0))
            _exit(99);  // root writes everywhere: the test runs as nobody
        _exit(body());
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 98;
}

QStringList folderListing(const QString& folder) { return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden); }

class WriteFaults : public ::testing::TestWithParam<Fault> {};

TEST_P(WriteFaults, OldFileStaysTheChangeStaysInMemoryAndTheUserIsTold)
{
    const Fault fault = GetParam();
    TestSession t;
    testing_support::populateStore(t.session.store);
    for (const Writer& writer : writers(t)) {
        SCOPED_TRACE(std::string(writer.name) + ", " + faultName(fault));
        const QString file = QString::fromLatin1(writer.file);
        const QString path = t.home.path(file);
        const QString folder = QFileInfo(path).absolutePath();
        // A small old file, so only the new content runs into the size limit.
        QFile::remove(path);
        QDir().rmdir(path);
        const QByteArray old = "old content\r\n";
        if (fault == Fault::DirectoryInTheWay)
            ASSERT_TRUE(QDir().mkpath(path + QStringLiteral("/inside")));
        else
            t.home.write(file, old);
        const QStringList listing = folderListing(folder);
        if (fault == Fault::ReadOnlyFolder) {
            QFile::setPermissions(t.home.home, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther);
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther);
            QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther | QFile::WriteOther);
        }

        const int status = runFaulted(fault, [&] {
            t.notifier.shown.clear();
            writer.change(t.session);
            QString message;
            if (writer.write(t.session, &message))
                return 1;  // reported as written
            if (!std::any_of(message.begin(), message.end(), [](QChar c) { return c.isLetter(); }))
                return 2;  // not told (or told only an error number)
            if (!writer.changed(t.session))
                return 3;  // the change in memory is gone
            return 0;
        });
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        EXPECT_EQ(status, 0) << "1: reported as written, 2: no message, 3: memory lost";
        if (fault == Fault::DirectoryInTheWay)
            EXPECT_TRUE(QFileInfo(path + QStringLiteral("/inside")).isDir());
        else
            EXPECT_EQ(t.home.read(file), old);
        EXPECT_EQ(folderListing(folder), listing) << "a temporary file was left behind";
    }
}

INSTANTIATE_TEST_SUITE_P(Faults, WriteFaults, ::testing::Values(Fault::DiskFull, Fault::ReadOnlyFolder, Fault::DirectoryInTheWay),
                         [](const ::testing::TestParamInfo<Fault>& info) {
                             std::string name = faultName(info.param);
                             for (char& c : name)
                                 if (c == ' ' || c == '-')
                                     c = '_';
                             return name;
                         });

// After a failed write the same data goes elsewhere (Save As) complete.
TEST(WriteFaultsThenElsewhere, TheKeptDataCanBeWrittenToAnotherPlace)
{
    TestSession t;
    testing_support::populateStore(t.session.store);
    ASSERT_TRUE(QDir().mkpath(t.home.path(QStringLiteral("Profiles/Profiles.dat"))));
    t.session.store.profiles[0].Name = kChangedName;
    EXPECT_FALSE(WriteConfiguration(t.session));
    ASSERT_EQ(t.notifier.shown.size(), 1);
    t.session.run.ConfigPath = t.home.path(QStringLiteral("elsewhere.dat"));
    ASSERT_TRUE(WriteConfiguration(t.session));
    Session again(t.home.home);
    again.languageTable.parse(QStringLiteral("x\r\n1\t\t\tEnglish\tDeutsch"));
    again.run.ConfigPath = t.session.run.ConfigPath;
    ASSERT_TRUE(ReadConfiguration(again, false));
    EXPECT_EQ(again.store.profiles[0].Name, kChangedName);
}

}  // namespace
