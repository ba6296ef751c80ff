#pragma once
// What the key box of the keyboard-event window shows for a pressed key, and which code
// it keeps. Named keys show their name; Shift, Ctrl and Alt alone are no key (code 0);
// any other key shows the character it typed, in upper case. Codes are Windows
// virtual-key codes: the configuration stores them and the key watcher matches them.
#include <QString>
#include <optional>

namespace events {

struct RecordedKey {
    QString label;
    int code = 0;
};

// The name of a named key ("" for Shift, Ctrl and Alt); nothing for other keys.
std::optional<QString> keyBoxName(int code);
// The key box's text and code after a press of `code` that typed `typed`.
RecordedKey recordKey(int code, const QString& typed);

}  // namespace events
