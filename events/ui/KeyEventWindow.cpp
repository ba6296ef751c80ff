/*
 * Runs the keyboard-event window modally on the stack and returns whether OK closed it.
 */
#include "events/ui/KeyEventWindow.h"

#include "events/ui/frmKeyResponse.h"

namespace events {

bool openKeyEvents(core::Session& session, engine::MacroEngine& engine, QWidget* parent)
{
    frmKeyResponse window(session, engine, parent);
    return window.exec() == QDialog::Accepted;
}

}  // namespace events
