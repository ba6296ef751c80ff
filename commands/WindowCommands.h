#pragma once
// The window and mouse commands: starting programs and documents, choosing, placing and
// raising the target window, the viewer of pictures and text files, and the mouse.
#include <QString>

namespace engine {
class MacroEngine;
struct RunContext;
}  // namespace engine

namespace commands {

void registerWindowCommands(engine::MacroEngine& engine);

// The parts, one file each.
void registerTargetCommands(engine::MacroEngine& engine);
void registerProgramCommands(engine::MacroEngine& engine);
void registerViewCommands(engine::MacroEngine& engine);
void registerMouseCommands(engine::MacroEngine& engine);

// A command's parameter: the text after its name and one blank.
QString parameterAfter(const engine::RunContext& run, const char* name);

}  // namespace commands
