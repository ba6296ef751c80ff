#pragma once
// The keyboard picture of the function-key window: where each key lies, as data. A
// place is "x,y" or "x,y,w,h,c": x in steps of 90 twips, y in rows of 360 twips, the
// width in steps of 90 twips, the height in rows, and the colour class (0 white, 1 grey).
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
};

// The place of a key from its text; nothing when the text has neither two nor five fields.
std::optional<KeyPlace> parseKeyPlace(int key, const QString& place, const QString& cap = QString());

// Every key of the picture (a German keyboard with function-key row, editing block and
// numeric pad), in key-code order.
const std::vector<KeyPlace>& keyboardLayout();
const KeyPlace* keyPlace(int key);

// The keys drawn twice: right Shift, AltGr, right Ctrl and the keypad Enter show the
// captions of Shift, Alt, Ctrl and Enter.
int captionSourceKey(int key);

}  // namespace events
