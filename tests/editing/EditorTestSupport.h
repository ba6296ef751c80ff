/*
 * Builds the world every button editor test runs in: a temporary home holding a session, a
 * simulated desktop, a scripted run UI, a macro engine on those three, a fake panel whose host
 * callbacks only log, and the editor's memory. The constructor seeds the home with a language
 * table, a short command reference, two user applications and a configuration file holding button
 * 0, so cancel has a file to reload. Tests then call open() to create the editor. writeFile and
 * readFile work relative to the home, while typeIntoMacro and dropOnMacro stand in for the user.
 * Members use those declared above them, so their order must be kept.
 */
#pragma once
// The button editor on a temporary home with the simulated desktop, a scripted run UI
// and a panel that only records what the editor asked of it.
#include "core/ConfigFile.h"
#include "core/Session.h"
#include "editing/EditorHost.h"
#include "editing/EditorMemory.h"
#include "editing/EditorWidgets.h"
#include "editing/frmOptKeys.h"
#include "engine/MacroEngine.h"
#include "engine/ScriptedRunUi.h"
#include "platform/sim/SimDesktop.h"

#include <QCoreApplication>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace editing_testing {

// What the panel was asked to do, in order.
struct FakePanel {
    // Names of the host callbacks in call order, each with its flag as 1 or 0 where it takes one.
    QStringList calls;
    // Button numbers passed to refreshButton, one per call, so repeated refreshes of one button
    // show up as repeats.
    QList<int> refreshed;
    QRect geometry{300, 500, 400, 120};
    // The reply that switchToBordered gives. The window tests set it to true and then expect a
    // borderless call when the editor closes.
    bool borderless = false;

    // Each callback captures this, so the panel must outlive the returned host, and the fixture
    // declares panel before host. A bool argument given to arg() shows up as 1 or 0.
    editing::EditorHost host()
    {
        editing::EditorHost h;
        h.refreshButton = [this](int button) { refreshed.append(button); };
        h.MakeMatrix = [this] { calls << QStringLiteral("MakeMatrix"); };
        h.arrangeModeChanged = [this](bool on) { calls << QStringLiteral("arrange %1").arg(on); };
        h.flashEditedButton = [this](bool on) { calls << QStringLiteral("flash %1").arg(on); };
        h.editingPointer = [this](bool on) { calls << QStringLiteral("pointer %1").arg(on); };
        h.switchToBordered = [this] {
            calls << QStringLiteral("bordered");
            return borderless;
        };
        h.switchBackToBorderless = [this] { calls << QStringLiteral("borderless"); };
        h.showPanelNormal = [this] { calls << QStringLiteral("normal"); };
        h.stopWindowCheck = [this] { calls << QStringLiteral("stop check"); };
        h.panelGeometry = [this] { return geometry; };
        return h;
    }
};

// Tab-separated rows: a number, two empty columns, then the English and the German text. The first
// line is the header.
inline const char* kLanguage =
    "No.\tWhere\tNote\tEnglish\tDeutsch\r\n"
    "1\t\t\tEnglish\tDeutsch\r\n"
    "3\t\t\tcommands.txt\tbefehle.txt\r\n"
    "19\t\t\tEdit Buttons\tTasten bearbeiten\r\n"
    "144\t\t\tFavourites\tFavoriten\r\n"
    "360\t\t\tNo description\tKeine Beschreibung\r\n"
    "361\t\t\tYour programs, see\tIhre Programme, siehe\r\n"
    "362\t\t\tAll commands\tAlle Befehle\r\n"
    "363\t\t\tPrograms (/APP)\tProgramme (/APP)\r\n"
    "375\t\t\tUser applications\tBenutzerprogramme\r\n"
    "377\t\t\tRight\tRechts\r\n"
    "378\t\t\tLeft\tLinks\r\n"
    "380\t\t\tReady to record\tBereit\r\n"
    "381\t\t\tNeeds an empty macro\tBraucht leeres Makro\r\n"
    "437\t\t\tPassword\tPasswort\r\n"
    "438\t\t\tRepeat\tWiederholen\r\n";

