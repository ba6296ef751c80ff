// What the panel does by itself: it follows the window in front with the automatic
// profile switch and hide, highlights the button under the pointer and shows its tool tip
// or macro as title (unless the CD display has it), and hides or comes back when the
// pointer touches a chosen screen edge. Everything here is driven by desktop changes, pointer movements and the
// panel's own mouse events; nothing runs while nothing happens.
#include "commands/Stopwatch.h"
#include "core/RunState.h"
#include "core/Session.h"
#include "engine/MacroEngine.h"
#include "engine/PanelControl.h"
#include "panel/AutoSwitch.h"
#include "panel/PanelCaption.h"
#include "panel/dialogs/frmMouseHide.h"
#include "panel/frmMain.h"

#include <QApplication>

namespace panel {

namespace {

constexpr int kTitleRestoreMs = 3000;

}  // namespace

void frmMain::installReactions()
{
    titleRestoreTimer_.setSingleShot(true);
    titleRestoreTimer_.setInterval(kTitleRestoreMs);
    connect(&titleRestoreTimer_, &QTimer::timeout, this, &frmMain::restoreCaption);
    connect(grid_, &ButtonGrid::hovered, this, &frmMain::hoverButton);
    engine_.control().actions[engine::PanelAction::HideAtMouse] = [this] { showEdgeHideDialog(); };
    cdDisplay_ = std::make_unique<CdDisplay>(
        engine_,
        [this](const QString& caption) {
            if (caption != windowTitle())
                setWindowTitle(caption);
        },
        [this] { restoreCaption(); });
}

// ---- Automatic profile switch and hide ----

bool frmMain::ownWindowInFront(platform::WindowId window) const
{
    // Our own windows (dialogs included) are never a reason to switch or hide.
    if (window == 0)
        return false;
    for (const QWidget* widget : QApplication::topLevelWidgets())
        if (widget->isVisible() && widget->internalWinId() && static_cast<platform::WindowId>(widget->internalWinId()) == window)
            return true;
    return false;
}

void frmMain::foregroundChanged()
{
    const platform::WindowId front = desktop_.foregroundWindow();
    if (ownWindowInFront(front))
        return;
    const core::Settings& s = session_.store.settings;
    AutoSwitchState state;
    state.frozen = freezeOnScreen_ || freezeInSystray_ || session_.run.FrozenInTray;
    state.autoSwitch = s.AutoSwitch == 1;
    state.autoHide = s.AutoHide == 1;
    state.arrangeMode = session_.run.ArrangeMode;
    state.ownCaptions = {windowTitle(), frmMain2::kCaption};
    state.lastChecked = lastCheckedTitle_;
    const QString title = front ? desktop_.windowTitle(front, kSwitchTitleBuffer) : QString();
    const AutoSwitchDecision decision = decideAutoSwitch(title, state, session_.store.profiles);
    lastCheckedTitle_ = decision.lastChecked;
    // In the borderless form each rebuild brings a new mirror: the window looked at gets
    // the keyboard back afterwards.
    if (session_.run.Borderless && decision.kind != AutoSwitchDecision::Kind::Skip)
        reactivationTitle_ = title;
    switch (decision.kind) {
    case AutoSwitchDecision::Kind::Switch:
        if (autoHidden_ || (frontWindow()->isVisible() && isMinimized())) {
            // Back on screen without taking the keyboard from the window just brought up.
            setAttribute(Qt::WA_ShowWithoutActivating, true);
            showNormal();
            setAttribute(Qt::WA_ShowWithoutActivating, false);
        }
        autoHidden_ = false;
        switchProfile(decision.profile);
        break;
    case AutoSwitchDecision::Kind::Hide:
        hideToTray();
        autoHidden_ = true;
        break;
    case AutoSwitchDecision::Kind::Skip:
    case AutoSwitchDecision::Kind::Nothing: break;
    }
}

// ---- Hover highlight and title ----

void frmMain::hoverButton(int button)
{
    if (session_.run.ArrangeMode || button < 0 || button >= core::kButtonCount)
        return;
    titleRestoreTimer_.stop();
    const core::Settings& s = session_.store.settings;
    const core::Profile& profile = session_.store.profiles[session_.run.currentProfile];
    if (s.FlashUnderMouse)
        grid_->setHighlighted(button);
    setCaption(hoverCaption(profile.Buttons[button], s.ToolTipAsTitle != 0, profile.Name));
    titleRestoreTimer_.start();
}

void frmMain::setCaption(const QString& caption)
{
    // The running stopwatch and the CD display own the title.
    if (caption != windowTitle() && !commands::stopwatchCaption(engine_) && !(cdDisplay_ && cdDisplay_->showing()))
        setWindowTitle(caption);
}

void frmMain::restoreCaption() { setCaption(session_.store.profiles[session_.run.currentProfile].Name); }

void frmMain::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    titleRestoreTimer_.stop();
    restoreCaption();
    grid_->setHighlighted(-1);
}

