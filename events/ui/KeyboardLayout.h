#pragma once
// The keyboard picture of the function-key window: where each key lies, as data. A
// place is "x,y" or "x,y,w,h,c": x in steps of 90 twips, y in rows of 360 twips, the
// width in steps of 90 twips, the height in rows, and the colour class (0 white, 1 grey).
// The keys that type characters take their virtual key and caption from the keyboard
// layout in use; the others (function row, modifiers, editing block, numeric pad) are
// the same on every layout.
#include "platform/Desktop.h"

#include <QRect>
#include <QString>
#include <optional>
#include <vector>

namespace events {

struct KeyPlace {
    int key = 0;
    QRect twips;          // left, top, width, height
    int colourClass = 0;  // 0 white, 1 grey
    QString cap;          // what the key shows while the table gives it no name
    QString position;     // the XKB name of a character key, "" for the others
};

// The place of a key from its text; nothing when the text has neither two nor five fields.
std::optional<KeyPlace> parseKeyPlace(int key, const QString& place, const QString& cap = QString());

// What a character key shows: a letter in upper case; a key whose digit needs Shift
// (French) the digit and its own character; any other key what it types alone.
QString keyCaption(const platform::KeyCap& cap);

// Every key of the picture (a full keyboard with the character block of an ISO
// keyboard) for the layout's character keys, in key-code order. A place the layout has
// no key for is left out. Two places may give the same key (the layout says so).
std::vector<KeyPlace> keyboardLayout(const std::vector<platform::KeyCap>& caps);

// The keys drawn twice: right Shift, AltGr, right Ctrl and the keypad Enter show the
// captions of Shift, Alt, Ctrl and Enter.
int captionSourceKey(int key);

}  // namespace events
