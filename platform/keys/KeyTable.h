#pragma once
// The one table between virtual keys and X keysyms, and the keys' names. Plain data:
// no window-system headers (keysyms are the X protocol's numbers).
#include <QString>
#include <cstdint>

namespace platform {

struct KeyRow {
    int vk;
    uint32_t keysym;      // the key's unshifted keysym on a US layout
    const char* name;     // a readable name ("ENTER", "F5", "A", "NUMPAD 7")
    bool hasCharacter;    // the key produces a character (not extended)
};

// The row of a virtual key, or nullptr.
const KeyRow* keyRow(int vk);
// The virtual key of a keysym (its unshifted key on a US layout), or 0.
int vkOfKeysym(uint32_t keysym);
QString keyName(int vk);
// True for keys that produce no character (arrows, function keys, Windows keys...).
bool isExtendedKey(int vk);

}  // namespace platform
