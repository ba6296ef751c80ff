// What the panel does for the button editor: opening it, drawing single buttons while
// the user edits, the flashing of the edited button and the editing pointer.
#include "core/RunState.h"
#include "core/Session.h"
#include "panel/frmMain.h"

#include <QScreen>

namespace panel {

void frmMain::openEditor(bool firstButton)
{
    if (session_.run.EndUserMode || !editor.open)
        return;
    if (firstButton)
        session_.run.currentButton = 0;
    editor.open(firstButton);
}

void frmMain::refreshButton(int button)
{
    if (button >= 0 && button < core::kButtonCount)
        grid_->setLook(button, buttonLook(button));
}

void frmMain::setFlashing(bool on)
{
    flashOn_ = false;
    grid_->setFeedback(session_.run.currentButton, QColor());
    if (on)
        flashTimer_.start();
    else
        flashTimer_.stop();
}

void frmMain::setEditingPointer(bool on) { grid_->setCursor(on ? Qt::CrossCursor : Qt::PointingHandCursor); }



void frmMain::setAway(bool away)
{
    if (away == awayFrom_.has_value())
        return;
    if (away) {
        awayFrom_ = pos();
        timersAtRest_.clear();
        // Nothing the user does meanwhile (the recorder watches it) is the panel's business.
        watchAtRest_ = watchingDesktop();
        watchDesktop(false);
        for (QTimer* timer : {&engineTimer_, &holdTimer_, &focusReturnTimer_, &flashTimer_}) {
            if (timer->isActive()) {
                timer->stop();
                timersAtRest_.push_back(timer);
            }
        }
        const QRect screenRect = screen() ? screen()->geometry() : QRect(0, 0, 1280, 1024);
        move(pos().x(), screenRect.bottom() + 1);
    } else {
        move(*awayFrom_);
        awayFrom_.reset();
        for (QTimer* timer : timersAtRest_)
            timer->start();
        timersAtRest_.clear();
        if (watchAtRest_)
            watchDesktop(true);
    }
}

}  // namespace panel

namespace panel {

bool frmMain::switchToBordered()
{
    if (!session_.run.Borderless)
        return false;
    session_.run.BorderOffRequested = false;
    SwitchBorder();
    return true;
}

void frmMain::switchBackToBorderless()
{
    session_.run.BorderOffRequested = true;
    SwitchBorder();
}

}  // namespace panel
