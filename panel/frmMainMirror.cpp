// The borderless form of the panel: the mirror window shows the buttons where the
// bordered panel's buttons stand, while the panel itself waits below the screen and
// keeps doing all the work. The two windows share one state: shown, hidden, minimised
// or restored, whichever of them was changed.
#include "core/RunState.h"
#include "core/Session.h"
#include "engine/MacroEngine.h"
#include "engine/TitlePattern.h"
#include "panel/AutoSwitch.h"
#include "panel/frmMain.h"

#include <QHideEvent>
#include <QMenuBar>
#include <QScopedValueRollback>
#include <QScreen>
#include <QShowEvent>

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
    framePlacement_.reset();  // the panel is not to come back on screen
    moveOutOfSight();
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
    if (!fromMakeMatrix)
        MakeMatrix();
}

void frmMain::moveOutOfSight()
{
    const QRect screenRect = screen() ? screen()->geometry() : QRect(0, 0, 1280, 1024);
    move(frameGeometry().left(), screenRect.bottom() + 1);
}

QPoint frmMain::frameOffset() const
{
    // Known once the window manager has framed the panel; kept from then on, as the
    // panel spends the borderless form below the screen.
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
    mirror_->move(at);
    session_.run.Borderless = true;
    // The mirror comes in the panel's state: a rebuild of a minimised or hidden panel
    // leaves it so.
    if (isVisible()) {
        QScopedValueRollback guard(syncingState_, true);
        if (isMinimized())
            mirror_->showMinimized();
        else
            mirror_->show();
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
    setWindowState(mirror_->isMinimized() ? (windowState() | Qt::WindowMinimized) : (windowState() & ~Qt::WindowMinimized));
}

void frmMain::followPanelState()
{
    if (syncingState_ || !mirror_ || mirror_->isMinimized() == isMinimized())
        return;
    QScopedValueRollback guard(syncingState_, true);
    mirror_->setWindowState(isMinimized() ? (mirror_->windowState() | Qt::WindowMinimized)
                                          : (mirror_->windowState() & ~Qt::WindowMinimized));
}

void frmMain::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!event->spontaneous() && mirror_ && !mirror_->isVisible()) {
        QScopedValueRollback guard(syncingState_, true);
        if (isMinimized())
            mirror_->showMinimized();
        else
            mirror_->show();
    }
}

void frmMain::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    if (!event->spontaneous() && mirror_)
        mirror_->hide();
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
