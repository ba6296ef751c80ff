// The keyboard picture drawn from a keyboard layout: which key and caption each place of
// the character block gets on US, UK, German and French layouts.
#include "events/ui/KeyboardLayout.h"

#include <gtest/gtest.h>

using platform::KeyCap;

namespace {

KeyCap cap(const char* position, int vk, const char* plain, const char* shifted)
{
    return {QString::fromLatin1(position), vk, QString::fromUtf8(plain), QString::fromUtf8(shifted)};
}

// The key and caption at a place (x, y in the picture's steps), or {0, ""}.
std::pair<int, QString> at(const std::vector<events::KeyPlace>& places, int x, int y)
{
    for (const events::KeyPlace& p : places)
        if (p.twips.left() == x * 90 + 90 && p.twips.top() == y * 360 + (y == 0 ? 180 : 0))
            return {p.key, p.cap};
    return {0, {}};
}

}  // namespace

TEST(KeyboardLayout, CaptionsFollowWhatTheKeyTypes)
{
    struct Case {
        KeyCap key;
        const char* caption;
    };
    const Case cases[] = {
        {cap("AD01", 81, "q", "Q"), "Q"},          // a letter, upper case
        {cap("AD11", 219, "\u00fc", "\u00dc"), "\u00dc"},
        {cap("AE01", 49, "1", "!"), "1"},
        {cap("AE02", 50, "\u00e9", "2"), "2 \u00e9"},  // French: the digit needs Shift
        {cap("AE11", 189, "\u00df", "?"), "\u00df"},
        {cap("TLDE", 192, "^", "\u00b0"), "^"},
        {cap("BKSL", 220, "", "|"), "|"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(events::keyCaption(c.key), QString::fromUtf8(c.caption)) << c.caption;
}

TEST(KeyboardLayout, TheCharacterBlockTakesTheLayoutsKeys)
{
    // Where US and UK have Y, German has Z; where US has Z, German has Y; the key left of
    // Z only where the layout has one.
    struct Case {
        const char* name;
        std::vector<KeyCap> caps;
        std::pair<int, const char*> topY;      // AD06
        std::pair<int, const char*> bottomZ;   // AB01
        std::pair<int, const char*> leftOfZ;   // LSGT
        std::pair<int, const char*> afterL;    // AC10
        std::pair<int, const char*> firstDigit;  // AE01
    };
    const Case cases[] = {
        {"us",
         {cap("AD06", 89, "y", "Y"), cap("AB01", 90, "z", "Z"), cap("AC10", 186, ";", ":"), cap("AE01", 49, "1", "!")},
         {89, "Y"}, {90, "Z"}, {0, ""}, {186, ";"}, {49, "1"}},
        {"gb",
         {cap("AD06", 89, "y", "Y"), cap("AB01", 90, "z", "Z"), cap("LSGT", 226, "\\", "|"), cap("AC10", 186, ";", ":"),
          cap("AE01", 49, "1", "!")},
         {89, "Y"}, {90, "Z"}, {226, "\\"}, {186, ";"}, {49, "1"}},
        {"de",
         {cap("AD06", 90, "z", "Z"), cap("AB01", 89, "y", "Y"), cap("LSGT", 226, "<", ">"), cap("AC10", 186, "\u00f6", "\u00d6"),
          cap("AE01", 49, "1", "!")},
         {90, "Z"}, {89, "Y"}, {226, "<"}, {186, "\u00d6"}, {49, "1"}},
        {"fr",
         {cap("AD06", 89, "y", "Y"), cap("AB01", 87, "w", "W"), cap("LSGT", 226, "<", ">"), cap("AC10", 77, "m", "M"),
          cap("AE01", 49, "&", "1")},
         {89, "Y"}, {87, "W"}, {226, "<"}, {77, "M"}, {49, "1 &"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto places = events::keyboardLayout(c.caps);
        const auto expect = [&places](int x, int y, std::pair<int, const char*> key) {
            EXPECT_EQ(at(places, x, y), std::make_pair(key.first, QString::fromUtf8(key.second))) << x << "," << y;
        };
        expect(26, 3, c.topY);
        expect(9, 5, c.bottomZ);
        expect(5, 5, c.leftOfZ);
        expect(43, 4, c.afterL);
        expect(4, 2, c.firstDigit);
    }
}

TEST(KeyboardLayout, TheOtherKeysAreTheSameOnEveryLayout)
{
    const auto places = events::keyboardLayout({});
    EXPECT_EQ(places.size(), 57u);
    EXPECT_EQ(at(places, 0, 0), std::make_pair(27, QStringLiteral("Esc")));
    EXPECT_EQ(at(places, 54, 3), std::make_pair(13, QStringLiteral("Enter")));
    EXPECT_EQ(at(places, 15, 6), std::make_pair(32, QString()));
}
