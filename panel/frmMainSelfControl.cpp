// What the program's self-control commands ask of the panel: showing, hiding and moving
// it, its menus, the border, the matrix build with a kept position, and the clicks of
// nested button calls.
#include "commands/SelfControl.h"
#include "core/FileError.h"
#include "core/HelpText.h"
#include "core/OwnTexts.h"
#include "core/RunState.h"
#include "core/Session.h"
#include "engine/MacroEngine.h"
#include "engine/PanelControl.h"
#include "panel/MatrixGeometry.h"
#include "panel/frmMain.h"

#include <QCursor>
#include <QMenu>
#include <QScreen>

namespace panel {

namespace {

using engine::PanelAction;

// Profile switches asked for by auto-execute buttons while the matrix is being built.
constexpr int kMaxAutoSwitches = 10;

// Gives the top-left corner of the screen the widget is on, or (0, 0) when it has no screen; every
// twips position traded with the commands is counted from this corner.
QPoint screenOrigin(const QWidget* widget)
{
    return widget->screen() ? widget->screen()->geometry().topLeft() : QPoint();
}

}  // namespace

// Fills the engine's PanelControl table with callbacks into this panel; uninstallSelfControl must
// clear the same entries, and its action list also removes HideAtMouse, which installReactions
// sets.
void frmMain::installSelfControl()
{
    engine::PanelControl& control = engine_.control();
    auto& actions = control.actions;
    actions[PanelAction::About] = [this] { showAbout(); };
    actions[PanelAction::FontDialog] = [this] { chooseFont(); };
    // The entries of the menus, with their rules (a dialog of ours makes them beep).
    actions[PanelAction::Hide] = [this] { onMenu(MenuEntry::Hide); };
    actions[PanelAction::Minimize] = [this] { onMenu(MenuEntry::Minimize); };
    actions[PanelAction::ClipHistory] = [this] { onMenu(MenuEntry::ClipHistory); };
    // Only a minimised panel is restored; a hidden one stays hidden.
    actions[PanelAction::RestoreIfMinimized] = [this] {
        if (isMinimized())
            showNormal();
    };
    actions[PanelAction::MenuBarSwitch] = [this] { setMenuBarOn(!menuBarOn_); };
    actions[PanelAction::MenuBarOn] = [this] {
        if (!menuBarOn_)
            setMenuBarOn(true);
    };
    // The window the user sees (the mirror in the borderless form) is activated before the menu
    // pops up at the pointer.
    actions[PanelAction::LanguageMenu] = [this] {
        frontWindow()->activateWindow();
        languageMenu_->popup(QCursor::pos());
    };
    actions[PanelAction::UserAppMenu] = [this] {
        frontWindow()->activateWindow();
        userAppMenu_->popup(QCursor::pos());
    };
    actions[PanelAction::QuickMenu] = [this] { showQuickMenuAllEnabled(); };
    actions[PanelAction::RefreshMenus] = [this] { refreshCheckMarks(); };
    actions[PanelAction::RebuildLanguageMenu] = [this] { rebuildLanguageMenu(); };
    // showNormal, then raise and activate the front window, which is the mirror while there is
    // one.
    actions[PanelAction::Activate] = [this] {
        showNormal();
        frontWindow()->raise();
        frontWindow()->activateWindow();
    };

    // The release handler; while it runs the menus keep the caller's profile checked.
    control.clickButton = [this](int button, int mouseButton) {
        // While a nested call runs, the calling button's profile is kept so the menus show it
        // checked; the reset after the call limits that to this one click.
        const auto& caller = engine_.control().caller;
        if (caller)
            profileBeforeNestedCall_ = caller->profile;
        clickButton(button, mouseButton);
        profileBeforeNestedCall_.reset();
    };
    // A request made during a build is only recorded; finishAutoSwitch carries it out once the
    // build is done.
    control.rebuildMatrix = [this] {
        if (building_) {
            autoSwitchPending_ = true;  // an auto-execute button switched: after this build
            return;
        }
        // The kept position is taken out with exchange, so a later rebuild without one does not
        // reuse it.
        const std::optional<QPoint> kept = std::exchange(engine_.control().keptPosition, std::nullopt);
        MakeMatrix();
        if (kept && !session_.run.ArrangeMode) {
            // Twips become pixels by division by kTwipsPerPixel, counted from the screen's corner;
            // the mirror stands where the panel's client area would, so it gets the frame offset
            // added.
            const QPoint at = screenOrigin(this) + *kept / kTwipsPerPixel;
            if (mirror_)
                mirror_->move(at + frameOffset());
            else
                move(at);
        }
    };
    control.showPanel = [this](std::optional<QPoint> twips) { showPanelAt(twips); };
    control.popupMenu = [this](int mode) { showTrayMenu(mode); };
    control.hideAfterClick = [this](bool on) { hideAfterClick_ = on; };
    control.switchBorder = [this] { SwitchBorder(); };
    control.panelPosition = [this] { return positionTwips(); };
    // winId creates a native window if the front window has none yet.
    control.panelWindow = [this] { return static_cast<platform::WindowId>(frontWindow()->winId()); };
    control.quitNow = [this] { quitNow(); };
    control.setCaption = [this](const QString& caption) { setCaption(caption); };
}

// Each MakeMatrix may set autoSwitchPending_ again through rebuildMatrix, so the loop builds until
// no switch is pending; autoSwitching_ keeps a call made from inside these builds from starting a
// second loop.
void frmMain::finishAutoSwitch()
{
    if (!autoSwitchPending_ || autoSwitching_)
        return;  // the outermost build carries the switches out, one after the other
    autoSwitching_ = true;
    int builds = 0;
    while (std::exchange(autoSwitchPending_, false)) {
        // With a limit of 10, ten builds run; an eleventh pending switch shows the warning and
        // puts back the profile that is on screen instead of building again.
        if (++builds > kMaxAutoSwitches) {
            engine_.ui().messageBox(engine::RunUi::Icon::Warning, QString::fromLatin1(core::kErrorBoxTitle),
                                    QStringLiteral("Buttons marked ME.AUTOEXECUTE switch the profile in a ring: stopped "
                                                   "after %1 switches.")
                                        .arg(kMaxAutoSwitches),
                                    engine::RunUi::Buttons::Ok);
            session_.run.currentProfile = autoExecuteProfile_;  // the one on screen
            break;
        }
        MakeMatrix();
    }
    // Also cleared after the break, so the stopped ring leaves nothing pending.
    autoSwitchPending_ = false;
    autoSwitching_ = false;
}

// After this the engine finds no action and null callbacks for this panel.
void frmMain::uninstallSelfControl()
{
    engine::PanelControl& control = engine_.control();
    for (PanelAction action : {PanelAction::About, PanelAction::FontDialog, PanelAction::Hide, PanelAction::Minimize,
                               PanelAction::ClipHistory, PanelAction::RestoreIfMinimized, PanelAction::MenuBarSwitch,
                               PanelAction::MenuBarOn, PanelAction::LanguageMenu, PanelAction::UserAppMenu,
                               PanelAction::QuickMenu, PanelAction::RefreshMenus, PanelAction::RebuildLanguageMenu,
                               PanelAction::Activate, PanelAction::HideAtMouse})
        control.actions.remove(action);
    control.clickButton = nullptr;
    control.rebuildMatrix = nullptr;
    control.showPanel = nullptr;
    control.popupMenu = nullptr;
    control.hideAfterClick = nullptr;
    control.switchBorder = nullptr;
    control.panelPosition = nullptr;
    control.panelWindow = nullptr;
    control.quitNow = nullptr;
    control.setCaption = nullptr;
}

// Always gives a value: the frame's top-left in twips from the screen's corner.
std::optional<QPoint> frmMain::positionTwips() const
{
    const QPoint origin = screenOrigin(this);
    // In the borderless form: where the panel's frame would stand around the mirror.
    if (mirror_)
        return (mirror_->pos() - frameOffset() - origin) * kTwipsPerPixel;
    return (frameGeometry().topLeft() - origin) * kTwipsPerPixel;
}

void frmMain::showPanelAt(std::optional<QPoint> twips)
{
    // Top 0 and left 0 mean "where it is".
    const bool move = twips && (twips->y() > 0 || twips->x() != 0);
    if (move)
        restorePanel(screenOrigin(this) + *twips / kTwipsPerPixel);
    else
        restorePanel();
    // Switching the border off and on again rebuilds the mirror at the new place;
    // BorderOffRequested ends true, as it was.
    if (twips && session_.run.Borderless) {
        // The mirror panel follows the new position when the border comes and goes.
        session_.run.BorderOffRequested = false;
        SwitchBorder();
        session_.run.BorderOffRequested = true;
        SwitchBorder();
    }
}

// The button and both clipboard texts are read once, when the menu opens; each entry applies those
// values, not what the clipboard holds when it is clicked.
void frmMain::showQuickMenuAllEnabled()
{
    const int button = session_.run.currentButton;
    const QString clip = desktop_.clipboardText();
    const QString rich = desktop_.clipboardRichText();
    QMenu menu(this);
    const auto add = [&](const QString& caption, QuickFunction function, const QString& data) {
        menu.addAction(caption, this, [this, function, button, data] { applyQuickFunction(function, button, data); });
    };
    add(core::OwnText(session_, QStringLiteral("Paste text")), QuickFunction::PasteText, clip);
    add(core::OwnText(session_, QStringLiteral("Paste url")), QuickFunction::PasteUrl, clip);
    add(core::OwnText(session_, QStringLiteral("Paste doc/rich")), QuickFunction::PasteRich, rich);
    add(core::OwnText(session_, QStringLiteral("Paste file")), QuickFunction::PasteFile, clip);
    menu.addSeparator();
    // Text 32 is used when it is not empty, the own text otherwise.
    add(session_.text(32).isEmpty() ? core::OwnText(session_, QStringLiteral("Clear")) : session_.text(32), QuickFunction::Clear, QString());
    frontWindow()->activateWindow();
    menu.exec(QCursor::pos());
}

// One checkable entry for each language number from 0 to highestLanguage inclusive; a click while
// the menus are blocked only resets the check marks.
void frmMain::rebuildLanguageMenu()
{
    languageMenu_->clear();
    for (int c = 0; c <= session_.languageTable.highestLanguage(); ++c) {
        QAction* action = languageMenu_->addAction(session_.languageTable.languageName(c), this, [this, c] {
            if (!menuBlocked())
                core::SwitchLanguage(session_, c);
            else
                refreshCheckMarks();
        });
        action->setCheckable(true);
    }
    session_.languageApplier.languageChanged(session_.store.settings.Language);
}

}  // namespace panel
