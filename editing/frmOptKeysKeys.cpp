// Keys in the button editor's macro box: a protected text takes none, key-to-command
// mode turns named keys into their key names, and the info fields show each key's codes.
#include "editing/EditorWidgets.h"
#include "editing/KeyCommands.h"
#include "editing/frmOptKeys.h"
#include "engine/KeyText.h"
#include "engine/MacroEngine.h"
#include "platform/keys/KeyTable.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>

namespace editing {

namespace {
// A character's code as macros count them (Windows-1252 for 0..255), else its code point.
int characterCode(char32_t character)
{
    if (character < 0x80)
        return static_cast<int>(character);
    for (int code = 0x80; code <= 0xFF; ++code) {
        const std::optional<QString> known = engine::characterOfCode(code);
        if (known && known->size() == 1 && known->at(0).unicode() == character)
            return code;
    }
    return static_cast<int>(character);
}
}  // namespace

bool frmOptKeys::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == macroBox_ && (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease))
        return macroBoxKey(static_cast<QKeyEvent&>(*event), event->type() == QEvent::KeyPress);
    return QWidget::eventFilter(watched, event);
}

bool frmOptKeys::macroBoxKey(QKeyEvent& key, bool press)
{
    if (press)
        showKeyInfo(key);
    const bool focusKey = key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab;
    // A protected text can only be replaced as a whole.
    if (textLocked())
        return !(focusKey && !keyToCommand_->isChecked());
    if (!press) {
        if (key.key() == Qt::Key_Shift && shiftPending_ && !key.isAutoRepeat()) {
            shiftPending_ = false;
            insertAtCursor(kShiftReleaseText);
            keyToCommand_->setChecked(true);
            return true;
        }
        return false;
    }
    if (!keyToCommand_->isChecked()) {
        if (key.key() != Qt::Key_Shift)
            shiftPending_ = false;  // Shift was part of a combination
        return false;
    }
    // The mode is off while a key is handled; a key with a name turns it back on.
    keyToCommand_->setChecked(false);
    if (key.key() == Qt::Key_Shift) {
        shiftPending_ = true;
        return true;
    }
    shiftPending_ = false;
    const KeyCommand* command = keyCommandFor(key.key());
    if (!command)
        return false;  // acts as it normally does; the mode stays off
    insertAtCursor(keyCommandText(*command));
    if (command->beeps)
        engine_.beep();
    keyToCommand_->setChecked(true);
    return true;
}

void frmOptKeys::showKeyInfo(const QKeyEvent& key)
{
    if (infoMode_->isChecked())
        return;
    const QString text = key.text();
    if (!text.isEmpty())
        ascValue_->setText(QString::number(characterCode(text.toUcs4().value(0))));
    keyValue_->setText(QString::number(platform::vkOfKeysym(key.nativeVirtualKey())));
}

}  // namespace editing
