/*
 * Shared setup for the profile window tests. ProfileFixture builds a session on a fresh temporary
 * home, gives each profile distinct values derived from its index, and writes the configuration to
 * disk. It wires a RecordingNotifier and a FakePanel's host callbacks into that session, so a test
 * can check both the messages shown and the panel requests made. Members are built in declaration
 * order: dir comes before home and session, and session, desktop and ui come before engine. Tests
 * then drive the windows and check the results with readFile, exists or onDisk against the
 * in-memory profiles.
 */
#pragma once
// The profile windows on a temporary home with the simulated desktop, a scripted run
// UI, a notifier that records (and answers in turn) and a panel that only records what
// the windows asked of it.
#include "core/ConfigFile.h"
#include "core/Notifier.h"
#include "core/Session.h"
#include "editing/profiles/ProfileWindows.h"
#include "engine/MacroEngine.h"
#include "engine/ScriptedRunUi.h"
#include "platform/sim/SimDesktop.h"

#include "support/ModalDialogs.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <deque>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

// Gives gtest an overload it uses to print QString values in failure messages, as quoted text.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace profile_testing {

// Replaces the session's notifier. Each message and each question is appended to shown in call
// order, with question telling which call made it. Beeps are only counted.
struct RecordingNotifier : core::Notifier {
    struct Shown {
        Icon icon;
        QString title;
        QString text;
        bool question;
    };
    QList<Shown> shown;
    int beeps = 0;
    std::deque<Answer> answers;  // given in turn; when none is left: No

    void message(Icon icon, const QString& title, const QString& text) override { shown.append({icon, title, text, false}); }
    // The question is recorded before the queue is read, so it appears in shown even when the
    // default No is returned. The Buttons argument is ignored, so a queued answer is returned even
    // if it is not among the offered buttons.
    Answer ask(Icon icon, const QString& title, const QString& text, Buttons) override
    {
        shown.append({icon, title, text, true});
        if (answers.empty())
            return Answer::No;
        const Answer answer = answers.front();
        answers.pop_front();
        return answer;
    }
    void beep() override { ++beeps; }
    // Searches only the text of each record, not its title. A substring match in any message or
    // question is enough.
    bool anyTextContains(const QString& part) const
    {
        for (const Shown& s : shown)
            if (s.text.contains(part))
                return true;
        return false;
    }
};

// What the panel was asked to do, in order.
struct FakePanel {
    // One entry per host callback, in call order, with the argument added where there is one; for
    // example, compactPanelMessage(3) adds "compact 3".
    QStringList calls;
    // panelGeometry and screenGeometry return these as they are. By default the panel spans x 400
    // to 699 and y 900 to 1019 inside a 1600 by 1200 screen.
    QRect geometry{400, 900, 300, 120};
    QRect screen{0, 0, 1600, 1200};
    // Returned by switchToBordered, which records "bordered" on every call whatever this value is.
    bool borderless = false;
    // Holds the last value passed to panelAway.
    bool away = false;

    // Each callback captures this panel by pointer, so the panel must outlive the host.
    // ProfileFixture declares panel before host, so the panel exists when host() runs and is
    // destroyed after host.
    editing::ProfileWindowHost host()
    {
        editing::ProfileWindowHost h;
        h.MakeMatrix = [this] { calls << QStringLiteral("MakeMatrix"); };
        h.refreshMenus = [this] { calls << QStringLiteral("menus"); };
        h.compactPanelMessage = [this](int message) { calls << QStringLiteral("compact %1").arg(message); };
        h.panelGeometry = [this] { return geometry; };
        h.screenGeometry = [this] { return screen; };
        h.panelAway = [this](bool on) {
            away = on;
            calls << QStringLiteral("away %1").arg(on);
        };
        h.switchToBordered = [this] {
            calls << QStringLiteral("bordered");
            return borderless;
        };
        h.switchBackToBorderless = [this] { calls << QStringLiteral("borderless"); };
        return h;
    }
};

// A small language table in the tab-separated layout parsed by session.languageTable: a header
// row, then for each row a number, two empty columns and one text per language, each row ending in
// CRLF. The English texts of rows 456, 464 and 543 match the three help files that the fixture
// writes under manual.
inline const char* kLanguage =
    "No.\tWhere\tNote\tEnglish\tDeutsch\r\n"
    "1\t\t\tEnglish\tDeutsch\r\n"
    "8\t\t\ton\tein\r\n"
    "9\t\t\toff\taus\r\n"
    "20\t\t\tEdit Profile\tProfil bearbeiten\r\n"
    "273\t\t\tProfiles\tProfile\r\n"
    "330\t\t\tInformation\tInformation\r\n"
    "336\t\t\tAre you sure\tSind Sie sicher\r\n"
    "344\t\t\tAttention\tAchtung\r\n"
    "345\t\t\tThe drive is not ready\tDas Laufwerk ist nicht bereit\r\n"
    "346\t\t\tProfile\tProfil\r\n"
    "347\t\t\twill be overwritten\twird ueberschrieben\r\n"
    "348\t\t\tWarning\tWarnung\r\n"
    "349\t\t\tThis profile file exists already:\tGibt es schon:\r\n"
    "350\t\t\tProfile saved as\tGespeichert als\r\n"
    "353\t\t\tA backup has been written\tGesichert\r\n"
    "354\t\t\tFolder\tOrdner\r\n"
    "355\t\t\t; file ProfilesYYMMDD_hhmm.bak\t; Datei\r\n"
    "456\t\t\tprofile.txt\tprofile_de.txt\r\n"
    "464\t\t\tautoswitch.txt\tautoswitch_de.txt\r\n"
    "499\t\t\tOnly points to another file\tVerweist nur\r\n"
    "511\t\t\tdefault\tStandard\r\n"
    "534\t\t\tProfile Center\tProfilzentrale\r\n"
    "543\t\t\tprofcenter.txt\tprofcenter_de.txt\r\n";

