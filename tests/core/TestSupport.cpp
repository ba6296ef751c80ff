/*
 * Implements the test helpers: a temporary home with a Profiles folder and byte-exact file access,
 * a session wired to a recording notifier with a small two-language table, a filler that gives
 * every settings and profile field a distinct value, and a forked child that runs a function
 * without root rights. TestSession builds its TempHome before the Session, which receives the home
 * path, then attaches the notifier and loads Language.txt from that home.
 */
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <sys/wait.h>
#include <unistd.h>

namespace testing_support {

// home is read from dir, which works only because dir is declared before home in TempHome.
TempHome::TempHome() : home(dir.path())
{
    QDir(home).mkpath(QStringLiteral("Profiles"));
}

// Plain concatenation: relative is appended as written, without resolving "..".
QString TempHome::path(const QString& relative) const { return home + QLatin1Char('/') + relative; }

void TempHome::write(const QString& relative, const QByteArray& bytes) const
{
    // Parent folders are created first, so nested paths such as elsewhere/MY-PROFILES.DAT can be
    // written.
    QDir().mkpath(QFileInfo(path(relative)).absolutePath());
    QFile file(path(relative));
    // A test file that cannot be written aborts the whole run through qFatal, not just the current
    // test.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write test file");
    // The QFile closes when it leaves scope, so the bytes are on disk by the time write returns.
    file.write(bytes);
}

void TempHome::writeLines(const QString& relative, const QStringList& lines) const
{
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += line.toUtf8() + "\r\n";
    write(relative, bytes);
}

QByteArray TempHome::read(const QString& relative) const
{
    QFile file(path(relative));
    // A missing or unreadable file reads as an empty array instead of failing.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

TestSession::TestSession() : session(home.home)
{
    session.setNotifier(&notifier);
    // A header row, then rows of a number, two empty columns, English text and German text, which
    // gives the table two languages.
    home.writeLines(QStringLiteral("Profiles/Language.txt"),
                    {QStringLiteral("No.\tWhere\tNote\tEnglish\tDeutsch"), QStringLiteral("1\t\t\tEnglish\tDeutsch"),
                     QStringLiteral("273\t\t\tOptions\tOptionen"), QStringLiteral("330\t\t\tMessage\tMeldung"),
                     QStringLiteral("348\t\t\tWarning\tWarnung"), QStringLiteral("499\t\t\tChanges are not saved\tNicht gespeichert")});
    session.languageTable.load(home.path(QStringLiteral("Profiles/Language.txt")), nullptr);
}

void populateStore(core::Store& store)
{
    using namespace core;
    Settings& s = store.settings;
    s.FontName = QStringLiteral("DejaVu Sans");
    s.FontSize = 11;
    s.FontBold = true;
    s.FontItalic = true;
    activateStoredFont(s);
    // Counts up from 2 so each listed flag gets its own value; StartWindowState is in the list and
    // is then overwritten with 1.
    int16_t n = 2;
    for (int16_t* field : {&s.YellowToolTips, &s.CloseHides, &s.StartWindowState, &s.ToolTipAsTitle, &s.AutoSwitch,
                           &s.AutoHide, &s.SwitchBorderless, &s.ClipboardHistoryScan, &s.EdgeHideOn, &s.EdgeHideFollow,
                           &s.EdgeHideClick, &s.NoQuitConfirm, &s.FocusReturn, &s.AutoLoad, &s.AutoClickOn,
                           &s.AutoClickProfile, &s.AutoClickButton, &s.FlashUnderMouse, &s.DdeOn, &s.FKeysOn, &s.TaskbarButton})
        *field = n++;
    s.StartWindowState = 1;
    s.Language = 1;
    s.StartProfile = 7;
    s.ThreeD = 1;
    for (int i = 0; i < 8; ++i)
        s.EdgeHideEdges[i] = static_cast<int16_t>(-i);
    for (int i = 0; i < kProfileCount; ++i)
        s.AutoLoadPaths[i] = QStringLiteral("/srv/profiles/slot%1.tpp").arg(i);
    s.DdeNames = {QStringLiteral("Topic"), QStringLiteral("App|Topic"), QStringLiteral("Item")};
    // Each of the 20 key events gets texts tagged with its index and numbers that vary with it;
    // event 3, for example, gets 1, 3 and 115.
    for (int e = 0; e < 20; ++e)
        s.KeyEvents[e] = {{QStringLiteral("P%1").arg(e), QStringLiteral("B%1").arg(e), QStringLiteral("F%1").arg(e)},
                          {int16_t(e % 2), int16_t(e % 8), int16_t(112 + e)}};
    for (int e = 0; e < 10; ++e) {
        s.WindowEvents[e] = {{QStringLiteral("WP%1").arg(e), QStringLiteral("WB%1").arg(e), QStringLiteral("Title %1").arg(e)},
                             {1, int16_t(e % 4), 1, int16_t(e % 3), 0, 2}};
        s.OtherEvents[e] = {{QStringLiteral("OP%1").arg(e), QStringLiteral("OB%1").arg(e), QStringLiteral("%1").arg(e * 5)},
                            {1, int16_t(e % 7)}};
    }
    s.KeyEventsOn = true;
    s.WindowEventsOn = true;
    s.OtherEventsOn = true;
    // Non-integer values: 1000.5 upward for the browser layout, and 0, -0.25 … -2.0 for the
    // compact layout.
    for (int i = 0; i < 12; ++i)
        s.DbBrowserLayout[i] = {1000.5 + i, 1000.5 + i};
    for (int i = 0; i < 9; ++i)
        s.CompactPanelLayout[i] = -i * 0.25;

    // Numbers vary with slot p and texts carry it, so a value that lands in the wrong slot is
    // visible. Slot 3, for example, gets 8 columns, 4 rows, FontSize 0 and PlacementLeft 1.0.
    for (int p = 0; p < kProfileCount; ++p) {
        Profile& profile = store.profiles[p];
        profile.Name = QString::fromUtf8("Profil \u00e4\u00f6\u00fc %1").arg(p);
        profile.Columns = QString::number(5 + p);
        profile.Rows = QString::number(1 + p % 10);
        profile.StartHere = QStringLiteral("0");
        profile.AnchorTop = QString::number(p * 100);
        profile.AnchorLeft = QString::number(p * 150);
        profile.WidthStep = static_cast<int16_t>(p);
        profile.HeightStep = static_cast<int16_t>(p + 1);
        profile.FontSize = static_cast<int16_t>(p % 3 ? 9 : 0);
        profile.FontWeight = static_cast<int16_t>(p % 3);
        profile.EmptyColour = static_cast<int16_t>(p);
        profile.GraphicsColour = static_cast<int16_t>(15 - p);
        profile.SwitchTitles = {QStringLiteral("Editor"), QStringLiteral("- Mail %1").arg(p), QString()};
        profile.PlacementMode = p % 2;
        profile.PlacementTop = 1234.75;
        profile.PlacementLeft = p == 3 ? 1.0 : -50.5;
        // Buttons mix CR LF macros, non-Latin text and empty strings: tooltips are empty for
        // multiples of 7, right macros for multiples of 5, and image files for everything except
        // multiples of 11.
        for (int b = 0; b < kButtonCount; ++b) {
            Button& button = profile.Buttons[b];
            button.Caption = QStringLiteral("C%1.%2").arg(p).arg(b);
            button.ToolTip = b % 7 ? QStringLiteral("tip %1").arg(b) : QString();
            button.LeftMacro = QStringLiteral("Dear Sir,\r\n{/VAR.SET 1,5}{ENTER}\r\nline %1").arg(b);
            button.RightMacro = b % 5 ? QString::fromUtf8("\u20ac \u00df \u4e2d") : QString();
            button.BackColour = QString::number(b % 16);
            button.TextColour = QString::number(15 - b % 16);
            button.ImageFile = b % 11 ? QString() : QStringLiteral("pic%1.png").arg(b);
            button.DoubleWidth = static_cast<int16_t>(b % 2);
            button.DoubleHeight = static_cast<int16_t>(b % 3 == 0);
        }
    }
}

// Forks. When running as root, the child drops to group and then user 65534, group first because
// it cannot change group after giving up root, and exits 99 if that fails; otherwise it exits with
// fn's result, of which only the low 8 bits reach the parent. fn works on the child's copy of
// memory. The parent waits and returns the exit status, or 98 if the child ended abnormally.
int runUnprivileged(const std::function<int()>& fn)
{
    const pid_t pid = fork();
    if (pid == 0) {
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0))
            _exit(99);
        _exit(fn());
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 98;
}

}  // namespace testing_support
