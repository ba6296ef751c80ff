/*
 * Builds two tables from the XKB keyboard map, indexed by keycode below 256: the virtual key each
 * keycode gives with NumLock off and with it on. read fills both from the first level of the
 * current group, and for keypad keys from the second level too. It also stores the NumLock
 * modifier mask. vkOf then picks a table by the live lock state, so read must run first.
 */
#include "platform/x11/KeycodeVks.h"

#include "platform/keys/KeyPress.h"

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/keysym.h>
#include <string_view>

namespace platform::x11 {

namespace {

bool isKeypad(KeySym keysym) { return keysym >= XK_KP_Space && keysym <= XK_KP_Equal; }

}  // namespace

void KeycodeVks::read(Display* display)
{
    plain.fill(0);
    numLock.fill(0);
    XkbDescPtr xkb = XkbGetMap(display, XkbKeyTypesMask | XkbKeySymsMask, XkbUseCoreKbd);
    if (!xkb)
        return;
    XkbGetNames(display, XkbKeyNamesMask, xkb);
    XkbStateRec state{};
    // If the state query fails, group 0 is used; a key with fewer groups than the current one also
    // falls back to group 0.
    const int group = XkbGetState(display, XkbUseCoreKbd, &state) == Success ? state.group : 0;
    numLockMask = XkbKeysymToModifiers(display, XK_Num_Lock);
    for (int kc = xkb->min_key_code; kc <= xkb->max_key_code && kc < 256; ++kc) {
        int vk = 0;
        KeySym first = NoSymbol;
        const int groups = XkbKeyNumGroups(xkb, kc);
        const int g = group < groups ? group : 0;
        if (groups > 0) {
            first = XkbKeySymEntry(xkb, kc, 0, g);
            vk = vkOfPressedKeysym(static_cast<uint32_t>(first));
        }
        // Keys whose character has no virtual key count as the US key at their place.
        if (!vk && xkb->names && xkb->names->keys) {
            const char* name = xkb->names->keys[kc].name;
            std::string_view position(name, XkbKeyNameLength);
            position = position.substr(0, position.find('\0'));
            vk = vkOfUsKeyPosition(position);
        }
        // A key with neither a keysym virtual key nor a US position stays 0.
        plain[kc] = static_cast<int16_t>(vk);
        numLock[kc] = plain[kc];
        // Only keypad keys whose second level is also a keypad keysym get a separate NumLock
        // entry, such as KP_End over KP_1.
        if (isKeypad(first) && XkbKeyGroupWidth(xkb, kc, g) > 1) {
            const KeySym second = XkbKeySymEntry(xkb, kc, 1, g);
            if (isKeypad(second))
                numLock[kc] = static_cast<int16_t>(vkOfPressedKeysym(static_cast<uint32_t>(second)));
        }
    }
    XkbFreeKeyboard(xkb, 0, True);
}

int KeycodeVks::vkOf(Display* display, unsigned int keycode) const
{
    if (keycode >= plain.size())
        return 0;
    // Equal entries mean NumLock makes no difference, so the server is not asked for the state.
    if (plain[keycode] == numLock[keycode])
        return plain[keycode];
    XkbStateRec state{};
    const bool on = numLockMask && XkbGetState(display, XkbUseCoreKbd, &state) == Success
                    && (state.locked_mods & numLockMask);
    return on ? numLock[keycode] : plain[keycode];
}

}  // namespace platform::x11
