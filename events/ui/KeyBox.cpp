#include "events/ui/KeyBox.h"

#include "panel/frmMain.h"
#include "platform/keys/KeyPress.h"

#include <QKeyEvent>

namespace events {

KeyBox::KeyBox(QWidget* parent) : QLineEdit(parent)
{
    setObjectName(QStringLiteral("keyBox"));
    // Only key presses write here: no typing, pasting or dropping of other text.
    setReadOnly(true);
    setFocusPolicy(Qt::StrongFocus);
    setContextMenuPolicy(Qt::NoContextMenu);
    setAcceptDrops(false);
}

bool KeyBox::event(QEvent* event)
{
    if (event->type() == QEvent::ShortcutOverride) {
        event->accept();  // a mnemonic of the window must not take a key meant for the memory
        return true;
    }
    if (event->type() != QEvent::KeyPress)
        return QLineEdit::event(event);
    const auto* press = static_cast<QKeyEvent*>(event);
    const int code = platform::genericModifier(panel::frmMain::virtualKeyOf(*press));
    const RecordedKey key = recordKey(code, press->text());
    setText(key.label);
    if (recorded)
        recorded(key);
    event->accept();
    return true;
}

}  // namespace events
