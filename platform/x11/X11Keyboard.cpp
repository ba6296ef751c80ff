#include <QThread>

#include "platform/keys/KeyTable.h"
#include "platform/keys/VirtualKeys.h"
#include "platform/x11/X11EmergencyRelease.h"
#include "platform/x11/X11Private.h"

#include <X11/XKBlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <xkbcommon/xkbcommon.h>
#include <algorithm>
#include <cstdlib>
#include <ctime>

namespace platform::x11 {

namespace {

// Time the target needs to take a changed keymap into use (measured 10-30 ms).
int keymapSettleMs()
{
    static const int value = [] {
        const char* env = std::getenv("TIPPOMATIC_KEYMAP_SETTLE_MS");
        return env ? std::atoi(env) : 40;
    }();
    return value;
}

int modifiersOfMask(unsigned int mask, unsigned int level3)
{
    if (mask == 0)
        return 0;
    if (mask == ShiftMask)
        return ShiftMod;
    if (level3 && mask == level3)
        return AltGrMod;
    if (level3 && mask == (ShiftMask | level3))
        return ShiftMod | AltGrMod;
    return -1;  // a level reached through other modifiers (NumLock, Lock...) is not used
}

int64_t monotonicNs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<int64_t>(ts.tv_sec) * 1'000'000'000 + ts.tv_nsec;
}

int modifierCost(int modifiers) { return __builtin_popcount(static_cast<unsigned>(modifiers)); }

}  // namespace

void Keyboard::rebuild()
{
    byCharacter.clear();
    byKeysym.clear();
    spareKeycodes.clear();
    XkbStateRec state{};
    if (XkbGetState(display, XkbUseCoreKbd, &state) == Success)
        group = state.group;
    XkbDescPtr xkb = XkbGetMap(display, XkbKeyTypesMask | XkbKeySymsMask | XkbModifierMapMask, XkbUseCoreKbd);
    if (!xkb)
        return;
    level3Mask = 0;
    for (int kc = xkb->min_key_code; kc <= xkb->max_key_code; ++kc) {
        const int groups = XkbKeyNumGroups(xkb, kc);
        for (int g = 0; g < groups; ++g)
            for (int level = 0; level < XkbKeyGroupWidth(xkb, kc, g); ++level)
                if (XkbKeySymEntry(xkb, kc, level, g) == XK_ISO_Level3_Shift && xkb->map->modmap[kc])
                    level3Mask = xkb->map->modmap[kc];
    }
    if (!level3Mask)
        level3Mask = Mod5Mask;

    for (int kc = xkb->min_key_code; kc <= xkb->max_key_code; ++kc) {
        const int groups = XkbKeyNumGroups(xkb, kc);
        if (groups == 0) {
            bool bound = false;
            for (auto it = boundCharacters.cbegin(); it != boundCharacters.cend() && !bound; ++it)
                bound = it.value() == kc;
            if (!bound)
                spareKeycodes.push_back(static_cast<KeyCode>(kc));
            continue;
        }
        const int g = group < groups ? group : 0;
        XkbKeyTypePtr type = XkbKeyKeyType(xkb, kc, g);
        for (int level = 0; level < XkbKeyGroupWidth(xkb, kc, g); ++level) {
            const KeySym keysym = XkbKeySymEntry(xkb, kc, level, g);
            if (keysym == NoSymbol)
                continue;
            if (!byKeysym.contains(keysym))
                byKeysym.insert(keysym, static_cast<KeyCode>(kc));
            int modifiers = level == 0 ? 0 : -1;
            for (int e = 0; level > 0 && e < type->map_count; ++e) {
                const XkbKTMapEntryRec& entry = type->map[e];
                if (entry.active && entry.level == level) {
                    modifiers = modifiersOfMask(entry.mods.mask, level3Mask);
                    if (modifiers >= 0)
                        break;
                }
            }
            if (modifiers < 0)
                continue;
            const char32_t character = xkb_keysym_to_utf32(static_cast<xkb_keysym_t>(keysym));
            if (!character)
                continue;
            const auto existing = byCharacter.constFind(character);
            if (existing == byCharacter.constEnd() || modifierCost(existing->modifiers) > modifierCost(modifiers))
                byCharacter.insert(character, {static_cast<KeyCode>(kc), modifiers});
        }
    }
    modifierKeycodes.clear();
    for (int kc = xkb->min_key_code; kc <= xkb->max_key_code; ++kc)
        if (xkb->map->modmap[kc] & (ShiftMask | ControlMask | Mod1Mask | level3Mask))
            modifierKeycodes.insert(static_cast<KeyCode>(kc));
    XkbFreeKeyboard(xkb, 0, True);
    stale = false;
}

void Keyboard::refresh(bool readConnection)
{
    // Reading the connection flushes it, so per-character lookups only look at what has
    // arrived already.
    if (drainEvents)
        drainEvents(readConnection);
    if (stale)
        rebuild();
}

