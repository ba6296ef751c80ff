#pragma once
// The browser commands (IE): a browser of the Chromium family driven over its debugging
// pipe, and the page wait that runs a button once a page has loaded.
#include <QString>

namespace engine {
class MacroEngine;
}

namespace commands {

void registerBrowserCommands(engine::MacroEngine& engine);

// What the panel caption shows when a page wait gives up.
inline const char* kBrowserTimeoutCaption = "IE waiting... Timeout";

}  // namespace commands
