/*
 * Checks how the simulated desktop's ScanChar finds a key and modifiers for a character. Printable
 * ASCII comes from the US layout, with Shift where needed. Any other character stays unproducible
 * until bindCharacters puts it on a spare key. Each new binding replaces the last,
 * releaseCharacters drops them, and when spare keys run short the lowest code points get them
 * first.
 */
#include "SimTestSupport.h"

#include <gtest/gtest.h>

using namespace platform;
using namespace platform::sim;

namespace {

struct ScanCase {
    char32_t character;
    int key;
    int modifiers;
};

// Every unproducible character gets the same answer: key 255 with Shift, Ctrl and Alt all set.
void expectUnproducible(SimDesktop& desktop, char32_t c)
{
    const CharKey key = desktop.ScanChar(c);
    EXPECT_FALSE(key.producible) << int(c);
    EXPECT_EQ(key.key, 255) << int(c);
    EXPECT_EQ(key.modifiers, ShiftMod | CtrlMod | AltMod) << int(c);
}

}  // namespace

TEST(SimScanChar, FindsKeysOfTheUsLayout)
{
    // The shifted and unshifted forms of a character share one key code, and carriage return and
    // line feed both give 13.
    const ScanCase cases[] = {
        {U'a', 'A', 0}, {U'z', 'Z', 0}, {U'A', 'A', ShiftMod}, {U'Q', 'Q', ShiftMod},
        {U'0', '0', 0}, {U'9', '9', 0}, {U')', '0', ShiftMod}, {U'!', '1', ShiftMod},
        {U'@', '2', ShiftMod}, {U'^', '6', ShiftMod}, {U'(', '9', ShiftMod},
        {U' ', 32, 0}, {U'\t', 9, 0}, {U'\r', 13, 0}, {U'\n', 13, 0},
        {U';', 0xBA, 0}, {U':', 0xBA, ShiftMod}, {U'=', 0xBB, 0}, {U'+', 0xBB, ShiftMod},
        {U',', 0xBC, 0}, {U'<', 0xBC, ShiftMod}, {U'-', 0xBD, 0}, {U'_', 0xBD, ShiftMod},
        {U'.', 0xBE, 0}, {U'>', 0xBE, ShiftMod}, {U'/', 0xBF, 0}, {U'?', 0xBF, ShiftMod},
        {U'`', 0xC0, 0}, {U'~', 0xC0, ShiftMod}, {U'[', 0xDB, 0}, {U'{', 0xDB, ShiftMod},
        {U'\\', 0xDC, 0}, {U'|', 0xDC, ShiftMod}, {U']', 0xDD, 0}, {U'}', 0xDD, ShiftMod},
        {U'\'', 0xDE, 0}, {U'"', 0xDE, ShiftMod},
    };
    SimDesktop desktop;
    for (const ScanCase& c : cases) {
        const CharKey key = desktop.ScanChar(c.character);
        EXPECT_TRUE(key.producible) << int(c.character);
        EXPECT_EQ(key.key, c.key) << int(c.character);
        EXPECT_EQ(key.modifiers, c.modifiers) << int(c.character);
    }
    // Accented, currency, control, delete and emoji characters have no layout key.
    for (char32_t c : {U'\u00e9', U'\u20ac', U'\x01', U'\x7f', U'\U0001F600'})
        expectUnproducible(desktop, c);
}

TEST(SimScanChar, BoundCharactersAreTypeableUntilReleased)
{
    SimDesktop desktop;
    const char32_t eAcute = U'\u00e9', euro = U'\u20ac', grin = U'\U0001F600';
    // The returned set holds what is typeable after the call: the control character is left out,
    // while 'a' counts but keeps its layout key. A single bindCharacters call makes one bind call.
    EXPECT_EQ(desktop.bindCharacters({eAcute, grin, U'a', U'\x01'}), (QSet<char32_t>{eAcute, grin, U'a'}));
    EXPECT_EQ(desktop.bindCalls(), 1);
    const CharKey key = desktop.ScanChar(eAcute);
    EXPECT_TRUE(key.producible);
    // A bound character's key is 0x10000 plus its code point, with no modifiers, so é gives
    // 0x100E9.
    EXPECT_EQ(key.key, 0x10000 + 0xE9);
    EXPECT_EQ(key.modifiers, 0);
    EXPECT_EQ(desktop.ScanChar(grin).key, 0x10000 + 0x1F600);  // beyond 16 bits too
    EXPECT_EQ(desktop.ScanChar(U'a').key, 'A');                 // the layout key stays

    // A new binding replaces the old one: the spare keys are shared.
    desktop.bindCharacters({euro});
    expectUnproducible(desktop, eAcute);
    EXPECT_TRUE(desktop.ScanChar(euro).producible);

    // Release counts once and makes no bind call, so the bind count stays at the two bindings.
    desktop.releaseCharacters();
    EXPECT_EQ(desktop.releaseCalls(), 1);
    EXPECT_EQ(desktop.bindCalls(), 2);
    expectUnproducible(desktop, euro);
    EXPECT_TRUE(desktop.boundCharacters().isEmpty());
}

TEST(SimScanChar, SpareKeysRunOutLowestCodepointsFirst)
{
    SimDesktop desktop;
    desktop.setSpareKeyCount(2);
    // x needs no spare key. Of the other three, é (0xE9) and ü (0xFC) are lower than € (0x20AC),
    // so with two spare keys the euro sign is left out.
    const QSet<char32_t> typeable = desktop.bindCharacters({U'\u20ac', U'\u00e9', U'\u00fc', U'x'});
    EXPECT_EQ(typeable, (QSet<char32_t>{U'\u00e9', U'\u00fc', U'x'}));
    expectUnproducible(desktop, U'\u20ac');
}
