/*
 * Each function builds its window on the stack from the session and the macro engine, runs it
 * modally with exec(), and returns whether it closed as accepted. The window is destroyed when the
 * function returns. The timer editor also gets the host, and the other-events window gets the
 * network note.
 */
#include "events/ui/EventWindows.h"

#include "events/ui/frmFKey.h"
#include "events/ui/frmKeyResponse.h"
#include "events/ui/frmOthResponse.h"
#include "events/ui/frmTimer2.h"
#include "events/ui/frmWinResponse.h"

namespace events {

bool openFunctionKeys(core::Session& session, engine::MacroEngine& engine, QWidget* parent)
{
    frmFKey window(session, engine, parent);
    return window.exec() == QDialog::Accepted;
}

bool openKeyEvents(core::Session& session, engine::MacroEngine& engine, QWidget* parent)
{
    frmKeyResponse window(session, engine, parent);
    return window.exec() == QDialog::Accepted;
}

// The host is passed by reference, so it must stay alive until exec() returns.
bool openTimerEditor(core::Session& session, engine::MacroEngine& engine, TimerEditorHost& host, QWidget* parent)
{
    frmTimer2 window(session, engine, host, parent);
    return window.exec() == QDialog::Accepted;
}

bool openWindowEvents(core::Session& session, engine::MacroEngine& engine, QWidget* parent)
{
    frmWinResponse window(session, engine, parent);
    return window.exec() == QDialog::Accepted;
}

bool openOtherEvents(core::Session& session, engine::MacroEngine& engine, QWidget* parent, const QString& networkNote)
{
    frmOthResponse window(session, engine, parent, networkNote);
    return window.exec() == QDialog::Accepted;
}

}  // namespace events