// ---- Edge hide ----

void frmMain::updateEdgeWatch()
{
    const core::Settings& s = session_.store.settings;
    if (!watchingDesktop() || s.EdgeHideOn == 0) {
        pointerWatch_.reset();
        clickWatch_.reset();
        return;
    }
    if (!pointerWatch_)
        pointerWatch_ = desktop_.watchPointer([this](QPoint at) { edgeTouch(at, false); });
    if (s.EdgeHideClick != 1) {
        clickWatch_.reset();
    } else if (!clickWatch_) {
        // A click while the pointer rests on the edge confirms as well.
        clickWatch_ = desktop_.watchInput([this](const platform::InputEvent& event) {
            if (event.kind == platform::InputEvent::Kind::Button && event.down && event.vk == platform::kVkLeftButton)
                edgeTouch(event.position, true);
        });
    }
}

void frmMain::edgeTouch(QPoint pixels, bool leftButtonDown)
{
    const core::Settings& s = session_.store.settings;
    const engine::EngineState& state = engine_.state();
    // A freeze entry counts only while its menu entry is enabled.
    const bool frozen = (freezeOnScreen_ && s.AutoSwitch != 0) || (freezeInSystray_ && s.AutoSwitch != 0 && s.AutoHide != 0);
    if (s.EdgeHideOn == 0 || frozen || state.panelMenuBlock || state.dialogOpen)
        return;
    if (s.EdgeHideClick == 1 && !leftButtonDown && !desktop_.isKeyDown(platform::kVkLeftButton))
        return;
    const QSize screen = desktop_.screenSize();
    if (!anyEdgeTouched(pointerTwips(pixels), screen * kTwipsPerPixel, s.EdgeHideEdges))
        return;
    if (!edgeTrigger_.tryTrigger(desktop_.currentDateTime().time().msecsSinceStartOfDay() / 1000.0))
        return;
    // A minimised panel counts as put away: without a tray, hiding minimises it. In the
    // borderless form the mirror is what the user sees, and what follows the pointer.
    QWidget* shown = frontWindow();
    if (shown->isVisible() && !shown->isMinimized()) {
        session_.run.FrozenInTray = true;
        hideToTray();
    } else if (s.EdgeHideFollow) {
        const QPoint at = followPosition(pixels, shown->frameGeometry().size(), QRect(QPoint(0, 0), screen));
        restorePanel(shown == this ? at : at - frameOffset());
    } else {
        restorePanel();
    }
}

// ---- The edge-hide window ----

void frmMain::showEdgeHideDialog()
{
    engine::EngineState& state = engine_.state();
    const bool dialogOpen = state.dialogOpen, menuBlock = state.panelMenuBlock;
    state.dialogOpen = true;
    state.panelMenuBlock = true;
    frmMouseHide dialog(session_, engine_, this);
    dialog.exec();
    state.dialogOpen = dialogOpen;
    state.panelMenuBlock = menuBlock;
    updateEdgeWatch();
    refreshCheckMarks();
}

}  // namespace panel
