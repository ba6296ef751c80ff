#pragma once
// The preferences' check boxes: which global setting each one edits, its caption and
// where it sits. One row per box, in the order they are shown.
#include "core/ProfileStore.h"

#include <cstdint>
#include <span>

namespace editing {

enum class PrefsGroup {
    Start,      // the frame of what happens at start
    Behaviour,  // the panel's behaviour switches
};

struct PrefsCheck {
    const char* name;     // object name of the box
    const char* caption;  // built-in caption (no language text is defined for it)
    int16_t core::Settings::*setting;
    PrefsGroup group;
    const char* toolTip = nullptr;
};

std::span<const PrefsCheck> prefsChecks();

// A box shows 1 when its setting is exactly 1 and stores 0 or 1.
inline bool prefsCheckShown(int16_t value) { return value == 1; }

}  // namespace editing
