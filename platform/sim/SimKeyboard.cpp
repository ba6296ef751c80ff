/*
 * Keeps the set of keys held down and the characters bound to spare keys, and answers which key
 * types a character. US-layout characters win over bindings: bind never binds one, and
 * keyForCharacter tries the layout first. A bound character is typed as key kBoundKeyBase plus its
 * codepoint, and hasKey accepts that key only while the binding lasts. Each bind replaces all
 * earlier bindings, release drops them, and both count their calls.
 */
#include "platform/sim/SimKeyboard.h"

#include "platform/keys/VirtualKeys.h"
#include "platform/sim/UsLayout.h"

#include <algorithm>
#include <vector>

namespace platform::sim {

namespace {

// Control characters, surrogates and non-characters have no key to be bound to.
bool isBindable(char32_t c)
{
    // Rejects C0 controls, DEL, C1 controls, the surrogate range and anything above U+10FFFF.
    return c >= 0x20 && c != 0x7F && !(c >= 0x80 && c < 0xA0) && !(c >= 0xD800 && c <= 0xDFFF) && c <= 0x10FFFF;
}

}  // namespace

bool SimKeyboard::isDown(int key) const
{
    auto either = [this](int left, int right) { return down_.contains(left) || down_.contains(right); };
    switch (key) {
    case vk::Shift:
        return down_.contains(key) || either(vk::LShift, vk::RShift);
    case vk::Control:
        return down_.contains(key) || either(vk::LControl, vk::RControl);
    case vk::Menu:
        return down_.contains(key) || either(vk::LMenu, vk::RMenu);
    default:
        return down_.contains(key);
    }
}

void SimKeyboard::setDown(int key, bool down)
{
    if (down)
        down_.insert(key);
    else
        down_.erase(key);
}

bool SimKeyboard::hasKey(int key) const
{
    if (key >= 1 && key <= 254)
        return true;
    return key >= kBoundKeyBase && isBound(characterOfBoundKey(key));
}

CharKey SimKeyboard::keyForCharacter(char32_t character) const
{
    if (const auto key = usKeyForCharacter(character))
        return CharKey{key->vk, key->shift ? int(ShiftMod) : 0, true};
    if (isBound(character))
        return CharKey{boundKeyOf(character), 0, true};
    return CharKey{};
}

QSet<char32_t> SimKeyboard::bind(const QSet<char32_t>& characters)
{
    ++bindCalls_;
    // Clearing first means a character bound earlier but not asked for now loses its spare key.
    bound_.clear();
    // Sorted, so which characters get the spare keys does not depend on hashing.
    std::vector<char32_t> wanted(characters.begin(), characters.end());
    std::sort(wanted.begin(), wanted.end());
    QSet<char32_t> typeable;
    for (char32_t c : wanted) {
        if (usKeyForCharacter(c)) {
            typeable.insert(c);
        } else if (isBindable(c) && bound_.size() < spareKeys_) {
            bound_.insert(c);
            typeable.insert(c);
        }
    }
    return typeable;
}

void SimKeyboard::release()
{
    ++releaseCalls_;
    bound_.clear();
}

}  // namespace platform::sim
