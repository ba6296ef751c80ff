// Which virtual key a physical key press reports (the input monitor's key mapping).
#include "platform/keys/KeyPress.h"
#include "platform/keys/VirtualKeys.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(KeyPress, KeysymsGiveTheKeyAPressReports)
{
    // Letter keysyms report the upper-case letter code. Both Shift keysyms report the generic
    // Shift, and the right Control, Alt_R and AltGr report the generic Control and Menu. The
    // keypad's Enter, Home, End and Begin report Return, Home, End and Clear, while its 7 reports
    // the keypad digit. Characters with no key of their own, such as ü or a Cyrillic letter,
    // report 0.
    const struct {
        uint32_t keysym;
        int vk;
    } cases[] = {
        {'a', 'A'},           {'7', '7'},          {0xffe1, vk::Shift},   {0xffe2, vk::Shift},    // Shift_L, Shift_R
        {0xffe4, vk::Control}, {0xffea, vk::Menu}, {0xfe03, vk::Menu},    {0xffeb, vk::LWin},     // Control_R, Alt_R, AltGr
        {0xff0d, vk::Return}, {0xff8d, vk::Return}, {0xff95, vk::Home},   {0xff9c, vk::End},      // KP_Enter, KP_Home, KP_End
        {0xff9d, vk::Clear},  {0xff9f, vk::Delete}, {0xffb7, vk::Numpad0 + 7}, {0xffbe, vk::F1},  // KP_Begin, KP_7
        {0xff61, vk::Snapshot}, {0xfe20, vk::Tab},  {0x00fc, 0},          {0x06c1, 0},            // Print, ü, Cyrillic
    };
    for (const auto& c : cases)
        EXPECT_EQ(vkOfPressedKeysym(c.keysym), c.vk) << std::hex << c.keysym;
}

TEST(KeyPress, KeysWithoutTheirOwnKeyCountAsTheUsKeyAtTheirPlace)
{
    // Four-character position names give the key the US layout has at that place. Positions it
    // does not map, a three-character name and an empty name give 0.
    const struct {
        const char* position;
        int vk;
    } cases[] = {
        {"AD01", 'Q'}, {"AD10", 'P'}, {"AC09", 'L'},         {"AB07", 'M'},         {"AE01", '1'},       {"AE10", '0'},
        {"AE11", vk::OemMinus}, {"AD11", vk::Oem4}, {"AC10", vk::Oem1}, {"TLDE", vk::Oem3}, {"LSGT", vk::Oem102},
        {"AB11", 0},   {"AD13", 0},   {"RTRN", 0},           {"AE1", 0},            {"", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(vkOfUsKeyPosition(c.position), c.vk) << c.position;
}

TEST(KeyPress, EitherSideOfAModifierIsTheModifier)
{
    // Left and right forms fold to the generic modifier. Generic keys, letters and LWin come back
    // unchanged.
    const std::pair<int, int> cases[] = {{vk::LShift, vk::Shift}, {vk::RShift, vk::Shift}, {vk::LControl, vk::Control},
                                         {vk::RControl, vk::Control}, {vk::LMenu, vk::Menu}, {vk::RMenu, vk::Menu},
                                         {vk::Shift, vk::Shift}, {'A', 'A'}, {vk::LWin, vk::LWin}};
    for (const auto& [key, generic] : cases)
        EXPECT_EQ(genericModifier(key), generic) << key;
}
