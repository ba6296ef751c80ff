// "Start with the desktop" in the preferences: the box shows whether the autostart entry
// is there, OK writes or removes it, Cancel and an unchanged box leave it alone.
#include "PreferencesTestSupport.h"

#include "core/Autostart.h"

#include <QCheckBox>
#include <QPushButton>

using namespace preferences_testing;

namespace {

// Points XDG_CONFIG_HOME at a temporary directory so that core::autostartEntryPath() resolves
// inside it. It also supplies a launch command, without which the dialog shows no autostart box.
struct AutostartFixture : PrefsFixture {
    QTemporaryDir config;
    // Both members are initialised before the constructor body changes the variable, so they hold
    // the caller's value. hadConfig tells an unset variable apart from one set to an empty value.
    QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
    bool hadConfig = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");

    AutostartFixture()
    {
        qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
        // The command the autostart entry should start; the first test finds it again in the
        // entry's Exec line.
        host.autostartLaunch = [] {
            return core::AutostartLaunch{QStringLiteral("/usr/bin/tippomatic"), {}, {}};
        };
    }
    ~AutostartFixture() override
    {
        // Restores the environment exactly, unsetting the variable if it was not set before.
        if (hadConfig)
            qputenv("XDG_CONFIG_HOME", oldConfig);
        else
            qunsetenv("XDG_CONFIG_HOME");
    }
    QByteArray entry() const
    {
        QFile file(core::autostartEntryPath());
        // Empty when no entry exists.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

}  // namespace

TEST_F(AutostartFixture, OkWritesTheEntryAndLaterRemovesIt)
{
    editing::frmPrefs& dialog = open();
    ASSERT_NE(dialog.autostartBox(), nullptr);
    EXPECT_FALSE(dialog.autostartBox()->isChecked());
    dialog.autostartBox()->click();
    EXPECT_TRUE(dialog.okButton()->isEnabled());
    dialog.okButton()->click();
    // The dialog is destroyed before the entry is read, so the test sees what OK left behind.
    prefs.reset();
    EXPECT_TRUE(entry().contains("\nExec=/usr/bin/tippomatic\n")) << entry().toStdString();

    editing::frmPrefs& again = open();
    EXPECT_TRUE(again.autostartBox()->isChecked());
    again.autostartBox()->click();
    again.okButton()->click();
    prefs.reset();
    // Unchecking the box and confirming removes the file rather than leaving an empty one.
    EXPECT_FALSE(QFile::exists(core::autostartEntryPath()));
}

TEST_F(AutostartFixture, CancelAndAnUnchangedBoxLeaveTheEntryAlone)
{
    open().autostartBox()->click();
    // A checked but cancelled box writes nothing.
    prefs->cancelButton()->click();
    prefs.reset();
    EXPECT_FALSE(QFile::exists(core::autostartEntryPath()));

    // An entry written by hand survives an OK that did not touch the box.
    QDir().mkpath(config.path() + QStringLiteral("/autostart"));
    QFile file(core::autostartEntryPath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // This hand-made entry has a different Exec line, so the later contains("--mine") shows it was
    // not rewritten.
    file.write("[Desktop Entry]\nType=Application\nName=Mine\nExec=tippomatic --mine\n");
    file.close();
    editing::frmPrefs& dialog = open();
    EXPECT_TRUE(dialog.autostartBox()->isChecked());
    // Another box is changed so that OK does something, while the autostart box stays untouched.
    dialog.checkBox(&core::Settings::CloseHides)->click();
    dialog.okButton()->click();
    prefs.reset();
    EXPECT_TRUE(entry().contains("--mine"));
}

TEST_F(AutostartFixture, AnEntryThatCannotBeWrittenIsReported)
{
    // A plain file named autostart sits where the directory has to be created, so the entry cannot
    // be written.
    QFile blocker(config.path() + QStringLiteral("/autostart"));  // a file where the folder belongs
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    open().autostartBox()->click();
    prefs->okButton()->click();
    prefs.reset();
    // The failure reaches the user as a notifier message that mentions autostart.
    ASSERT_FALSE(notifier.shown.isEmpty());
    EXPECT_TRUE(notifier.shown.last().contains(QStringLiteral("autostart"))) << notifier.shown.last().toStdString();
}

TEST_F(PrefsFixture, WithoutACommandToStartThereIsNoAutostartBox)
{
    // Without the launch command that AutostartFixture installs, the dialog builds no autostart
    // box.
    EXPECT_EQ(open().autostartBox(), nullptr);
}
