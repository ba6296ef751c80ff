// The borderless form of the panel: the mirror window shows the buttons where the
// bordered panel's buttons stand, while the panel itself keeps doing all the work out of
// sight. Out of sight means not on screen at all: window managers keep a part of a
// window that moves itself off the screen in view. The two windows share one state:
// shown, hidden, minimised or restored, whichever of them was changed.
#include "core/RunState.h"
#include "core/Session.h"
#include "engine/MacroEngine.h"
#include "engine/TitlePattern.h"
#include "panel/AutoSwitch.h"
#include "panel/frmMain.h"

#include <QMenuBar>
#include <QScopedValueRollback>

namespace panel {

void frmMain::SwitchBorder(bool fromMakeMatrix)
{
    // Inside a build (an auto-execute button switched) that build finishes the job.
    fromMakeMatrix = fromMakeMatrix || building_;
    if (session_.run.BorderOffRequested)
        borderOff(frameGeometry().topLeft(), fromMakeMatrix);
    else
        borderOn(fromMakeMatrix);
}

void frmMain::borderOff(QPoint frameAt, bool fromMakeMatrix)
{
    if (mirror_)
        return;
    // Once per switch: the switch's own rebuild does not warn again.
    if (!borderSwitching_) {
        const auto& buttons = session_.store.profiles[session_.run.currentProfile].Buttons;
        if (std::any_of(buttons.begin(), buttons.end(), [](const core::Button& b) { return !b.ImageFile.isEmpty(); }))
            engine_.ui().messageBox(engine::RunUi::Icon::Information, session_.text(348), session_.text(530),
                                    engine::RunUi::Buttons::Ok);
    }
    if (menuBarOn_) {
        // Off without a rebuild of its own: the rebuild follows.
        menuBarOn_ = false;
        if (menuBar_)
            menuBar_->hide();
    }
    const QPoint buttonsAt = frameAt + frameOffset();
    framePlacement_.reset();
    if (QWidget::isVisible()) {
        // From the bordered form: the mirror takes over being shown, and minimised. The
        // panel's window goes in the normal state: out of sight, it never changes again
        // (the toolkit would bring a window that was minimised back on screen).
        mirrorShown_ = true;
        if (isMinimized()) {
            const bool focusReturnDue = focusReturnTimer_.isActive();
            setWindowState(windowState() & ~Qt::WindowMinimized);
            QWidget::setVisible(false);
            overrideWindowState(windowState() | Qt::WindowMinimized);
            if (!focusReturnDue)
                focusReturnTimer_.stop();  // it never was back
        } else {
            QWidget::setVisible(false);
        }
    }
    if (fromMakeMatrix) {
        loadMirror(buttonsAt);
        return;
    }
    borderSwitching_ = true;
    MakeMatrix();
    borderSwitching_ = false;
    if (mirror_)
        mirror_->move(mirror_->x(), buttonsAt.y());  // the mirror keeps its top
}

void frmMain::borderOn(bool fromMakeMatrix)
{
    if (!mirror_)
        return;
    const QPoint at = mirror_->pos() - frameOffset();
    move(at.x(), std::max(0, at.y()));
    unloadMirror();
    // Back on screen in the state the pair had; the window itself learns it only now.
    if (isMinimized()) {
        const bool focusReturnDue = focusReturnTimer_.isActive();
        overrideWindowState(windowState() & ~Qt::WindowMinimized);
        setWindowState(windowState() | Qt::WindowMinimized);
        if (!focusReturnDue)
            focusReturnTimer_.stop();  // it never was back
    }
    if (std::exchange(mirrorShown_, false))
        QWidget::setVisible(true);
    if (!fromMakeMatrix)
        MakeMatrix();
}

void frmMain::setVisible(bool visible)
{
    // In the borderless form (between the mirror's rebuilds too) the mirror is shown or
    // hidden in the panel's place.
    if (!session_.run.BorderOffRequested || (!mirror_ && !building_)) {
        QWidget::setVisible(visible);
        return;
    }
    mirrorShown_ = visible;
    if (mirror_) {
        QScopedValueRollback guard(syncingState_, true);
        mirror_->setWindowState(windowState() & Qt::WindowMinimized);
        mirror_->setVisible(visible);
    }
}

QPoint frmMain::frameOffset() const
{
    // Known once the window manager has framed the panel; kept from then on, as the
    // panel spends the borderless form out of sight.
    const QPoint offset = geometry().topLeft() - frameGeometry().topLeft();
    if (!offset.isNull())
        frameOffset_ = offset;
    return frameOffset_;
}

QWidget* frmMain::frontWindow()
{
    if (mirror_)
        return mirror_;
    return this;
}

void frmMain::loadMirror(QPoint at)
{
    mirror_ = new frmMain2;
    mirror_->copyPanel(*grid_, session_.store, session_.run.currentProfile);
    // Queued: the handlers may rebuild the matrix, which replaces the mirror whose
    // event is being handled.
    connect(mirror_->grid(), &ButtonGrid::pressed, this, &frmMain::onPressed, Qt::QueuedConnection);
    connect(mirror_->grid(), &ButtonGrid::released, this, &frmMain::onReleased, Qt::QueuedConnection);
    connect(
        mirror_, &frmMain2::keyPressed, this,
        [this](int key, Qt::KeyboardModifiers modifiers) { runFunctionKey(key, modifierSetOf(modifiers)); },
        Qt::QueuedConnection);
    connect(mirror_, &frmMain2::windowStateChanged, this, &frmMain::mirrorStateChanged);
    connect(mirror_, &frmMain2::closeRequested, this, &QWidget::close, Qt::QueuedConnection);
    mirror_->move(at);
    session_.run.Borderless = true;
    // The mirror comes in the pair's state: a rebuild of a minimised or hidden panel
    // leaves it so.
    {
        QScopedValueRollback guard(syncingState_, true);
        mirror_->setWindowState(windowState() & Qt::WindowMinimized);
        mirror_->setVisible(mirrorShown_);
    }
    refreshCheckMarks();
}

void frmMain::unloadMirror()
{
    if (!mirror_)
        return;
    // A click on the mirror left its id in the foreground history: it stays one of ours
    // until it has left the history.
    const auto& recent = history_.recent();
    std::erase_if(retiredMirrors_,
                  [&recent](platform::WindowId id) { return std::find(recent.begin(), recent.end(), id) == recent.end(); });
    if (const auto id = static_cast<platform::WindowId>(mirror_->internalWinId()))
        retiredMirrors_.push_back(id);
    mirror_->grid()->disconnect(this);
    mirror_->disconnect(this);
    mirror_->hide();
    // Later: its own event handler may be what rebuilt the matrix.
    mirror_->deleteLater();
    mirror_ = nullptr;
    session_.run.Borderless = false;
    refreshCheckMarks();
}

// ---- One state for both windows ----

void frmMain::mirrorStateChanged()
{
    if (syncingState_ || !mirror_ || mirror_->isMinimized() == isMinimized())
        return;
    QScopedValueRollback guard(syncingState_, true);
    // Only the panel's own record: its window is out of sight and stays so.
    overrideWindowState(mirror_->isMinimized() ? (windowState() | Qt::WindowMinimized)
                                               : (windowState() & ~Qt::WindowMinimized));
}

void frmMain::minimizePanel()
{
    if (!mirror_) {
        showMinimized();
        return;
    }
    mirrorShown_ = true;
    mirror_->showMinimized();  // the panel follows
}

void frmMain::followPanelState()
{
    if (syncingState_ || !mirror_ || mirror_->isMinimized() == isMinimized())
        return;
    QScopedValueRollback guard(syncingState_, true);
    mirror_->setWindowState(isMinimized() ? (mirror_->windowState() | Qt::WindowMinimized)
                                          : (mirror_->windowState() & ~Qt::WindowMinimized));
}

void frmMain::setFeedback(int button, const QColor& colour)
{
    grid_->setFeedback(button, colour);
    if (mirror_)
        mirror_->grid()->setFeedback(button, colour);
}

// ---- Reactivation ----

void frmMain::reactivate()
{
    // The window that was in front before a rebuild in the borderless form gets the
    // keyboard back; a title cut to the buffer matches by its start.
    const QString title = std::exchange(reactivationTitle_, QString());
    if (title.isEmpty() || engine_.state().activationOff)
        return;
    const QString pattern = title.size() >= kSwitchTitleBuffer - 1 ? title + QLatin1Char('*') : title;
    if (const platform::WindowId window = engine::findWindowsByTitle(desktop_, pattern).result)
        desktop_.ForceFore(window);
}

}  // namespace panel