KeyCode Keyboard::keycodeOfVk(int vk)
{
    const KeyRow* row = keyRow(vk);
    if (!row || !row->keysym)
        return 0;
    const KeySym keysym = row->keysym;
    if (const auto it = byKeysym.constFind(keysym); it != byKeysym.constEnd())
        return *it;
    if (vk == vk::RMenu)  // no AltGr on this layout: the right Alt key
        return XKeysymToKeycode(display, XK_Alt_R);
    return XKeysymToKeycode(display, keysym);
}

void Keyboard::queueKey(KeyCode keycode, bool down)
{
    if (deferredRelease) {
        if (down && keycode == deferredRelease) {
            deferredRelease = 0;  // still down: nothing to send
            return;
        }
        flushDeferred();
    }
    if (!down && modifierKeycodes.count(keycode)) {
        deferredRelease = keycode;
        return;
    }
    fakeKey(keycode, down);
}

void Keyboard::flushDeferred()
{
    if (!deferredRelease)
        return;
    const KeyCode keycode = deferredRelease;
    deferredRelease = 0;
    fakeKey(keycode, false);
}

void Keyboard::fakeKey(KeyCode keycode, bool down)
{
    // The crash tables forget a key only once its release has surely reached the server
    // (releasePressedKeys): a release may still wait in Xlib's buffer when we crash. A
    // release of a key that is up is dropped by the server, so one too many is harmless.
    if (down)
        noteKeyDown(keycode, true);
    XTestFakeKeyEvent(display, keycode, down ? True : False, CurrentTime);
    if (down)
        pressed.insert(keycode);
    else
        pressed.erase(keycode);
}

bool X11Desktop::isKeyDown(int vk)
{
    if (!d->display)
        return false;
    constexpr int64_t kFreshNs = 2'000'000;
    const int64_t nowNs = monotonicNs();
    if (vk == kVkLeftButton || vk == kVkRightButton || vk == kVkMiddleButton) {
        if (d->pointerQueriedAtNs < 0 || nowNs - d->pointerQueriedAtNs > kFreshNs) {
            Window rootReturn = 0, child = 0;
            int rx = 0, ry = 0, wx = 0, wy = 0;
            XQueryPointer(d->display, d->root, &rootReturn, &child, &rx, &ry, &wx, &wy, &d->pointerMask);
            d->pointerQueriedAtNs = nowNs;
        }
        const unsigned int mask = d->pointerMask;
        const unsigned int button = vk == kVkLeftButton ? Button1Mask : vk == kVkRightButton ? Button3Mask : Button2Mask;
        return (mask & button) != 0;
    }
    Keyboard& kb = d->keyboard;
    if (d->keymapQueriedAtNs < 0 || nowNs - d->keymapQueriedAtNs > kFreshNs || kb.deferredRelease) {
        kb.flushDeferred();
        kb.refresh();
        XQueryKeymap(d->display, d->keymapBits);
        d->keymapQueriedAtNs = nowNs;
    }
    const char* keys = d->keymapBits;
    const auto down = [&](KeyCode kc) { return kc && (keys[kc / 8] & (1 << (kc % 8))); };
    // The generic modifier keys are down when either side is.
    const std::pair<int, std::pair<int, int>> sides[] = {
        {vk::Shift, {vk::LShift, vk::RShift}}, {vk::Control, {vk::LControl, vk::RControl}}, {vk::Menu, {vk::LMenu, vk::RMenu}}};
    for (const auto& [generic, pair] : sides)
        if (vk == generic)
            return down(kb.keycodeOfVk(pair.first)) || down(XKeysymToKeycode(d->display, vk == vk::Shift ? XK_Shift_R
                                                                                  : vk == vk::Control ? XK_Control_R
                                                                                                      : XK_Alt_R));
    return down(kb.keycodeOfVk(vk));
}

bool X11Desktop::sendKeyEvent(int key, bool down, bool)
{
    if (!d->display)
        return false;
    Keyboard& kb = d->keyboard;
    const KeyCode keycode = key >= kFirstBackendKey ? static_cast<KeyCode>(key - kFirstBackendKey) : kb.keycodeOfVk(key);
    if (!keycode)
        return false;
    kb.queueKey(keycode, down);
    d->keymapQueriedAtNs = -1;
    d->keysSinceTargetWait = true;
    return true;
}

CharKey X11Desktop::ScanChar(char32_t character)
{
    if (!d->display)
        return {};
    switch (character) {
    case '\r':
    case '\n': return {vk::Return, 0, true};
    case '\t': return {vk::Tab, 0, true};
    case '\b': return {vk::Back, 0, true};
    default: break;
    }
    Keyboard& kb = d->keyboard;
    kb.refresh(false);
    if (const auto bound = kb.boundCharacters.constFind(character); bound != kb.boundCharacters.constEnd())
        return {kFirstBackendKey + *bound, 0, true};
    if (const auto place = kb.byCharacter.constFind(character); place != kb.byCharacter.constEnd())
        return {kFirstBackendKey + place->keycode, place->modifiers, true};
    return {};
}

