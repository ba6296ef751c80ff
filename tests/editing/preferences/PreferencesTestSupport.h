/*
 * Gives preference tests a gtest fixture whose session lives in a temporary home holding a
 * configuration file, a manual page and a parsed language table. The fixture wires that session to
 * a simulated desktop, a scripted run UI, a macro engine, a notifier that records everything and a
 * panel host that only logs calls. Members are built in declaration order, so each one can use
 * those above it. Tests call open() to build the preferences window, then read results back
 * through configBytes, settingsInFile and backupFiles.
 */
#pragma once
// The preferences on a temporary home with the simulated desktop, a scripted run UI, a
// notifier that records every message, and a panel that only records what it was asked.
#include "core/ConfigFile.h"
#include "core/Notifier.h"
#include "core/Session.h"
#include "editing/preferences/Preferences.h"
#include "editing/preferences/frmPrefs.h"
#include "engine/MacroEngine.h"
#include "engine/ScriptedRunUi.h"
#include "platform/sim/SimDesktop.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

// gtest prints QString values in failure output through this overload, quoted and converted with
// toStdString.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace preferences_testing {

// Appends every message, question and beep to `shown`, so tests compare what the user would have
// seen as one ordered list.
class RecordingNotifier : public core::Notifier {
public:
    QStringList shown;  // title + "|" + text, in order
    // Optional hook run after each message() is recorded, letting a test react at that moment;
    // ask() and beep() never call it.
    std::function<void()> onMessage;
    void message(Icon, const QString& title, const QString& text) override
    {
        shown << title + QLatin1Char('|') + text;
        if (onMessage)
            onMessage();
    }
    // Records the question like a message and always answers No, so every confirmation a tested
    // path asks is declined.
    Answer ask(Icon, const QString& title, const QString& text, Buttons) override
    {
        shown << title + QLatin1Char('|') + text;
        return Answer::No;
    }
    // Beeps go into the same list as a literal entry, so their order among the messages stays
    // visible.
    void beep() override { shown << QStringLiteral("beep"); }
};

// What the panel was asked to do, in order.
struct FakePanel {
    QStringList calls;
    // Every callback captures this, so the FakePanel must outlive any host built from it.
    editing::PreferencesHost host()
    {
        editing::PreferencesHost h;
        h.recaptionPanel = [this] { calls << QStringLiteral("recaption"); };
        h.MakeMatrix = [this] { calls << QStringLiteral("MakeMatrix"); };
        h.refreshMenus = [this] { calls << QStringLiteral("refreshMenus"); };
        h.pointerLeaveTimer = [this](bool on) { calls << QStringLiteral("pointerLeave %1").arg(on); };
        h.ddeReceiverTimer = [this](bool on) { calls << QStringLiteral("dde %1").arg(on); };
        h.taskbarButton = [this](int mode) { calls << QStringLiteral("taskbar %1").arg(mode); };
        // Records the local path and reports success without opening anything.
        h.openUrl = [this](const QUrl& url) {
            calls << QStringLiteral("open ") + url.toLocalFile();
            return true;
        };
        return h;
    }
};

// Tab-separated language table with a header row and CRLF line ends; each row holds a number, two
// empty columns, then the English and German text.
inline const char* kLanguage =
    "No.\tWhere\tNote\tEnglish\tDeutsch\r\n"
    "1\t\t\tEnglish\tDeutsch\r\n"
    "8\t\t\ton\tan\r\n"
    "9\t\t\toff\taus\r\n"
    "13\t\t\tPreferences\tEinstellungen\r\n"
    "28\t\t\tQuit\tBeenden\r\n"
    "330\t\t\tInformation\tInformation\r\n"
    "351\t\t\tAuto-load switched on\tAutom. Laden eingeschaltet\r\n"
    "352\t\t\tA backup is made first\tZuerst wird gesichert\r\n"
    "353\t\t\tBackup written\tSicherung geschrieben\r\n"
    "354\t\t\tFolder\tOrdner\r\n"
    "355\t\t\tfile\tDatei\r\n"
    "384\t\t\tShown\tAngezeigt\r\n"
    "385\t\t\tMinimized\tMinimiert\r\n"
    "386\t\t\tIn the tray\tIm Infobereich\r\n"
    "457\t\t\tprefs.txt\tprefs_de.txt\r\n"
    "501\t\t\tmode\tModus\r\n";

struct PrefsFixture : ::testing::Test {
    QTemporaryDir dir;
    // Valid only because dir is declared, and so built, before home.
    QString home = dir.path();
    core::Session session{home};
    RecordingNotifier notifier;
    platform::sim::SimDesktop desktop;
    engine::ScriptedRunUi ui;
    engine::MacroEngine engine{session, desktop, ui, engine::SenderKind::Vista};
    FakePanel panel;
    // Built from panel, so every host callback lands in panel.calls.
    editing::PreferencesHost host = panel.host();
    std::unique_ptr<editing::frmPrefs> prefs;

    // Creates the Profiles and manual folders, names every profile slot, sets two button captions
    // in slot 2 and writes the configuration, so each test starts from a file that matches the
    // store.
    PrefsFixture()
    {
        QDir(home).mkpath(QStringLiteral("Profiles"));
        QDir(home).mkpath(QStringLiteral("manual"));
        session.languageTable.parse(QString::fromUtf8(kLanguage));
        session.setNotifier(&notifier);
        writeFile(QStringLiteral("manual/prefs.txt"), "Preferences\r\nEvery setting explained.\r\n");
        // Slot index p gets the number p + 1, so index 0 is named "Profile 1".
        for (int p = 0; p < core::kProfileCount; ++p) {
            session.store.profiles[p].Name = QStringLiteral("Profile %1").arg(p + 1);
            session.store.profiles[p].LoadedName = {QStringLiteral("Stored %1").arg(p + 1), QString()};
        }
        session.store.profiles[2].Buttons[0].Caption = QStringLiteral("Opt");
        session.store.profiles[2].Buttons[41].Caption = QStringLiteral("Greeting");
        EXPECT_TRUE(core::WriteConfiguration(session));
    }
    // notifier is destroyed before session, so the pointer is cleared first to keep the session
    // from holding a dead notifier.
    ~PrefsFixture() override { session.setNotifier(nullptr); }

    void writeFile(const QString& relative, const QByteArray& bytes) const
    {
        QFile file(home + QLatin1Char('/') + relative);
        // ASSERT in a void helper ends only this helper, not the calling test.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }
    QByteArray configBytes() const
    {
        QFile file(session.defaultConfigPath());
        // A missing or unreadable file and an empty file both come back as an empty array.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // The configuration file as a fresh program start would read it.
    core::Settings settingsInFile() const
    {
        // A second session on the same home, so reading never touches the fixture's own session.
        core::Session fresh(home);
        fresh.languageTable.parse(QString::fromUtf8(kLanguage));
        EXPECT_TRUE(core::ReadConfiguration(fresh, false));
        return fresh.store.settings;
    }
    QStringList backupFiles() const
    {
        // Bare names of plain files ending in .bak, from Profiles only.
        return QDir(home + QStringLiteral("/Profiles")).entryList({QStringLiteral("*.bak")}, QDir::Files);
    }

    editing::frmPrefs& open()
    {
        // Assigning destroys any window an earlier open() made.
        prefs = std::make_unique<editing::frmPrefs>(session, engine, host);
        prefs->show();
        return *prefs;
    }
};

}  // namespace preferences_testing
