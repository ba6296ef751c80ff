/*
 * Each function builds one modal dialog on the stack, runs exec and returns whether it was
 * accepted; openAutoClickButton also requires a changed choice. The auto-click and DDE dialogs are
 * placed at an offset from the anchor, given in twips and converted to pixels, and the DDE dialog
 * is then kept inside the screen that holds the anchor.
 */
#include "editing/preferences/Preferences.h"

#include "editing/preferences/frmDDE.h"
#include "editing/preferences/frmPath.h"
#include "editing/preferences/frmPrefs.h"
#include "editing/preferences/frmSelctAutoClickBut.h"
#include "panel/dialogs/Placement.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

namespace editing {

namespace {
// Room for the window manager's title bar, which the dialog's own size leaves out.
constexpr int kFrameAllowance = 32;
}  // namespace

bool openPreferences(core::Session& session, engine::MacroEngine& engine, PreferencesHost& host, QWidget* parent,
                     bool rebuildMatrix)
{
    // The dialog sits in its own scope, so it is destroyed before MakeMatrix runs, which happens
    // whether or not the user confirmed.
    bool confirmed = false;
    {
        frmPrefs prefs(session, engine, host, parent);
        confirmed = prefs.exec() == QDialog::Accepted;
    }
    if (rebuildMatrix && host.MakeMatrix)
        host.MakeMatrix();
    return confirmed;
}

bool openAutoLoadPaths(core::Session& session, engine::MacroEngine& engine, PreferencesHost& host, QWidget* parent)
{
    // Without a host opener, URLs go to QDesktopServices.
    frmPath::UrlOpener opener = host.openUrl ? host.openUrl : [](const QUrl& url) { return QDesktopServices::openUrl(url); };
    frmPath paths(session, engine, std::move(opener), parent);
    return paths.exec() == QDialog::Accepted;
}

bool openAutoClickButton(core::Session& session, engine::MacroEngine& engine, QWidget* parent, QPoint anchor)
{
    frmSelctAutoClickBut choice(session, engine, parent);
    choice.move(anchor + QPoint(panel::twipsToPixels(frmSelctAutoClickBut::kRightTwips),
                                panel::twipsToPixels(frmSelctAutoClickBut::kBelowTwips)));
    return choice.exec() == QDialog::Accepted && choice.choiceChanged();
}

bool openDdeSettings(core::Session& session, engine::MacroEngine& engine, QWidget* parent, QPoint anchor)
{
    frmDDE settings(session, engine, parent);
    QPoint at = anchor + QPoint(panel::twipsToPixels(frmDDE::kRightTwips), panel::twipsToPixels(frmDDE::kBelowTwips));
    // Opened beside a panel at the screen's edge it would hang off the screen.
    if (const QScreen* screen = QGuiApplication::screenAt(anchor)) {
        const QRect area = screen->availableGeometry();
        const QSize size = settings.frameGeometry().size().expandedTo(settings.sizeHint());
        // Clamped to the available area: with a right edge of 1919 and a dialog 400 wide, x 1700
        // becomes 1519; the bottom edge also leaves room for kFrameAllowance.
        at.setX(std::max(area.left(), std::min(at.x(), area.right() - size.width())));
        at.setY(std::max(area.top(), std::min(at.y(), area.bottom() - size.height() - kFrameAllowance)));
    }
    settings.move(at);
    return settings.exec() == QDialog::Accepted;
}

}  // namespace editing
