/*
 * Runs the timer editor as a modal window and returns true only when it closes as accepted.
 */
#include "events/ui/TimerEditor.h"

#include "events/ui/frmTimer2.h"

namespace events {

bool openTimerEditor(core::Session& session, engine::MacroEngine& engine, TimerEditorHost& host, QWidget* parent)
{
    frmTimer2 window(session, engine, host, parent);
    return window.exec() == QDialog::Accepted;
}

}  // namespace events