// Indexed by profile number in the fixture, so kProfileCount must not exceed the ten names here.
inline const QStringList kNames{QStringLiteral("Office"), QStringLiteral("Mail"), QStringLiteral("Games"),
                                QStringLiteral("Code"),   QStringLiteral("Music"), QStringLiteral("Phone"),
                                QStringLiteral("Web"),    QStringLiteral("Shop"),  QStringLiteral("Notes"),
                                QStringLiteral("Spare")};

struct ProfileFixture : ::testing::Test {
    QTemporaryDir dir;
    // Uses dir, which is declared first and so already exists when this is initialised.
    QString home = dir.path();
    core::Session session{home};
    RecordingNotifier notifier;
    platform::sim::SimDesktop desktop;
    engine::ScriptedRunUi ui;
    engine::MacroEngine engine{session, desktop, ui, engine::SenderKind::Vista};
    FakePanel panel;
    editing::ProfileWindowHost host = panel.host();

    // Creates the folders before anything writes into them. writeFile opens files without creating
    // folders, so manual must exist before the help files are written.
    ProfileFixture()
    {
        QDir(home).mkpath(QStringLiteral("Profiles/Images"));
        QDir(home).mkpath(QStringLiteral("manual"));
        // The language table is loaded and the notifier attached before the configuration write
        // below.
        session.languageTable.parse(QString::fromUtf8(kLanguage));
        session.setNotifier(&notifier);
        writeFile(QStringLiteral("manual/profile.txt"), "Profile help\r\nsecond line\r\n");
        writeFile(QStringLiteral("manual/autoswitch.txt"), "Switch help\r\n");
        writeFile(QStringLiteral("manual/profcenter.txt"), "Center help\r\n");
        // Each field is derived from the index so that no two profiles are equal. For example,
        // profile 3 becomes Code with 6 columns, width step 3, empty colour 3, graphics colour 12,
        // placement top 103 and left 203, switch title "Code window" and image code.png.
        for (int p = 0; p < core::kProfileCount; ++p) {
            core::Profile& profile = session.store.profiles[p];
            profile.Name = kNames[p];
            profile.Columns = QString::number(p + 3);
            profile.Rows = QStringLiteral("2");
            profile.WidthStep = static_cast<int16_t>(p);
            profile.EmptyColour = static_cast<int16_t>(p);
            profile.GraphicsColour = static_cast<int16_t>(15 - p);
            profile.SwitchTitles = {kNames[p] + QStringLiteral(" window"), QString(), QString()};
            profile.PlacementMode = 1;
            profile.PlacementTop = 100 + p;
            profile.PlacementLeft = 200 + p;
            profile.Buttons[0].Caption = kNames[p] + QStringLiteral(" 1");
            profile.Buttons[0].LeftMacro = QStringLiteral("first\r\nline of ") + kNames[p];
            profile.Buttons[1].Caption = QStringLiteral("picture");
            profile.Buttons[1].ImageFile = kNames[p].toLower() + QStringLiteral(".png");
            profile.Buttons[1].DoubleWidth = 1;
        }
        // Set before the write, so the file on disk carries it as well.
        session.store.settings.StartProfile = 3;
        // A failed write marks the test as failed, but the constructor still runs to the end.
        EXPECT_TRUE(core::WriteConfiguration(session));
    }
    // notifier is destroyed before session, in reverse declaration order, so the session is
    // detached from it first.
    ~ProfileFixture() override { session.setNotifier(nullptr); }

    QString path(const QString& relative) const { return home + QLatin1Char('/') + relative; }
    // Truncates any existing file. ASSERT_TRUE returns only from this helper, so the calling test
    // goes on after a failed open.
    void writeFile(const QString& relative, const QByteArray& bytes) const
    {
        QFile file(path(relative));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }
    // A missing or unreadable file gives an empty array, the same as an empty file; use exists to
    // tell them apart.
    QByteArray readFile(const QString& relative) const
    {
        QFile file(path(relative));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    bool exists(const QString& relative) const { return QFileInfo::exists(path(relative)); }

    // The configuration file as it is on disk now, read into a store of its own.
    std::unique_ptr<core::Store> onDisk(const QString& relative = QStringLiteral("Profiles/Profiles.dat")) const
    {
        auto store = std::make_unique<core::Store>();
        core::FileError error;
        const QString text = QString::fromUtf8(readFile(relative));
        // Returns null when parsing fails, and the FileError detail is dropped. A missing file
        // reaches the parser as empty text.
        if (!core::parseConfiguration(text, *store, 1, false, &error))
            return nullptr;
        return store;
    }
    // Returns a reference into the session's store, so a test's edits are seen by the windows
    // under test. p is not range-checked here.
    core::Profile& profile(int p) { return session.store.profiles[p]; }
};

using testing_support::whenModal;

}  // namespace profile_testing
