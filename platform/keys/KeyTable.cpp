#include "platform/keys/KeyTable.h"

#include "platform/keys/VirtualKeys.h"

#include <array>

namespace platform {

namespace {

// Named keys; letters, digits, numpad digits and F-keys are added below.
const KeyRow kNamedKeys[] = {
    {vk::Back, 0xff08, "BACKSPACE", true},
    {vk::Tab, 0xff09, "TAB", true},
    {vk::Clear, 0xff0b, "CLEAR", false},
    {vk::Return, 0xff0d, "ENTER", true},
    {vk::Shift, 0xffe1, "SHIFT", false},
    {vk::Control, 0xffe3, "CTRL", false},
    {vk::Menu, 0xffe9, "ALT", false},
    {vk::Pause, 0xff13, "BREAK", false},
    {vk::Capital, 0xffe5, "CAPSLOCK", false},
    {vk::Escape, 0xff1b, "ESC", true},
    {vk::Space, 0x0020, "SPACE", true},
    {vk::Prior, 0xff55, "PGUP", false},
    {vk::Next, 0xff56, "PGDN", false},
    {vk::End, 0xff57, "END", false},
    {vk::Home, 0xff50, "HOME", false},
    {vk::Left, 0xff51, "LEFT", false},
    {vk::Up, 0xff52, "UP", false},
    {vk::Right, 0xff53, "RIGHT", false},
    {vk::Down, 0xff54, "DOWN", false},
    {vk::Select, 0xff60, "SELECT", false},
    {vk::Print, 0xff61, "PRINT", false},
    {vk::Execute, 0xff62, "EXECUTE", false},
    {vk::Snapshot, 0xff61, "PRTSC", false},
    {vk::Insert, 0xff63, "INSERT", false},
    {vk::Delete, 0xffff, "DELETE", false},
    {vk::Help, 0xff6a, "HELP", false},
    {vk::LWin, 0xffeb, "WINDOWS.LEFT", false},
    {vk::RWin, 0xffec, "WINDOWS.RIGHT", false},
    {vk::Apps, 0xff67, "CONTEXT", false},
    {vk::Sleep, 0x1008ff2f, "SLEEP", false},
    {vk::Multiply, 0xffaa, "NUMPAD *", true},
    {vk::Add, 0xffab, "NUMPAD +", true},
    {vk::Separator, 0xffac, "NUMPAD SEPARATOR", true},
    {vk::Subtract, 0xffad, "NUMPAD -", true},
    {vk::Decimal, 0xffae, "NUMPAD .", true},
    {vk::Divide, 0xffaf, "NUMPAD /", true},
    {vk::NumLock, 0xff7f, "NUMLOCK", false},
    {vk::Scroll, 0xff14, "SCROLLLOCK", false},
    {vk::LShift, 0xffe1, "SHIFT.LEFT", false},
    {vk::RShift, 0xffe2, "SHIFT.RIGHT", false},
    {vk::LControl, 0xffe3, "CTRL.LEFT", false},
    {vk::RControl, 0xffe4, "CTRL.RIGHT", false},
    {vk::LMenu, 0xffe9, "ALT.LEFT", false},
    {vk::RMenu, 0xfe03, "ALTGR", false},  // right Alt: AltGr where the layout has one
    {vk::BrowserBack, 0x1008ff26, "BROWSER.BACK", false},
    {vk::BrowserForward, 0x1008ff27, "BROWSER.FORWARD", false},
    {vk::BrowserRefresh, 0x1008ff29, "BROWSER.REFRESH", false},
    {vk::BrowserStop, 0x1008ff28, "BROWSER.STOP", false},
    {vk::BrowserSearch, 0x1008ff1b, "BROWSER.SEARCH", false},
    {vk::BrowserFavorites, 0x1008ff30, "BROWSER.FAVORITES", false},
    {vk::BrowserHome, 0x1008ff18, "BROWSER.HOME", false},
    {vk::VolumeMute, 0x1008ff12, "VOLUME.MUTE", false},
    {vk::VolumeDown, 0x1008ff11, "VOLUME.DOWN", false},
    {vk::VolumeUp, 0x1008ff13, "VOLUME.UP", false},
    {vk::MediaNext, 0x1008ff17, "MEDIA.NEXT", false},
    {vk::MediaPrev, 0x1008ff16, "MEDIA.PREV", false},
    {vk::MediaStop, 0x1008ff15, "MEDIA.STOP", false},
    {vk::MediaPlayPause, 0x1008ff14, "MEDIA.PLAY", false},
    {vk::LaunchMail, 0x1008ff19, "LAUNCH.MAIL", false},
    {vk::LaunchMediaSelect, 0x1008ff32, "LAUNCH.MEDIA", false},
    {vk::LaunchApp1, 0x1008ff33, "LAUNCH.APP1", false},
    {vk::LaunchApp2, 0x1008ff1d, "LAUNCH.APP2", false},
    {vk::Oem1, 0x003b, ";", true},
    {vk::OemPlus, 0x003d, "=", true},
    {vk::OemComma, 0x002c, ",", true},
    {vk::OemMinus, 0x002d, "-", true},
    {vk::OemPeriod, 0x002e, ".", true},
    {vk::Oem2, 0x002f, "/", true},
    {vk::Oem3, 0x0060, "`", true},
    {vk::Oem4, 0x005b, "[", true},
    {vk::Oem5, 0x005c, "\\", true},
    {vk::Oem6, 0x005d, "]", true},
    {vk::Oem7, 0x0027, "'", true},
    {vk::Oem102, 0x003c, "<", true},
};

struct Table {
    std::array<KeyRow, 256> byVk{};
    Table()
    {
        for (KeyRow& row : byVk)
            row = {0, 0, nullptr, false};
        static const char* const kLetters[26] = {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
                                                 "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z"};
        static const char* const kDigits[10] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
        static const char* const kPad[10] = {"NUMPAD 0", "NUMPAD 1", "NUMPAD 2", "NUMPAD 3", "NUMPAD 4",
                                             "NUMPAD 5", "NUMPAD 6", "NUMPAD 7", "NUMPAD 8", "NUMPAD 9"};
        static const char* const kF[24] = {"F1",  "F2",  "F3",  "F4",  "F5",  "F6",  "F7",  "F8",  "F9",  "F10", "F11", "F12",
                                           "F13", "F14", "F15", "F16", "F17", "F18", "F19", "F20", "F21", "F22", "F23", "F24"};
        for (int i = 0; i < 26; ++i)
            byVk['A' + i] = {'A' + i, uint32_t('a' + i), kLetters[i], true};
        for (int i = 0; i < 10; ++i) {
            byVk['0' + i] = {'0' + i, uint32_t('0' + i), kDigits[i], true};
            byVk[vk::Numpad0 + i] = {vk::Numpad0 + i, uint32_t(0xffb0 + i), kPad[i], true};
        }
        for (int i = 0; i < 24; ++i)
            byVk[vk::F1 + i] = {vk::F1 + i, uint32_t(0xffbe + i), kF[i], false};
        for (const KeyRow& row : kNamedKeys)
            byVk[row.vk] = row;
    }
};

const Table& table()
{
    static const Table instance;
    return instance;
}

}  // namespace

const KeyRow* keyRow(int vk)
{
    if (vk < 0 || vk > 255)
        return nullptr;
    const KeyRow& row = table().byVk[vk];
    return row.name ? &row : nullptr;
}

int vkOfKeysym(uint32_t keysym)
{
    if (keysym >= 'A' && keysym <= 'Z')
        keysym += 'a' - 'A';
    for (const KeyRow& row : table().byVk)
        if (row.name && row.keysym == keysym && row.vk != vk::Print)  // the Print key is the snapshot key
            return row.vk;
    return 0;
}

QString keyName(int vk)
{
    const KeyRow* row = keyRow(vk);
    return row ? QString::fromLatin1(row->name) : QStringLiteral("%1").arg(vk);
}

bool isExtendedKey(int vk)
{
    const KeyRow* row = keyRow(vk);
    return row && !row->hasCharacter;
}

}  // namespace platform
