#pragma once
// Other events: a button runs when the network connection comes or goes, when the
// clipboard holds a given text, when the program or the system has run a number of
// minutes, or when the user has been idle that long. The memories live in the store
// (Settings::OtherEvents, OtherEventsOn); the poll only decides which of them fire.
#include "core/ProfileStore.h"

#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace events {

// The fields of an other-event memory by name.
namespace otherevent {
enum Text { ProfileName = 0, ButtonCaption = 1, EventParameter = 2 };
enum Number { MemoryOn = 0, EventKind = 1 };
enum Kind {
    None = 0,
    Connected = 1,       // a network connection exists (after the parameter's minutes)
    NotConnected = 2,    // no network connection exists
    ClipboardText = 3,   // the clipboard text equals the parameter
    ProgramRunning = 4,  // the program has run the parameter's minutes
    SystemRunning = 5,   // the system has run the parameter's whole minutes
    Idle = 6,            // no input for the parameter's minutes
};
}  // namespace otherevent

constexpr int kOtherEventCount = 10;
constexpr int kOtherPollInterval = 500;  // ms, when polled on a fixed beat

struct OtherEventInputs {
    std::optional<bool> networkConnected;  // nullopt: cannot be asked (the network kinds keep their state)
    QString clipboardText;                 // "" when the clipboard holds no text
    int64_t programRunningMs = 0;
    int64_t systemRunningMs = 0;  // since boot
    int64_t idleMs = 0;           // since the last key, button or pointer movement
    int64_t elapsedMs = 0;        // since the previous call of poll(), whatever it did
    bool blocked = false;         // a dialog of the program is open or the button editor arranges
};

class OtherEventPoll {
public:
    // One poll: the memories to run, in order. With the events off the caller may stop
    // polling (the poll then counts as having had its first pass).
    std::vector<int> poll(const OtherEventInputs& in, const core::Settings& settings);
    // After the window's OK: the next poll clears every fired flag and countdown, and the
    // poll after it is a first pass again.
    void reset();
    // How long (ms) until a time-based memory could fire or re-arm, given the inputs of the
    // poll just made; nullopt when only a network or clipboard change can change anything
    // (or the events are off). The caller polls at that moment or on such a change.
    std::optional<int64_t> nextChangeIn(const OtherEventInputs& in, const core::Settings& settings) const;

    bool fired(int memory) const { return fired_.at(memory); }
    std::optional<int64_t> countdown(int memory) const { return countdown_.at(memory); }
    bool firstPassDone() const { return firstPassDone_; }

private:
    void check(int m, const core::OtherEvent& memory, const OtherEventInputs& in, std::vector<int>& runs,
               std::array<bool, kOtherEventCount>& startedNow);

    std::array<bool, kOtherEventCount> fired_{};
    // The memory's condition could be asked since the start or the last reset.
    std::array<bool, kOtherEventCount> answered_{};
    std::array<std::optional<int64_t>, kOtherEventCount> countdown_{};  // ms left
    bool firstPassDone_ = false;
    bool resetRequested_ = false;
};

// The memory's parameter in minutes: its leading number, 0 for a word.
double parameterMinutes(const core::OtherEvent& memory);

}  // namespace events
