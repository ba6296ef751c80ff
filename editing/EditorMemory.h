#pragma once
// What the button editor keeps from one opening to the next while the program runs
// (never saved): its geometry, its toggles, the button clipboard and the undo buffer.
#include "editing/ButtonSlots.h"

#include <QRect>

namespace editing {

struct EditorMemory {
    QRect geometry;  // empty: none yet
    bool longList = false;
    bool infoMode = false;
    bool textEndMark = false;
    ButtonSlots undo;
    ButtonSlots clipboard;
};

}  // namespace editing
