#pragma once
// The US keyboard layout of the simulated desktop, both ways: which virtual key (and
// whether Shift) types a character, and which character a key types.
#include "platform/Desktop.h"

#include <optional>
#include <vector>

namespace platform::sim {

struct LayoutKey {
    int vk = 0;
    bool shift = false;
};

// The main-keyboard key that types `character`, or nothing when the layout lacks it.
// Tab, CR and LF come from their own keys (Tab, Enter).
std::optional<LayoutKey> usKeyForCharacter(char32_t character);

// The character a key types with or without Shift (0 for keys that type none). Enter
// types a line feed; the numeric keypad types its digits and operators (NumLock on).
char32_t usCharacterOfKey(int vk, bool shift);

// The character keys of a US keyboard (it has no key left of Z).
std::vector<KeyCap> usKeyCaps();

}  // namespace platform::sim
