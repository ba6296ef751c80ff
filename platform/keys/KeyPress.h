#pragma once
// Which virtual key a physical key press reports, from what the keymap says about the
// key. Plain data: keysyms are the X protocol's numbers, key positions XKB's names.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The virtual key of a pressed key whose first-level keysym is `keysym`: like
// vkOfKeysym(), but either side of Shift, Ctrl and Alt (AltGr too) gives the generic
// key, and keypad navigation keys give the keys they stand for. 0 when none.
int vkOfPressedKeysym(uint32_t keysym);
// The virtual key of the key at an XKB position ("AD01", "AE11", "TLDE"...) on a US
// layout: for keys whose keysym has no virtual key of its own (ü, é, Cyrillic
// letters), as the key at the same place. 0 when the position has none.
int vkOfUsKeyPosition(std::string_view position);
// The XKB names of the character block's keys, row by row from the top: TLDE,
// AE01..AE12, AD01..AD12, AC01..AC11, BKSL, LSGT, AB01..AB10.
const std::vector<std::string>& characterKeyPositions();
// Shift, Ctrl and Alt for either side of them; any other key unchanged.
int genericModifier(int vk);

}  // namespace platform
