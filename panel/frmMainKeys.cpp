// The panel's function keys: a key pressed while the panel has the focus runs the button
// assigned to that key and modifier set, as a nested button call with the left macro.
#include "commands/SelfControl.h"
#include "core/FunctionKeys.h"
#include "core/Session.h"
#include "panel/frmMain.h"
#include "platform/keys/KeyPress.h"
#include "platform/keys/KeyTable.h"
#include "platform/keys/VirtualKeys.h"

#include <QKeyEvent>
#include <utility>

namespace panel {

namespace {

// Shifted characters of a US layout and the key that types them, for presses whose
// keysym is the shifted character (the key table holds the unshifted ones).
constexpr std::pair<char, char> kShiftedCharacters[] = {
    {'!', '1'}, {'@', '2'}, {'#', '3'}, {'$', '4'}, {'%', '5'}, {'^', '6'}, {'&', '7'}, {'*', '8'},
    {'(', '9'}, {')', '0'}, {'_', '-'}, {'+', '='}, {'{', '['}, {'}', ']'}, {'|', '\\'}, {':', ';'},
    {'"', '\''}, {'>', '.'}, {'?', '/'}, {'~', '`'},
};

// Qt's keys without a keysym of their own in the event (no native key, as on the
// offscreen platform), by virtual key.
constexpr std::pair<int, int> kQtKeys[] = {
    {Qt::Key_Backspace, platform::vk::Back}, {Qt::Key_Tab, platform::vk::Tab},
    {Qt::Key_Backtab, platform::vk::Tab},    {Qt::Key_Clear, platform::vk::Clear},
    {Qt::Key_Return, platform::vk::Return},  {Qt::Key_Enter, platform::vk::Return},
    {Qt::Key_Shift, platform::vk::Shift},    {Qt::Key_Control, platform::vk::Control},
    {Qt::Key_Alt, platform::vk::Menu},       {Qt::Key_AltGr, platform::vk::Menu},
    {Qt::Key_Pause, platform::vk::Pause},    {Qt::Key_CapsLock, platform::vk::Capital},
    {Qt::Key_Escape, platform::vk::Escape},  {Qt::Key_Space, platform::vk::Space},
    {Qt::Key_PageUp, platform::vk::Prior},   {Qt::Key_PageDown, platform::vk::Next},
    {Qt::Key_End, platform::vk::End},        {Qt::Key_Home, platform::vk::Home},
    {Qt::Key_Left, platform::vk::Left},      {Qt::Key_Up, platform::vk::Up},
    {Qt::Key_Right, platform::vk::Right},    {Qt::Key_Down, platform::vk::Down},
    {Qt::Key_Print, platform::vk::Snapshot}, {Qt::Key_Insert, platform::vk::Insert},
    {Qt::Key_Delete, platform::vk::Delete},  {Qt::Key_Help, platform::vk::Help},
    {Qt::Key_Meta, platform::vk::LWin},      {Qt::Key_Super_L, platform::vk::LWin},
    {Qt::Key_Super_R, platform::vk::RWin},   {Qt::Key_Menu, platform::vk::Apps},
    {Qt::Key_NumLock, platform::vk::NumLock}, {Qt::Key_ScrollLock, platform::vk::Scroll},
};

// Keys of the numeric pad that Qt reports as the characters they type.
constexpr std::pair<int, int> kKeypadCharacters[] = {
    {Qt::Key_Asterisk, platform::vk::Multiply}, {Qt::Key_Plus, platform::vk::Add},
    {Qt::Key_Minus, platform::vk::Subtract},    {Qt::Key_Period, platform::vk::Decimal},
    {Qt::Key_Comma, platform::vk::Decimal},     {Qt::Key_Slash, platform::vk::Divide},
};

int vkOfCharacter(uint32_t character)
{
    if (const int key = platform::vkOfPressedKeysym(character))
        return key;
    for (const auto& [shifted, plain] : kShiftedCharacters)
        if (character == static_cast<uint32_t>(shifted))
            return platform::vkOfKeysym(static_cast<uint32_t>(plain));
    return 0;
}

int vkOfQtKey(int key, Qt::KeyboardModifiers modifiers)
{
    if (modifiers & Qt::KeypadModifier) {
        if (key >= Qt::Key_0 && key <= Qt::Key_9)
            return platform::vk::Numpad0 + (key - Qt::Key_0);
        for (const auto& [qtKey, vk] : kKeypadCharacters)
            if (key == qtKey)
                return vk;
    }
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return platform::vk::F1 + (key - Qt::Key_F1);
    for (const auto& [qtKey, vk] : kQtKeys)
        if (key == qtKey)
            return vk;
    return key > 0 && key < 0x100 ? vkOfCharacter(static_cast<uint32_t>(key)) : 0;
}

}  // namespace

int frmMain::virtualKeyOf(const QKeyEvent& event)
{
    // The keysym of the pressed key where the platform reports it (X11), else Qt's key.
    if (const quint32 keysym = event.nativeVirtualKey())
        if (const int key = vkOfCharacter(keysym))
            return key;
    return vkOfQtKey(event.key(), event.modifiers());
}

int frmMain::modifierSetOf(Qt::KeyboardModifiers modifiers)
{
    return (modifiers & Qt::ShiftModifier ? core::kModifierShift : 0)
        | (modifiers & Qt::ControlModifier ? core::kModifierCtrl : 0)
        | (modifiers & Qt::AltModifier ? core::kModifierAlt : 0);
}

bool frmMain::runFunctionKey(int key, int modifiers)
{
    const core::FunctionKeys& fkeys = core::functionKeys(session_);
    if (!session_.store.settings.FKeysOn || fkeys.TempOff)
        return false;
    if (isMinimized())
        showNormal();
    const std::optional<core::KeyAssignment> assignment = core::pressedKeyAssignment(session_, key, modifiers);
    // A button that no longer exists under that name does nothing, and so does a key
    // pressed again (or repeating) while its button still runs.
    return assignment
        && commands::callButtonByName(engine_, assignment->profile, assignment->caption, 0, 0, commands::CallFrom::Program)
               == commands::NestedCall::Ran;
}

void frmMain::keyPressEvent(QKeyEvent* event)
{
    const int key = virtualKeyOf(*event);
    if (key <= 0 || key >= core::kUserKeyCount) {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    runFunctionKey(key, modifierSetOf(event->modifiers()));
}

}  // namespace panel
