// What the panel does for the button editor: opening it, drawing single buttons while
// the user edits, the flashing of the edited button and the editing pointer.
#include "core/RunState.h"
#include "core/Session.h"
#include "panel/frmMain.h"

namespace panel {

void frmMain::openEditor(bool firstButton)
{
    if (session_.run.EndUserMode || !editor.open)
        return;
    if (firstButton)
        session_.run.currentButton = 0;
    editor.open();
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

void frmMain::stopWindowCheck() { tickTimer_.stop(); }

}  // namespace panel
