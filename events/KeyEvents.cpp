#include "events/KeyEvents.h"

#include "core/Session.h"
#include "platform/keys/VirtualKeys.h"

#include <algorithm>

namespace events {

namespace vk = platform::vk;

bool isArmed(const core::KeyEvent& memory) { return memory.numbers[MemoryOn] != 0 && memory.numbers[KeyCode] != 0; }

bool keyEventsArmed(const core::Settings& settings)
{
    return settings.KeyEventsOn && std::any_of(settings.KeyEvents.begin(), settings.KeyEvents.end(), isArmed);
}

bool KeyEventMatcher::isDown(int key) const
{
    const auto it = down_.find(key);
    return it != down_.end() && !it->second.empty();
}

int KeyEventMatcher::modifierSet() const
{
    return (isDown(vk::Shift) ? kShiftBit : 0) | (isDown(vk::Control) ? kCtrlBit : 0) | (isDown(vk::Menu) ? kAltBit : 0);
}

std::vector<int> KeyEventMatcher::follow(const core::Settings& settings, const platform::InputEvent& event)
{
    if (event.kind != platform::InputEvent::Kind::Key)
        return {};
    std::set<int>& keys = down_[event.vk];
    if (!event.down) {
        keys.erase(event.keycode);
        return {};
    }
    // Auto-repeat and the twin of a held key (right Shift with left Shift down) are no
    // new press: one press fires once.
    const bool wasUp = keys.empty();
    if (!keys.insert(event.keycode).second || !wasUp || !settings.KeyEventsOn)
        return {};
    const int modifiers = modifierSet();
    std::vector<int> fired;
    for (int e = 0; e < static_cast<int>(settings.KeyEvents.size()); ++e) {
        const core::KeyEvent& memory = settings.KeyEvents[e];
        if (isArmed(memory) && memory.numbers[KeyCode] == event.vk && memory.numbers[ModifierSet] == modifiers)
            fired.push_back(e);
    }
    return fired;
}

KeyEventWatcher::KeyEventWatcher(core::Session& session, platform::Desktop& desktop, Hooks hooks)
    : session_(session), desktop_(desktop), hooks_(std::move(hooks))
{
}

KeyEventWatcher::~KeyEventWatcher() = default;

void KeyEventWatcher::rearm()
{
    if (!keyEventsArmed(session_.store.settings)) {
        watch_.reset();
        return;
    }
    if (watch_)
        return;
    // Keys held before the watch began are not known: they count as up.
    matcher_.reset();
    watch_ = desktop_.watchInput([this](const platform::InputEvent& event) { onInput(event); });
}

void KeyEventWatcher::onInput(const platform::InputEvent& event)
{
    // The memories are read at each press, so an edit takes effect without a re-arm.
    const std::vector<int> fired = matcher_.follow(session_.store.settings, event);
    if (fired.empty() || event.timeMs <= quietUntil_ || session_.run.ArrangeMode || (hooks_.paused && hooks_.paused()))
        return;
    for (int memory : fired)
        if (hooks_.fire)
            hooks_.fire(memory);
}

}  // namespace events
