/*
 * Runs the function-key window modally on the stack and returns whether OK closed it.
 */
#include "events/ui/FunctionKeys.h"

#include "engine/MacroEngine.h"
#include "events/ui/frmFKey.h"

namespace events {

bool openFunctionKeys(core::Session& session, engine::MacroEngine& engine, QWidget* parent)
{
    frmFKey window(session, engine, parent);
    return window.exec() == QDialog::Accepted;
}

}  // namespace events
