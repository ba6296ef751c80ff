/*
 * Copies a button to and from the nine-slot record that the editor's clipboard and undo buffer
 * use, and works out from a button and those two records which tool buttons are enabled.
 * writeSlots undoes slotsOf, except that empty colours come back as the defaults.
 */
#include "editing/ButtonSlots.h"

#include <algorithm>

namespace editing {

namespace {
constexpr int kImageSlot = 6;
constexpr int kWidthSlot = 7;
constexpr int kHeightSlot = 8;

// A slot that is blank or not a number gives 0, and surrounding blanks are ignored, so " 1 " gives
// 1.
int16_t spanOf(const QString& slot) { return static_cast<int16_t>(slot.trimmed().toInt()); }
}  // namespace

ButtonSlots slotsOf(const core::Button& button)
{
    ButtonSlots record;
    for (int field = 0; field < core::kButtonTextFields; ++field)
        record[field] = button.field(field);
    record[kImageSlot] = button.ImageFile;
    record[kWidthSlot] = QString::number(button.DoubleWidth);
    record[kHeightSlot] = QString::number(button.DoubleHeight);
    return record;
}

void writeSlots(core::Button& button, const ButtonSlots& record)
{
    for (int field = 0; field < core::kButtonTextFields; ++field)
        button.field(field) = record[field];
    // The drawing code needs numbers in the colour fields; an empty slot is the default.
    if (button.BackColour.isEmpty())
        button.BackColour = QStringLiteral("0");
    if (button.TextColour.isEmpty())
        button.TextColour = QStringLiteral("15");
    button.ImageFile = record[kImageSlot];
    button.DoubleWidth = spanOf(record[kWidthSlot]);
    button.DoubleHeight = spanOf(record[kHeightSlot]);
}

void clearButton(core::Button& button) { button = core::Button(); }

bool isEmpty(const ButtonSlots& record)
{
    return std::all_of(record.begin(), record.end(), [](const QString& slot) { return slot.isEmpty(); });
}

ToolStates toolStates(const core::Button& button, int plane, const ButtonSlots& undo, const ButtonSlots& clipboard)
{
    ToolStates states;
    // On plane 2 the left macro is not checked, while on any other plane both macros count.
    // Colours count as content only when they differ from the defaults that writeSlots fills in.
    const QString& shownMacro = plane == 2 ? button.RightMacro : button.LeftMacro;
    states.hasContent = !button.Caption.isEmpty() || !button.ToolTip.isEmpty() || !shownMacro.isEmpty() ||
                        (plane != 2 && !button.RightMacro.isEmpty()) || button.BackColour.toInt() != 0 ||
                        button.TextColour.toInt() != 15;
    states.undo = !isEmpty(undo);
    // Paste is offered only while the undo buffer is empty, and only when some clipboard text slot
    // is set and differs from the button's field. Picture and span slots are not compared.
    if (!states.undo) {
        for (int slot = 0; slot < core::kButtonTextFields && !states.paste; ++slot)
            states.paste = !clipboard[slot].isEmpty() && clipboard[slot] != button.field(slot);
    }
    return states;
}

}  // namespace editing
