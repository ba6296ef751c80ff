#include "commands/Commands.h"

#include "commands/BrowserCommands.h"
#include "commands/Database.h"
#include "commands/DateCommands.h"
#include "commands/DiskCommands.h"
#include "commands/SelfControl.h"
#include "commands/WindowCommands.h"

namespace commands {

void registerCommandFamilies(engine::MacroEngine& engine)
{
    registerDateCommands(engine);
    registerWindowCommands(engine);
    registerSelfControlCommands(engine);
    registerDatabaseCommands(engine);
    registerDiskCommands(engine);
    registerBrowserCommands(engine);
}

}  // namespace commands
