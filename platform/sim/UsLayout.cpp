/*
 * Maps characters to US-layout virtual keys and back, using letter ranges, a few special cases and
 * two tables. usKeyForCharacter yields only main-keyboard keys, so keypad keys never come back
 * from it, even though usCharacterOfKey reads them. usKeyCaps walks the key positions known to the
 * key-press code and lists each one that has a US virtual key, with its plain and shifted
 * character.
 */
#include "platform/sim/UsLayout.h"

#include "platform/keys/KeyPress.h"
#include "platform/keys/VirtualKeys.h"

#include <array>

namespace platform::sim {

namespace {

// One key and the characters it types without and with Shift.
struct KeyChars {
    int vk;
    char32_t plain;
    char32_t shifted;
};

// Keys other than letters whose two levels both type a character.
constexpr std::array<KeyChars, 22> kSymbolKeys{{
    {'0', U'0', U')'}, {'1', U'1', U'!'}, {'2', U'2', U'@'}, {'3', U'3', U'#'},
    {'4', U'4', U'$'}, {'5', U'5', U'%'}, {'6', U'6', U'^'}, {'7', U'7', U'&'},
    {'8', U'8', U'*'}, {'9', U'9', U'('}, {vk::Space, U' ', U' '},
    {vk::Oem1, U';', U':'}, {vk::OemPlus, U'=', U'+'}, {vk::OemComma, U',', U'<'},
    {vk::OemMinus, U'-', U'_'}, {vk::OemPeriod, U'.', U'>'}, {vk::Oem2, U'/', U'?'},
    {vk::Oem3, U'`', U'~'}, {vk::Oem4, U'[', U'{'}, {vk::Oem5, U'\\', U'|'},
    {vk::Oem6, U']', U'}'}, {vk::Oem7, U'\'', U'"'},
}};

// Keypad keys: the same character with or without Shift.
constexpr std::array<KeyChars, 5> kKeypadOperators{{
    {vk::Multiply, U'*', U'*'}, {vk::Add, U'+', U'+'}, {vk::Subtract, U'-', U'-'},
    {vk::Decimal, U'.', U'.'}, {vk::Divide, U'/', U'/'},
}};

}  // namespace

std::optional<LayoutKey> usKeyForCharacter(char32_t character)
{
    if (character >= U'a' && character <= U'z')
        return LayoutKey{int('A' + (character - U'a')), false};
    if (character >= U'A' && character <= U'Z')
        return LayoutKey{int(character), true};
    if (character == U'\t')
        return LayoutKey{vk::Tab, false};
    // Both CR and LF map to Enter, but Enter types LF, so CR does not survive a round trip.
    if (character == U'\r' || character == U'\n')
        return LayoutKey{vk::Return, false};
    // Plain is tested before shifted, so Space, which types ' ' at both levels, comes back
    // unshifted.
    for (const KeyChars& key : kSymbolKeys) {
        if (key.plain == character)
            return LayoutKey{key.vk, false};
        if (key.shifted == character)
            return LayoutKey{key.vk, true};
    }
    return std::nullopt;
}

char32_t usCharacterOfKey(int vk, bool shift)
{
    if (vk >= 'A' && vk <= 'Z')
        return shift ? char32_t(vk) : char32_t(U'a' + (vk - 'A'));
    if (vk == vk::Tab)
        return U'\t';
    if (vk == vk::Return)
        return U'\n';
    // Numpad digits count on from Numpad0, so Numpad0 + 7 types '7' whatever Shift is.
    if (vk >= vk::Numpad0 && vk <= vk::Numpad0 + 9)
        return U'0' + char32_t(vk - vk::Numpad0);
    for (const KeyChars& key : kSymbolKeys)
        if (key.vk == vk)
            return shift ? key.shifted : key.plain;
    for (const KeyChars& key : kKeypadOperators)
        if (key.vk == vk)
            return key.plain;
    return 0;
}

std::vector<KeyCap> usKeyCaps()
{
    std::vector<KeyCap> out;
    for (const std::string& position : characterKeyPositions()) {
        const int vk = vkOfUsKeyPosition(position);
        if (!vk || position == "LSGT")
            continue;
        // A zero character becomes an empty string, so a key that types nothing at one level still
        // gets a cap.
        const auto character = [vk](bool shift) {
            const char32_t c = usCharacterOfKey(vk, shift);
            return c ? QString::fromUcs4(&c, 1) : QString();
        };
        out.push_back({QString::fromStdString(position), vk, character(false), character(true)});
    }
    return out;
}

}  // namespace platform::sim
