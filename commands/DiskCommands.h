#pragma once
// The disk commands (DSK): copying, moving, renaming and deleting files and folders,
// and starting the file duplicator add-on.
namespace engine {
class MacroEngine;
}

namespace commands {

void registerDiskCommands(engine::MacroEngine& engine);

}  // namespace commands
