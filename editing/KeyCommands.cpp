/*
 * Maps Qt key codes to macro key names through one fixed table searched in order. The first
 * matching row wins, and the inserted text is the name wrapped in braces.
 */
#include "editing/KeyCommands.h"

#include <Qt>

namespace editing {

namespace {

// Several Qt keys share a name: Return and Enter both give KEY.ENTER, and Super_L and Meta both
// give KEY.WINDOWS.LEFT. Only Pause has beeps set. Shift has no row; its release text is
// kShiftReleaseText.
const KeyCommand kKeyCommands[] = {
    {Qt::Key_Backspace, "KEY.BACKSPACE", false},
    {Qt::Key_Return, "KEY.ENTER", false},
    {Qt::Key_Enter, "KEY.ENTER", false},
    {Qt::Key_Control, "HOLD.CONTROL", false},
    {Qt::Key_Alt, "HOLD.ALT", false},
    {Qt::Key_Pause, "KEY.BREAK", true},
    {Qt::Key_CapsLock, "KEY.CAPS.NEW", false},
    {Qt::Key_Escape, "KEY.ESC", false},
    {Qt::Key_Space, "KEY.SPACE", false},
    {Qt::Key_PageUp, "KEY.PGUP", false},
    {Qt::Key_PageDown, "KEY.PGDN", false},
    {Qt::Key_End, "KEY.END", false},
    {Qt::Key_Home, "KEY.HOME", false},
    {Qt::Key_Left, "KEY.LEFT", false},
    {Qt::Key_Up, "KEY.UP", false},
    {Qt::Key_Right, "KEY.RIGHT", false},
    {Qt::Key_Down, "KEY.DOWN", false},
    {Qt::Key_Insert, "KEY.INSERT", false},
    {Qt::Key_Delete, "KEY.DELETE", false},
    {Qt::Key_Super_L, "KEY.WINDOWS.LEFT", false},
    {Qt::Key_Meta, "KEY.WINDOWS.LEFT", false},
    {Qt::Key_Super_R, "KEY.WINDOWS.RGHT", false},
    {Qt::Key_Menu, "KEY.CONTEXT", false},
    {Qt::Key_F1, "KEY.F1", false},
    {Qt::Key_F2, "KEY.F2", false},
    {Qt::Key_F3, "KEY.F3", false},
    {Qt::Key_F4, "KEY.F4", false},
    {Qt::Key_F5, "KEY.F5", false},
    {Qt::Key_F6, "KEY.F6", false},
    {Qt::Key_F7, "KEY.F7", false},
    {Qt::Key_F8, "KEY.F8", false},
    {Qt::Key_F9, "KEY.F9", false},
    {Qt::Key_F10, "KEY.F10", false},
    {Qt::Key_F11, "KEY.F11", false},
    {Qt::Key_F12, "KEY.F12", false},
    {Qt::Key_NumLock, "KEY.NUM.NEW", false},
    {Qt::Key_ScrollLock, "KEY.SCROLL.NEW", false},
    {Qt::Key_Tab, "KEY.TAB", false},
};

}  // namespace

const KeyCommand* keyCommandFor(int qtKey)
{
    // The returned address points into the static table, so it stays valid for the whole run.
    for (const KeyCommand& command : kKeyCommands)
        if (command.key == qtKey)
            return &command;
    return nullptr;
}

QString keyCommandText(const KeyCommand& command)
{
    // Example: the Return row gives "{KEY.ENTER}". The table's names are plain ASCII, so reading
    // them as Latin-1 keeps them unchanged.
    return QLatin1Char('{') + QString::fromLatin1(command.name) + QLatin1Char('}');
}

}  // namespace editing
