#pragma once
// The foreground history as the window commands read it: the panel's, when a panel keeps
// one; without a panel (dry runs, tests) the desktop's stacking order stands in for it,
// since the windows in front are the ones used last.
#include "platform/Desktop.h"

#include <array>

namespace engine {

class MacroEngine;

// The ten windows that were in front, newest first (0 for none).
std::array<platform::WindowId, 10> recentWindows(MacroEngine& engine);
// The last two foreground windows that were not our own: [0] the newest.
std::array<platform::WindowId, 2> foreignPair(MacroEngine& engine);
// The focus return's choice: the newest recent window that is not our own, or 0.
platform::WindowId lastForeignWindow(MacroEngine& engine);

}  // namespace engine
