#pragma once
// Keyboard events: a global key combination runs a button, whichever window has the
// focus. The memories live in the store (Settings::KeyEvents, KeyEventsOn); this part
// decides which of them a key press fires and watches the desktop's input for it.
#include "core/ProfileStore.h"
#include "platform/Desktop.h"

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <vector>

namespace core {
struct Session;
}

namespace events {

// The fields of a key-event memory by name.
enum KeyEventText { ProfileName = 0, ButtonCaption = 1, KeyLabel = 2 };
enum KeyEventNumber { MemoryOn = 0, ModifierSet = 1, KeyCode = 2 };
constexpr int kShiftBit = 1, kCtrlBit = 2, kAltBit = 4;

// A memory takes part: switched on and naming a key.
bool isArmed(const core::KeyEvent& memory);
// Worth watching the keyboard: events on and at least one memory armed.
bool keyEventsArmed(const core::Settings& settings);

// Follows the keys held and tells which memories a key press fires: the key going down
// (not its auto-repeat, not a second key of the same code) with exactly the memory's
// modifier set held.
class KeyEventMatcher {
public:
    // The memories (0..19, in order) the event fires; every event is followed.
    std::vector<int> follow(const core::Settings& settings, const platform::InputEvent& event);
    // Shift 1 + Ctrl 2 + Alt 4 as now held.
    int modifierSet() const;
    void reset() { down_.clear(); }

private:
    bool isDown(int vk) const;
    std::map<int, std::set<int>> down_;  // code -> physical keys holding it down
};

// Watches the desktop's input while the keyboard events are armed and hands every memory
// a key press fires to `fire`. Nothing fires while the button editor arranges the panel
// or `paused` says a dialog is open.
class KeyEventWatcher {
public:
    struct Hooks {
        std::function<void(int memory)> fire;
        std::function<bool()> paused;
    };
    KeyEventWatcher(core::Session& session, platform::Desktop& desktop, Hooks hooks);
    ~KeyEventWatcher();

    // Starts or stops watching after the settings changed (start, configuration read).
    void rearm();
    bool watching() const { return watch_ != nullptr; }
    // Presses stamped up to `timeMs` fire nothing: the keys a fired button typed come back
    // through the monitor, and a button typing its own key would run again and again.
    void quietUntil(int64_t timeMs) { quietUntil_ = timeMs; }

private:
    void onInput(const platform::InputEvent& event);

    core::Session& session_;
    platform::Desktop& desktop_;
    Hooks hooks_;
    KeyEventMatcher matcher_;
    std::unique_ptr<platform::InputWatch> watch_;
    int64_t quietUntil_ = -1;
};

}  // namespace events
