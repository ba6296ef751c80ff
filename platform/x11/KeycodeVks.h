#pragma once
// The virtual key of every keycode of the current keymap, for the input monitor.
#include <array>
#include <cstdint>

struct _XDisplay;  // Xlib's Display; its headers stay in the .cpp files

namespace platform::x11 {

struct KeycodeVks {
    std::array<int16_t, 256> plain{};    // NumLock off
    std::array<int16_t, 256> numLock{};  // NumLock on: keypad keys are digits then
    unsigned int numLockMask = 0;
    // Re-read from the server's keymap for the layout group now in use.
    void read(_XDisplay* display);
    // The key of a keycode; asks the server for the NumLock state only for keys that
    // depend on it.
    int vkOf(_XDisplay* display, unsigned int keycode) const;
};

}  // namespace platform::x11