QSet<char32_t> X11Desktop::bindCharacters(const QSet<char32_t>& characters)
{
    QSet<char32_t> typeable;
    if (!d->display)
        return typeable;
    Keyboard& kb = d->keyboard;
    kb.refresh();
    std::vector<std::pair<KeyCode, KeySym>> assignments;
    QList<char32_t> wanted(characters.begin(), characters.end());
    std::sort(wanted.begin(), wanted.end());
    for (char32_t c : wanted) {
        if (kb.byCharacter.contains(c) || kb.boundCharacters.contains(c)) {
            typeable.insert(c);
            continue;
        }
        const auto keysym = xkb_utf32_to_keysym(c);
        if (keysym == XKB_KEY_NoSymbol || kb.spareKeycodes.empty())
            continue;
        const KeyCode keycode = kb.spareKeycodes.back();
        kb.spareKeycodes.pop_back();
        assignments.emplace_back(keycode, keysym);
        kb.boundCharacters.insert(c, keycode);
        noteKeyBound(keycode, true);
        typeable.insert(c);
    }
    if (assignments.empty())
        return typeable;
    // One mapping request per run of neighbouring spare keys (usually a single run).
    std::sort(assignments.begin(), assignments.end());
    for (size_t start = 0; start < assignments.size();) {
        size_t end = start + 1;
        while (end < assignments.size() && assignments[end].first == assignments[end - 1].first + 1)
            ++end;
        std::vector<KeySym> syms;
        for (size_t i = start; i < end; ++i)
            syms.push_back(assignments[i].second);
        XChangeKeyboardMapping(d->display, assignments[start].first, 1, syms.data(), static_cast<int>(syms.size()));
        start = end;
    }
    XSync(d->display, False);
    sleepMs(keymapSettleMs());
    return typeable;
}

void X11Desktop::releaseCharacters() { unbindCharacters(true); }

void X11Desktop::unbindCharacters(bool keepEventsFlowing)
{
    Keyboard& kb = d->keyboard;
    if (!d->display)
        return;
    kb.flushDeferred();
    if (kb.boundCharacters.isEmpty())
        return;
    // The target must have handled the keys before their keysyms disappear.
    if (keepEventsFlowing)
        waitForTarget(kTargetWaitMs);
    XSync(d->display, False);
    if (keepEventsFlowing)
        sleepMs(keymapSettleMs());
    else
        QThread::msleep(static_cast<unsigned long>(std::max(keymapSettleMs(), 0)));
    std::vector<KeyCode> keycodes(kb.boundCharacters.cbegin(), kb.boundCharacters.cend());
    std::sort(keycodes.begin(), keycodes.end());
    for (size_t start = 0; start < keycodes.size();) {
        size_t end = start + 1;
        while (end < keycodes.size() && keycodes[end] == keycodes[end - 1] + 1)
            ++end;
        const std::vector<KeySym> none(end - start, NoSymbol);
        XChangeKeyboardMapping(d->display, keycodes[start], 1, const_cast<KeySym*>(none.data()), static_cast<int>(none.size()));
        start = end;
    }
    kb.boundCharacters.clear();
    kb.stale = true;
    XSync(d->display, False);
    for (KeyCode kc : keycodes)
        noteKeyBound(kc, false);
}

void X11Desktop::releaseHeldModifiers()
{
    if (!d->display)
        return;
    Keyboard& kb = d->keyboard;
    kb.flushDeferred();
    kb.refresh();
    char keys[32];
    XQueryKeymap(d->display, keys);
    XModifierKeymap* map = XGetModifierMapping(d->display);
    if (!map)
        return;
    // Shift, Control, Alt (Mod1), Super (Mod4), AltGr (Mod5); not the locks.
    for (int index : {ShiftMapIndex, ControlMapIndex, Mod1MapIndex, Mod4MapIndex, Mod5MapIndex}) {
        for (int k = 0; k < map->max_keypermod; ++k) {
            const KeyCode kc = map->modifiermap[index * map->max_keypermod + k];
            // A modifier a macro pressed on purpose (a key-down command) stays down.
            if (kc && (keys[kc / 8] & (1 << (kc % 8))) && !kb.pressed.count(kc))
                kb.fakeKey(kc, false);
        }
    }
    XFreeModifiermap(map);
    XFlush(d->display);
}

void X11Desktop::releasePressedKeys()
{
    if (!d->display)
        return;
    d->keyboard.deferredRelease = 0;  // its key is in `pressed` and is released below
    const std::set<KeyCode> still = d->keyboard.pressed;
    for (KeyCode kc : still)
        d->keyboard.fakeKey(kc, false);
    for (unsigned int button : d->pressedButtons)
        XTestFakeButtonEvent(d->display, button, False, CurrentTime);
    d->pressedButtons.clear();
    XSync(d->display, False);
    forgetReleasedInput();
}

void X11Desktop::releaseAll()
{
    if (!d->display)
        return;
    // Keys first: a bound spare key must come up while it still has its keysym.
    releasePressedKeys();
    unbindCharacters(false);
}

}  // namespace platform::x11
