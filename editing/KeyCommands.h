#pragma once
// Key-to-command mode of the macro box: a key that has a key name is not applied to
// the box; its name goes in instead ("{KEY.ENTER}", "{HOLD.CONTROL}"). Shift alone
// gives "{HOLD.SHIFT}" when it is released.
#include <QString>

namespace editing {

struct KeyCommand {
    int key;           // Qt::Key
    const char* name;  // the key name as a macro writes it
    bool beeps;        // the key also beeps (Break)
};

// The key's entry, or nullptr for keys without a name (they act normally).
const KeyCommand* keyCommandFor(int qtKey);
// What the key inserts: "{" + name + "}".
QString keyCommandText(const KeyCommand& command);
inline const QString kShiftReleaseText = QStringLiteral("{HOLD.SHIFT}");

}  // namespace editing
