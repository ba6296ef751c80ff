// The process table that APP.KILL works on: the user's own programs by executable name.
#include "platform/Processes.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace platform;

// The name loses its folders (either slash), its surrounding blanks and one trailing ".exe" in any
// letter case. A path ending in a slash gives an empty name.
TEST(Processes, NamesAreReducedToTheExecutablesFileName)
{
    const struct {
        const char* given;
        const char* name;
    } cases[] = {
        {"gedit", "gedit"},       {"C:\\Tools\\Calc.EXE", "Calc"}, {"/usr/bin/xterm", "xterm"},
        {" notepad.exe ", "notepad"}, {"", ""},                    {"dir/", ""},
        {"a.exe.exe", "a.exe"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(executableNameOf(QString::fromUtf8(c.given)), QString::fromUtf8(c.name)) << c.given;
}

TEST(Processes, FindsAndEndsTheUsersProgramButNeverThisOne)
{
    QProcess child;
    // A real sleep child that stays alive long enough to be found and then signalled.
    child.start(QStringLiteral("sleep"), {QStringLiteral("60")});
    ASSERT_TRUE(child.waitForStarted());
    const int64_t pid = child.processId();
    const std::vector<int64_t> found = userProcessesNamed(QStringLiteral("sleep"));
    EXPECT_NE(std::find(found.begin(), found.end(), pid), found.end());

    // This test's own executable name, read from /proc/self/exe. This process must be left out
    // even when its name matches.
    const QString ownName = QFileInfo(QFile::symLinkTarget(QStringLiteral("/proc/self/exe"))).fileName();
    const std::vector<int64_t> own = userProcessesNamed(ownName);
    EXPECT_EQ(std::find(own.begin(), own.end(), static_cast<int64_t>(getpid())), own.end());
    // The own process, pid 1 and pid 0 are all refused, whatever the second argument.
    EXPECT_FALSE(signalUserProcess(getpid(), false));
    EXPECT_FALSE(signalUserProcess(1, false));
    EXPECT_FALSE(signalUserProcess(0, true));

    EXPECT_TRUE(signalUserProcess(pid, false));
    ASSERT_TRUE(child.waitForFinished(10000));
    // Ended by a signal rather than by exiting, so QProcess reports a crash.
    EXPECT_EQ(child.exitStatus(), QProcess::CrashExit);  // ended by the signal
    const std::vector<int64_t> after = userProcessesNamed(QStringLiteral("sleep"));
    EXPECT_EQ(std::find(after.begin(), after.end(), pid), after.end());
}
