#pragma once
// The simulated keyboard: which keys (and mouse buttons) are down, which characters a
// key types on the US layout, and the spare keys bound to characters the layout lacks.
#include "platform/Desktop.h"

#include <QSet>
#include <climits>
#include <set>

namespace platform::sim {

// A character bound to a spare key is typed with back-end key kBoundKeyBase + codepoint.
constexpr int kBoundKeyBase = 0x10000;
constexpr int boundKeyOf(char32_t character) { return kBoundKeyBase + int(character); }
constexpr char32_t characterOfBoundKey(int key) { return char32_t(key - kBoundKeyBase); }

class SimKeyboard {
public:
    // Shift, Ctrl and Alt count as down while either of their left/right keys is down.
    bool isDown(int key) const;
    void setDown(int key, bool down);
    // The keys themselves that are down, generic modifiers not filled in.
    const std::set<int>& keysDown() const { return down_; }
    // A key this keyboard has right now: a virtual key, or the spare key of a bound
    // character.
    bool hasKey(int key) const;

    CharKey keyForCharacter(char32_t character) const;
    // Binds the characters the layout lacks to spare keys, lowest codepoints first while
    // spare keys last, replacing earlier bindings. Returns the requested characters that
    // are typeable now (layout characters included).
    QSet<char32_t> bind(const QSet<char32_t>& characters);
    void release();
    bool isBound(char32_t character) const { return bound_.contains(character); }
    const QSet<char32_t>& bound() const { return bound_; }
    int bindCalls() const { return bindCalls_; }
    int releaseCalls() const { return releaseCalls_; }
    void setSpareKeyCount(int count) { spareKeys_ = count; }

private:
    std::set<int> down_;
    QSet<char32_t> bound_;
    int bindCalls_ = 0;
    int releaseCalls_ = 0;
    int spareKeys_ = INT_MAX;
};

}  // namespace platform::sim
