// The character keys of the keyboard layout in use, read from the server's XKB keymap:
// for each key of the character block its virtual key (found as the input monitor finds
// it) and what it types alone and with Shift in the layout group now in use.
#include "platform/keys/KeyPress.h"
#include "platform/x11/X11Private.h"

#include <xkbcommon/xkbcommon.h>
#include <algorithm>
#include <string>

namespace platform::x11 {

namespace {

// Dead keys show the accent they put on the next letter.
constexpr std::pair<KeySym, char32_t> kDeadKeys[] = {
    {0xfe50, U'`'},    {0xfe51, U'\u00b4'}, {0xfe52, U'^'},      {0xfe53, U'~'},      {0xfe54, U'\u00af'},
    {0xfe55, U'\u02d8'}, {0xfe56, U'\u02d9'}, {0xfe57, U'\u00a8'}, {0xfe58, U'\u00b0'}, {0xfe59, U'\u02dd'},
    {0xfe5a, U'\u02c7'}, {0xfe5b, U'\u00b8'}, {0xfe5c, U'\u02db'},
};

QString characterOf(KeySym keysym)
{
    if (keysym == NoSymbol)
        return {};
    for (const auto& [dead, accent] : kDeadKeys)
        if (keysym == dead)
            return QString::fromUcs4(&accent, 1);
    const char32_t c = xkb_keysym_to_utf32(static_cast<xkb_keysym_t>(keysym));
    if (c < 0x20 || c == 0x7f)
        return {};
    return QString::fromUcs4(&c, 1);
}

}  // namespace

std::vector<KeyCap> X11Desktop::keyboardCaps()
{
    std::vector<KeyCap> out;
    Display* display = d->display;
    if (!display)
        return out;
    XkbDescPtr xkb = XkbGetMap(display, XkbKeyTypesMask | XkbKeySymsMask, XkbUseCoreKbd);
    if (!xkb)
        return out;
    XkbGetNames(display, XkbKeyNamesMask, xkb);
    XkbStateRec state{};
    const int group = XkbGetState(display, XkbUseCoreKbd, &state) == Success ? state.group : 0;
    const auto& positions = characterKeyPositions();
    for (int kc = xkb->min_key_code; xkb->names && xkb->names->keys && kc <= xkb->max_key_code; ++kc) {
        std::string position(xkb->names->keys[kc].name, strnlen(xkb->names->keys[kc].name, XkbKeyNameLength));
        const int groups = XkbKeyNumGroups(xkb, kc);
        if (groups == 0 || std::find(positions.begin(), positions.end(), position) == positions.end())
            continue;
        const int g = group < groups ? group : 0;
        const KeySym first = XkbKeySymEntry(xkb, kc, 0, g);
        const KeySym second = XkbKeyGroupWidth(xkb, kc, g) > 1 ? XkbKeySymEntry(xkb, kc, 1, g) : NoSymbol;
        if (first == NoSymbol)
            continue;
        // As the input monitor: the keysym's own key, else the US key at the same place.
        int vk = vkOfPressedKeysym(static_cast<uint32_t>(first));
        if (!vk)
            vk = vkOfUsKeyPosition(position);
        out.push_back({QString::fromStdString(position), vk, characterOf(first), characterOf(second)});
    }
    XkbFreeKeyboard(xkb, 0, True);
    return out;
}

}  // namespace platform::x11
