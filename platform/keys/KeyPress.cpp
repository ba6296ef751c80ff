#include "platform/keys/KeyPress.h"

#include "platform/keys/KeyTable.h"
#include "platform/keys/VirtualKeys.h"

#include <utility>

namespace platform {

int vkOfPressedKeysym(uint32_t keysym)
{
    switch (keysym) {
    case 0xffe1:  // Shift_L
    case 0xffe2: return vk::Shift;
    case 0xffe3:  // Control_L
    case 0xffe4: return vk::Control;
    case 0xffe7:  // Meta_L, Meta_R, Alt_L, Alt_R
    case 0xffe8:
    case 0xffe9:
    case 0xffea:
    case 0xfe03: return vk::Menu;  // ISO_Level3_Shift (AltGr)
    case 0xfe20: return vk::Tab;   // ISO_Left_Tab
    case 0xff8d: return vk::Return;  // KP_Enter
    case 0xff9d: return vk::Clear;   // KP_Begin: the middle key without NumLock
    case 0xff9e: return vk::Insert;  // KP_Insert
    case 0xff9f: return vk::Delete;  // KP_Delete
    default: break;
    }
    if (keysym >= 0xff95 && keysym <= 0xff9c)  // KP_Home..KP_End lie like Home..End
        return vkOfKeysym(keysym - 0x45);
    return vkOfKeysym(keysym);
}

int vkOfUsKeyPosition(std::string_view position)
{
    struct Row {
        std::string_view prefix;
        const char* keys;  // the virtual keys of positions 01, 02, ... as characters
    };
    // Letter and digit rows: the key's US letter or digit is its virtual key.
    static constexpr Row kRows[] = {{"AE", "1234567890"}, {"AD", "QWERTYUIOP"}, {"AC", "ASDFGHJKL"}, {"AB", "ZXCVBNM"}};
    if (position.size() == 4) {
        for (const Row& row : kRows) {
            if (position.substr(0, 2) != row.prefix || position[2] < '0' || position[2] > '9' || position[3] < '0'
                || position[3] > '9')
                continue;
            const int index = (position[2] - '0') * 10 + (position[3] - '0') - 1;
            if (index >= 0 && index < static_cast<int>(std::string_view(row.keys).size()))
                return row.keys[index];
        }
    }
    static constexpr std::pair<std::string_view, int> kPunctuation[] = {
        {"TLDE", vk::Oem3},     {"AE11", vk::OemMinus}, {"AE12", vk::OemPlus},   {"AD11", vk::Oem4},
        {"AD12", vk::Oem6},     {"BKSL", vk::Oem5},     {"AC12", vk::Oem5},      {"AC10", vk::Oem1},
        {"AC11", vk::Oem7},     {"AB08", vk::OemComma}, {"AB09", vk::OemPeriod}, {"AB10", vk::Oem2},
        {"LSGT", vk::Oem102},
    };
    for (const auto& [name, key] : kPunctuation)
        if (position == name)
            return key;
    return 0;
}

const std::vector<std::string>& characterKeyPositions()
{
    static const std::vector<std::string> positions = [] {
        std::vector<std::string> out{"TLDE"};
        const auto row = [&out](const char* prefix, int count) {
            for (int i = 1; i <= count; ++i)
                out.push_back(prefix + std::string(i < 10 ? "0" : "") + std::to_string(i));
        };
        row("AE", 12);
        row("AD", 12);
        row("AC", 11);
        out.insert(out.end(), {"BKSL", "LSGT"});
        row("AB", 10);
        return out;
    }();
    return positions;
}

int genericModifier(int key)
{
    switch (key) {
    case vk::LShift:
    case vk::RShift: return vk::Shift;
    case vk::LControl:
    case vk::RControl: return vk::Control;
    case vk::LMenu:
    case vk::RMenu: return vk::Menu;
    default: return key;
    }
}

}  // namespace platform
