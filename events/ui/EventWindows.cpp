#include "events/ui/EventWindows.h"

#include "events/ui/frmOthResponse.h"
#include "events/ui/frmWinResponse.h"

namespace events {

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
