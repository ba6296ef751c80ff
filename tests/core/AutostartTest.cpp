// The autostart entry: where it goes (XDG_CONFIG_HOME honoured), how the command is
// written into it, and that writing and removing it is the whole setting.
#include "core/Autostart.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Sets an environment variable for the test's lifetime.
class ScopedEnv {
public:
    // Records whether the variable was set, and its old value, before overwriting it, so the
    // destructor can tell an unset variable from one that was set to empty.
    ScopedEnv(const char* name, const QByteArray& value) : name_(name), had_(qEnvironmentVariableIsSet(name)), old_(qgetenv(name))
    {
        qputenv(name, value);
    }
    ~ScopedEnv()
    {
        // Restores the earlier value, or removes the variable if it had none. In the loop below,
        // each iteration's guard is destroyed before the next one is made.
        if (had_)
            qputenv(name_, old_);
        else
            qunsetenv(name_);
    }

private:
    const char* name_;
    bool had_;
    QByteArray old_;
};

// An unopenable file gives an empty array, so a missing entry shows up as a failed contains check
// rather than an exception.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

TEST(Autostart, TheEntryLivesInTheConfigFolderOfTheUser)
{
    QTemporaryDir dir;
    {
        ScopedEnv config("XDG_CONFIG_HOME", dir.path().toUtf8());
        EXPECT_EQ(core::autostartEntryPath(), dir.path() + QStringLiteral("/autostart/tippomatic.desktop"));
    }
    // An empty value and a relative path are both expected to be ignored, falling back to .config
    // under the home folder.
    for (const QByteArray& unusable : {QByteArray(), QByteArray("relative/config")}) {
        ScopedEnv config("XDG_CONFIG_HOME", unusable);
        EXPECT_EQ(core::autostartEntryPath(), QDir::homePath() + QStringLiteral("/.config/autostart/tippomatic.desktop"));
    }
}

TEST(Autostart, ExecArgumentsAreQuotedAsTheEntryFormatAsks)
{
    struct Case {
        const char* argument;
        const char* written;
    };
    // Plain arguments pass unchanged. A blank, quote, dollar, backslash, apostrophe or an empty
    // argument wraps the argument in double quotes, and a percent sign is doubled. Inside quotes,
    // a quote, dollar or backslash gets a backslash, and the whole value is then escaped again as
    // a string value, which doubles every backslash. So a"b is written with two backslashes before
    // its quote, and c:\x with four backslashes.
    const Case cases[] = {
        {"/usr/bin/tippomatic", "/usr/bin/tippomatic"},
        {"/home/ann/My Profiles.dat", "\"/home/ann/My Profiles.dat\""},
        {"", "\"\""},
        {"100%", "100%%"},
        {"a\"b", "\"a\\\\\"b\""},       // quoted, the quote escaped, that backslash escaped again
        {"c:\\x", "\"c:\\\\\\\\x\""},    // a backslash: escaped inside quotes, then as a string value
        {"$HOME", "\"\\\\$HOME\""},
        {"it's", "\"it's\""},
        {"Grüße", "Grüße"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.argument);
        EXPECT_EQ(core::desktopExecArgument(QString::fromUtf8(c.argument)), QString::fromUtf8(c.written));
    }
}

TEST(Autostart, SwitchingOnWritesAValidEntryAndOffRemovesIt)
{
    QTemporaryDir dir;
    ScopedEnv config("XDG_CONFIG_HOME", dir.path().toUtf8());
    // The program path, the profile argument and the home folder all contain blanks, so each must
    // come out quoted. The home is passed through env as a single quoted NAME=value word.
    const core::AutostartLaunch launch{QStringLiteral("/opt/tippo matic/bin/tippomatic"),
                                       {QStringLiteral("/data/work profiles.dat")}, QStringLiteral("/data/tippo home")};
    EXPECT_FALSE(core::autostartEnabled());

    core::FileError error;
    ASSERT_TRUE(core::setAutostart(true, launch, &error)) << error.description.toStdString();
    EXPECT_TRUE(core::autostartEnabled());
    const QByteArray text = readAll(core::autostartEntryPath());
    EXPECT_TRUE(text.contains("\nExec=env \"TIPPOMATIC_HOME=/data/tippo home\" \"/opt/tippo matic/bin/tippomatic\" "
                              "\"/data/work profiles.dat\"\n"))
        << text.toStdString();

    // The written entry is checked by the external desktop-file-validate tool. The test fails,
    // rather than skips, when the tool is absent.
    const QString validator = QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
    ASSERT_FALSE(validator.isEmpty()) << "desktop-file-validate is missing (scripts/install-deps.sh installs it)";
    QProcess validate;
    validate.start(validator, {core::autostartEntryPath()});
    ASSERT_TRUE(validate.waitForFinished());
    EXPECT_EQ(validate.exitCode(), 0) << validate.readAllStandardOutput().toStdString();
    // Any output from the validator, even with exit code 0, counts as a failure, so warnings are
    // caught too.
    EXPECT_TRUE(validate.readAllStandardOutput().isEmpty());

    ASSERT_TRUE(core::setAutostart(false, launch, &error));
    EXPECT_FALSE(QFile::exists(core::autostartEntryPath()));
    EXPECT_FALSE(core::autostartEnabled());
    // Switching off an entry that is already absent must still report success.
    EXPECT_TRUE(core::setAutostart(false, launch, &error));  // nothing left to remove
}

TEST(Autostart, AnEntryTheDesktopHidCountsAsOff)
{
    QTemporaryDir dir;
    ScopedEnv config("XDG_CONFIG_HOME", dir.path().toUtf8());
    ASSERT_TRUE(QDir().mkpath(dir.path() + QStringLiteral("/autostart")));
    QFile file(core::autostartEntryPath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Hidden=true is the desktop-entry key that disables an entry without deleting it, so
    // autostartEnabled must report off even though the file exists.
    file.write("[Desktop Entry]\nType=Application\nName=Tippomatic\nExec=tippomatic\nHidden=true\n");
    file.close();
    EXPECT_FALSE(core::autostartEnabled());
}

TEST(Autostart, AFolderThatCannotBeMadeIsReported)
{
    QTemporaryDir dir;
    QFile blocker(dir.path() + QStringLiteral("/autostart"));  // a file where the folder belongs
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // The variable points at the folder holding the blocker file, so creating the autostart
    // subfolder fails. setAutostart must then return false and fill the error.
    ScopedEnv config("XDG_CONFIG_HOME", dir.path().toUtf8());
    core::FileError error;
    EXPECT_FALSE(core::setAutostart(true, {QStringLiteral("/usr/bin/tippomatic"), {}, {}}, &error));
    EXPECT_TRUE(error.isError());
}
