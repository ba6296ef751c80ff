#pragma once
// The editor's button clipboard and undo buffer: nine text slots holding one button
// (0 Caption, 1 ToolTip, 2 LeftMacro, 3 RightMacro, 4 BackColour, 5 TextColour,
// 6 ImageFile, 7 DoubleWidth, 8 DoubleHeight), and the rules that decide which of the
// editor's tool buttons are enabled.
#include "core/ProfileStore.h"

#include <QString>
#include <array>

namespace editing {

constexpr int kSlotCount = 9;
using ButtonSlots = std::array<QString, kSlotCount>;

ButtonSlots slotsOf(const core::Button& button);
// Writes slots 0..5 into fields 0..5 and slots 6..8 into the picture and the spans.
void writeSlots(core::Button& button, const ButtonSlots& record);
// The button as Delete leaves it: no texts, no picture, default colours.
void clearButton(core::Button& button);
bool isEmpty(const ButtonSlots& record);
inline void emptySlots(ButtonSlots& record) { record = {}; }

struct ToolStates {
    bool hasContent = false;  // Delete, Cut and Copy
    bool undo = false;
    bool paste = false;
};
// plane: 1 left, 2 right (the macro shown).
ToolStates toolStates(const core::Button& button, int plane, const ButtonSlots& undo, const ButtonSlots& clipboard);

}  // namespace editing
