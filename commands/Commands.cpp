/*
 * Registers every command family on one engine, in this order: dates, windows, self control,
 * database, printing, disk, browser and media. Each family adds its own handlers through its own
 * register function.
 */
#include "commands/Commands.h"

#include "commands/BrowserCommands.h"
#include "commands/Database.h"
#include "commands/DateCommands.h"
#include "commands/DiskCommands.h"
#include "commands/Media.h"
#include "commands/SelfControl.h"
#include "commands/TextPrinting.h"
#include "commands/WindowCommands.h"

namespace commands {

void registerCommandFamilies(engine::MacroEngine& engine)
{
    registerDateCommands(engine);
    registerWindowCommands(engine);
    registerSelfControlCommands(engine);
    registerDatabaseCommands(engine);
    registerPrintCommands(engine);
    registerDiskCommands(engine);
    registerBrowserCommands(engine);
    registerMediaCommands(engine);
}

}  // namespace commands