struct EditorFixture : ::testing::Test {
    QTemporaryDir dir;
    // Takes dir's path, so dir must stay declared before it. Session, engine and host likewise use
    // members declared above them.
    QString home = dir.path();
    core::Session session{home};
    platform::sim::SimDesktop desktop;
    engine::ScriptedRunUi ui;
    engine::MacroEngine engine{session, desktop, ui, engine::SenderKind::Vista};
    FakePanel panel;
    editing::EditorHost host = panel.host();
    editing::EditorMemory memory;
    // Declared last, so it is destroyed first, before the engine, host and memory it was given.
    std::unique_ptr<editing::frmOptKeys> editor;

    EditorFixture()
    {
        // The folders must exist before anything is written into them, because writeFile does not
        // create folders.
        QDir(home).mkpath(QStringLiteral("Profiles/Images"));
        QDir(home).mkpath(QStringLiteral("manual"));
        session.languageTable.parse(QString::fromUtf8(kLanguage));
        writeFile(QStringLiteral("manual/commands.txt"),
                  "Reference\r\n/APP.OPEN file[,par]     Opens a file.\r\n/CLIP.CLEAR              Empties the clipboard.\r\n");
        // The empty third line ends the list, so any user application after it would be ignored.
        session.userApplications = {QStringLiteral("Calc*/usr/bin/calc"), QStringLiteral("Notes*/usr/bin/notes"), QString()};
        core::Button& first = button(0);
        first.Caption = QStringLiteral("Hi");
        first.ToolTip = QStringLiteral("Greeting");
        first.LeftMacro = QStringLiteral("Hello\r\nWorld");
        // Colours are stored as text. The editor shows them one higher, so 3 shows as 4 and 0 as
        // 1.
        first.BackColour = QStringLiteral("3");
        first.TextColour = QStringLiteral("0");
        // This is the file that cancel reloads and that ReadConfiguration reads back in the window
        // tests.
        EXPECT_TRUE(core::WriteConfiguration(session));
    }

    void writeFile(const QString& relative, const QByteArray& bytes) const
    {
        QFile file(home + QLatin1Char('/') + relative);
        // A failing ASSERT here ends only this helper, and the test carries on without the file.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }
    QByteArray readFile(const QString& relative) const
    {
        QFile file(home + QLatin1Char('/') + relative);
        // A missing or unreadable file reads as empty bytes, the same as an empty file.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    core::Button& button(int b) { return session.store.profiles[0].Buttons[b]; }

    // Opens the editor on button b (plane 1 or 2) as the panel's selection does.
    editing::frmOptKeys& open(int b = 0, int plane = 1)
    {
        // The current button and plane are set before the editor is built.
        session.run.currentButton = b;
        session.run.currentMouseButton = plane;
        // Each call replaces the previous editor, so a reference returned by an earlier open()
        // must not be used after the next call.
        editor = std::make_unique<editing::frmOptKeys>(session, engine, host, memory);
        editor->show();
        editor->SaveOK(0);
        editor->FillDates();
        editor->SaveOK(1);
        return *editor;
    }

    // The user types into the macro box at its cursor.
    void typeIntoMacro(const QString& text) { editor->macroBox()->textCursor().insertText(text); }
    // The user drags data onto the macro box and lets it go.
    void dropOnMacro(QMimeData& data)
    {
        // The enter event goes first, as in a real drag. Both events go to the viewport, which is
        // where a scroll area's contents take drops.
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(editor->macroBox()->viewport(), &enter);
        QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(editor->macroBox()->viewport(), &drop);
    }
    // Shows line breaks as LF, while the stored macro keeps CR LF.
    QString boxText() const { return editor->macroBox()->text(); }
    // True if either button offers to save a change.
    bool okOrApplyEnabled() const { return editor->okButton()->isEnabled() || editor->applyButton()->isEnabled(); }
};

}  // namespace editing_testing
