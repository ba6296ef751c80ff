/*
 * Turns input monitor events into macro command strings. start() resets the state and subscribes
 * onInput, which hands mouse buttons to onButton and everything else to onKey. Each command goes
 * through record(), which inserts it through the insert hook and beeps. tick(), driven by the
 * editor's timer, gives the countdown or the blinking REC field and updates the recording target
 * that insertDelay() brings back to the front. All timing compares the desktop's milliseconds
 * since boot with startMs_.
 */
#include "editing/MacroRecorder.h"

#include "platform/keys/VirtualKeys.h"

#include <QStringList>
#include <algorithm>

namespace editing {

namespace {

using platform::InputEvent;
namespace vk = platform::vk;

// These modifiers are recorded as separate down and up commands, so keys pressed while one is held
// fall between them; any other key is recorded once, at its first press.
bool isRecordedModifier(int key) { return key == vk::Shift || key == vk::Control || key == vk::Menu; }

}  // namespace

// Example: "MOUSE.CLICK.LEFT" with {10, -3} gives "{/MOUSE.CLICK.LEFT 10,-3}". With no numbers the
// text still has the blank before the closing brace.
QString recordedCommand(const QString& name, std::initializer_list<int> numbers)
{
    QStringList parts;
    for (int n : numbers)
        parts << QString::number(n);
    return QStringLiteral("{/") + name + QLatin1Char(' ') + parts.join(QLatin1Char(',')) + QLatin1Char('}');
}

MacroRecorder::MacroRecorder(platform::Desktop& desktop, Hooks hooks) : desktop_(desktop), hooks_(std::move(hooks)) {}

MacroRecorder::~MacroRecorder() = default;

bool MacroRecorder::start()
{
    // A second start while recording is refused, so the running recording keeps its countdown and
    // held-key state.
    if (watch_)
        return false;
    down_.clear();
    heldModifiers_.clear();
    leftPending_ = false;
    blinkMs_ = 0;
    look_ = ActionField::Look::Lit;
    target_ = 0;
    startMs_ = desktop_.millisecondsSinceBoot();
    watch_ = desktop_.watchInput([this](const InputEvent& event) { onInput(event); });
    return watch_ != nullptr;
}

void MacroRecorder::stop() { watch_.reset(); }

bool MacroRecorder::isCountingDown() const
{
    return watch_ && desktop_.millisecondsSinceBoot() < startMs_ + kCountdownMs;
}

MacroRecorder::ActionField MacroRecorder::tick()
{
    if (!watch_)
        return {};
    const int64_t now = desktop_.millisecondsSinceBoot();
    const int64_t elapsed = now - startMs_;
    if (elapsed < kCountdownMs) {
        // Seconds shown are (6000 - elapsed) / 1000, capped at 5. Elapsed 0 to 1000 ms shows 5,
        // 1001 shows 4, and 4999 shows 1. Without the cap, elapsed 0 would show 6.
        const int64_t seconds = std::min<int64_t>(5, (kCountdownMs + 1000 - elapsed) / 1000);
        return {ActionField::Look::Countdown, QString::number(seconds)};
    }
    // Lit for about half a second once a second, dark between.
    if (now > blinkMs_ + 1000) {
        look_ = ActionField::Look::Lit;
        // blinkMs_ is rounded to the nearest whole second. For example, now 12340 gives 12000, so
        // the field goes dark once now passes 12500 and is lit again after 13000.
        blinkMs_ = (now + 500) / 1000 * 1000;
    } else if (now > blinkMs_ + 500) {
        look_ = ActionField::Look::Dark;
    }
    // Also followed here, so that a window switch made without any input still updates the target.
    follow(desktop_.foregroundWindow());
    return {look_, QStringLiteral("REC")};
}

void MacroRecorder::insertDelay()
{
    if (!watch_ || isCountingDown())
        return;
    record(QStringLiteral("{/BTCH.DELAY 1}"));
    // Recording goes on where the user worked; a target that is gone is no error.
    if (target_ && desktop_.windowExists(target_))
        desktop_.ForceFore(target_);
}

void MacroRecorder::onInput(const InputEvent& event)
{
    if (!watch_)
        return;
    // The event's own timestamp decides the countdown, not the clock now, so an event reported
    // late is judged by when it happened.
    const bool countingDown = event.timeMs < startMs_ + kCountdownMs;
    if (event.kind == InputEvent::Kind::Button
        && (event.vk == platform::kVkLeftButton || event.vk == platform::kVkRightButton))
        onButton(event, countingDown);
    else
        onKey(event, countingDown);  // other buttons count as keys with their codes
    // watch_ is checked again because handling the event ran the insert hook, after which
    // recording may have stopped.
    if (!countingDown && watch_)
        follow(desktop_.foregroundWindow());
}

void MacroRecorder::onKey(const InputEvent& event, bool countingDown)
{
    // Keys are followed during the countdown too, so one held into the recording neither
    // repeats nor ends with a lone key-up. A code is down while any of its keys is.
    std::set<int>& keys = down_[event.vk];
    if (event.down) {
        const bool wasUp = keys.empty();
        // Nothing is recorded for a repeat (keycode already in the set) or for a second physical
        // key of a code already down, such as the other Shift.
        if (!keys.insert(event.keycode).second || !wasUp || countingDown)
            return;
        if (isRecordedModifier(event.vk)) {
            heldModifiers_.insert(event.vk);
            record(recordedCommand(QStringLiteral("CODE.KEYDWN"), {event.vk}));
        } else {
            record(recordedCommand(QStringLiteral("CODE.KEY"), {event.vk}));
        }
        return;
    }
    // A key-up for a key not seen going down, or one that leaves another key of the same code
    // down, records nothing. Only modifiers get a key-up command.
    if (!keys.erase(event.keycode) || !keys.empty())
        return;
    if (heldModifiers_.erase(event.vk))
        record(recordedCommand(QStringLiteral("CODE.KEYUP"), {event.vk}));
}

void MacroRecorder::onButton(const InputEvent& event, bool countingDown)
{
    const bool left = event.vk == platform::kVkLeftButton;
    // A left release records only when it completes a press accepted below. Right clicks were
    // already recorded at the press.
    if (!event.down) {
        if (!left || !leftPending_)
            return;
        leftPending_ = false;
        const QPoint from = leftPressAt_, to = event.position;
        // Press and release at the same point make a click; otherwise a drag, for example (10,20)
        // to (300,40) gives {/MOUSE.AREA.LEFT 10,20,300,40}.
        record(from == to ? recordedCommand(QStringLiteral("MOUSE.CLICK.LEFT"), {from.x(), from.y()})
                          : recordedCommand(QStringLiteral("MOUSE.AREA.LEFT"), {from.x(), from.y(), to.x(), to.y()}));
        return;
    }
    if (countingDown || isEditorClick(event.position))
        return;
    if (left) {
        leftPending_ = true;
        leftPressAt_ = event.position;
    } else {
        record(recordedCommand(QStringLiteral("MOUSE.CLICK.RGHT"), {event.position.x(), event.position.y()}));
    }
}

bool MacroRecorder::isEditorClick(QPoint position) const
{
    // Without the hook, no position counts as over the editor.
    return hooks_.isOverEditor && hooks_.isOverEditor(position);
}

void MacroRecorder::follow(platform::WindowId foreground)
{
    // Zero and the editor's own window leave the target as it was.
    if (foreground && !(hooks_.isEditorWindow && hooks_.isEditorWindow(foreground)))
        target_ = foreground;
}

void MacroRecorder::record(const QString& text)
{
    if (hooks_.insert)
        hooks_.insert(text);
    // Beeps once per recorded command, even when no insert hook is set.
    desktop_.beep();
}

}  // namespace editing
