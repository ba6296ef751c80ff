/*
 * A 1×1 focus holder that swallows every shortcut override and key press. First presses
 * (auto-repeats are dropped) become callbacks: Shift, Control and Menu go to modifierPressed, and
 * any other positive virtual key goes to keyPressed.
 */
#include "events/ui/KeyCatcher.h"

#include "panel/frmMain.h"
#include "platform/keys/KeyPress.h"
#include "platform/keys/VirtualKeys.h"

#include <QKeyEvent>

namespace events {

KeyCatcher::KeyCatcher(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("keyCatcher"));
    setFocusPolicy(Qt::StrongFocus);
    setFixedSize(1, 1);
}

bool KeyCatcher::event(QEvent* event)
{
    if (event->type() == QEvent::ShortcutOverride) {
        event->accept();  // no shortcut or mnemonic of the window fires from here
        return true;
    }
    if (event->type() != QEvent::KeyPress)
        return QWidget::event(event);
    const auto* press = static_cast<QKeyEvent*>(event);
    // A held key repeats; skipping repeats keeps a held modifier from being reported again and
    // again.
    if (!press->isAutoRepeat()) {
        const int key = platform::genericModifier(panel::frmMain::virtualKeyOf(*press));
        if (key == platform::vk::Shift || key == platform::vk::Control || key == platform::vk::Menu) {
            if (modifierPressed)
                modifierPressed(key);
        } else if (key > 0 && keyPressed) {
            keyPressed(key);
        }
    }
    // Accepted even when ignored, so no key reaches the window or moves the focus.
    event->accept();
    return true;
}

}  // namespace events
