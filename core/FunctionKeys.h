#pragma once
// The function keys: a button per key and modifier set, run while the panel has the
// focus. The table (key names and assignments) lives in Profiles/userkeys.dat; the whole
// feature follows the FKeysOn setting and a temporary switch-off for this run only.
#include "core/FileError.h"

#include <QString>
#include <array>
#include <optional>

namespace core {

struct Session;
struct Store;

constexpr int kUserKeyCount = 227;   // virtual-key codes 0..226
constexpr int kUserKeyLevels = 9;    // 0 the key's name, 1..8 modifier set 0..7
constexpr int kUserKeyLines = kUserKeyCount * kUserKeyLevels;
constexpr int kModifierShift = 1, kModifierCtrl = 2, kModifierAlt = 4;

// Assignment texts that are no assignment.
inline const QString kKeyCleared = QStringLiteral("OFF");  // cleared by the user
inline const QString kKeyReset = QStringLiteral("Off");    // its button no longer existed

class UserKeys;
UserKeys parseUserKeys(const QString& text);

struct KeyAssignment {
    QString profile;
    QString caption;
};

class UserKeys {
public:
    // The text of a key and level; "" outside the table.
    const QString& text(int key, int level) const;
    // The key's name for the keyboard picture and the survey; "" when it has none ("?" too).
    QString name(int key) const;
    void setName(int key, const QString& name);
    // Stores a level 1..8 text. The two Enter keys (4 and 13) share all eight levels.
    void store(int key, int level, const QString& text);
    // The assignment at a level 1..8: only a text holding "|" is one.
    std::optional<KeyAssignment> assignment(int key, int level) const;
    bool hasAssignment(int key, int level) const { return assignment(key, level).has_value(); }
    bool hasAnyAssignment(int key) const;
    void clear() { texts_ = {}; }

    static bool valid(int key, int level) { return key >= 0 && key < kUserKeyCount && level >= 0 && level < kUserKeyLevels; }

private:
    friend UserKeys parseUserKeys(const QString& text);  // takes every line as it stands
    std::array<std::array<QString, kUserKeyLevels>, kUserKeyCount> texts_{};
};

// The function keys of a session: the table and the temporary switch-off (never saved).
struct FunctionKeys {
    UserKeys keys;
    bool TempOff = false;
};
FunctionKeys& functionKeys(Session& session);
const FunctionKeys& functionKeys(const Session& session);

// The file's text: 9 x 227 lines, level 0 first, every key per level. Lines end in CR LF,
// CR or LF; missing lines stay empty, lines past the table are ignored.
UserKeys parseUserKeys(const QString& text);
QString userKeysText(const UserKeys& keys);

// Reads Profiles/userkeys.dat into the session. A missing, short or unreadable file gives
// empty names and no assignments; a file that is not text (NUL bytes, far too large) is
// ignored as a whole. Silent: *problem (when given) says why nothing or not all was read.
enum class UserKeysRead { Read, Missing, NotText };
UserKeysRead ReadUserKeys(Session& session, FileError* problem = nullptr);
// Writes the whole table (atomically); false with *error set when it could not be written.
bool WriteUserKeys(const Session& session, FileError* error);
QString userKeysPath(const Session& session);

// The modifier set of a key press (Shift 1 + Ctrl 2 + Alt 4) as a table level.
constexpr int levelOfModifiers(int modifiers) { return (modifiers & 7) + 1; }

// What a key press on the panel runs: nothing while FKeysOn is off or TempOff on.
std::optional<KeyAssignment> pressedKeyAssignment(const Session& session, int key, int modifiers);

// The profile and button an assignment names (compared without regard to case, as
// the nested button call finds them), or nothing.
struct ButtonRef {
    int profile = 0;
    int button = 0;
};
std::optional<ButtonRef> findAssignedButton(const Store& store, const KeyAssignment& assignment);
// Resets the assignment at (key, level) to "Off" when its profile or button no longer
// exists; returns the assignment that was reset.
std::optional<KeyAssignment> resetIfMissing(UserKeys& keys, const Store& store, int key, int level);

// Keys the table never assigns (Caps Lock, the Windows keys, the menu key, Num Lock, Scroll Lock).
bool isUnassignableKey(int key);

// A key and level as the survey names it: "SHIFT+CTRL+F5", "(Key 7)" for a key without a name.
QString keyAndModifiers(const UserKeys& keys, int key, int level);

// The survey of all assignments, as the viewer shows it.
QString FKeysSurveyText(const Session& session);

}  // namespace core
