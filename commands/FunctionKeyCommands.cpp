// The function-key commands: the window, a re-read of the table, the survey in the
// viewer and the temporary switch-off.
#include "commands/SelfControl.h"

#include "core/FunctionKeys.h"
#include "engine/MacroEngine.h"
#include "engine/PanelControl.h"

namespace commands {

using engine::MacroEngine;
using engine::RunContext;

void FKeysSurvey(MacroEngine& engine)
{
    engine.state().viewerText = core::FKeysSurveyText(engine.session());
    engine.showViewer();
}

void registerFunctionKeyCommands(MacroEngine& engine)
{
    const auto add = [&engine](const char* name, engine::Handler handler) {
        engine.registerHandler(QString::fromLatin1(name), std::move(handler));
    };
    add("ME.FKEYS", [](RunContext& run) {
        if (run.engine.control().perform(engine::PanelAction::FunctionKeys))
            run.engine.Pause(0.1);  // as after every modal window
    });
    add("ME.FKEYS.RELOAD", [](RunContext& run) { core::ReadUserKeys(run.engine.session()); });
    add("ME.FKEYS.SURVEY", [](RunContext& run) { FKeysSurvey(run.engine); });
    add("ME.FKEYS.TEMP-OFF", [](RunContext& run) {
        core::FunctionKeys& keys = core::functionKeys(run.engine.session());
        keys.TempOff = !keys.TempOff;
    });
}

}  // namespace commands
