#pragma once
// The linter of a whole configuration: every macro of every button of every profile,
// the buttons that ME.BUTTON, the timer memories, the event memories and the function
// keys name, and the files the macros read. Nothing runs; nothing is changed.
#include "lint/Findings.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace core {
struct Store;
class UserKeys;
}  // namespace core
namespace events {
struct TimerEvents;
}

namespace lint {

class FactsCache;  // lint/FactsCache.h

enum class Side { Left, Right };

// Where a finding is: a macro of a button, or a memory or key that names a button.
struct Place {
    enum class Kind { Button, Timer, KeyEvent, WindowEvent, OtherEvent, FunctionKey };
    Kind kind = Kind::Button;
    int profile = 0;  // 0..9 (a button's)
    int button = 0;   // 0..249
    Side side = Side::Left;
    QString profileName;
    QString caption;
    int number = 0;   // memory 1..20; the key's virtual-key code
    QString keyName;  // function keys: "SHIFT+F5"
};

struct Finding {
    Place place;
    MacroFinding what;
    // One line: `profile N "name" button M (caption) left|right: problem`, or for the
    // tables `Timer.dat memory N: problem`, `keyboard event N: ...`, `function key K: ...`.
    QString line() const;
};

struct LintInput {
    const core::Store* store = nullptr;
    QString home;                     // files resolve from here; none are checked when empty
    QStringList userApplications;     // the entries of Profiles/UserApp.dat
    const events::TimerEvents* timers = nullptr;   // Profiles/Timer.dat, when read
    const core::UserKeys* functionKeys = nullptr;  // Profiles/userkeys.dat, when read
    // Whether this build has a handler for a name the chains know; unset: all count.
    std::function<bool(const char* handler)> hasHandler;
    // Macros read by an earlier lint with the same input, kept for the next (optional).
    FactsCache* cache = nullptr;
};

// Every finding of the configuration: buttons in profile, button and side order, each
// macro's in the order of its text, then the timer memories, the keyboard, window and
// other events and the function keys.
std::vector<Finding> lintConfiguration(const LintInput& input);

// The findings of one macro of the configuration (profile 0..9, button 0..249), as the
// whole lint reports them: what the button editor shows for the macro being edited.
std::vector<MacroFinding> lintButtonMacro(const LintInput& input, int profile, int button, Side side);

}  // namespace lint
