#pragma once
// The macro recorder's logic: the user's keys and clicks, as the input monitor reports
// them, become macro commands for the button editor. No window code: the editor shows
// the action field and the delay button as this class says and inserts its text.
//
// Unlike a poll of the key state, the monitor sees every key: a letter typed with Shift
// held is recorded between the Shift's key-down and key-up, and a held key once.
#include "platform/Desktop.h"

#include <QPoint>
#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <set>

namespace editing {

class MacroRecorder {
public:
    // Input during the first five seconds is ignored: time to reach the target window.
    static constexpr int64_t kCountdownMs = 5000;

    struct Hooks {
        // Recorded text for the macro text box, at its cursor.
        std::function<void(const QString&)> insert;
        // The editor window itself: it is never the recording target.
        std::function<bool(platform::WindowId window)> isEditorWindow;
        // The pointer is over the editor: such clicks are not recorded. The position
        // alone decides, because the window manager activates a clicked window only
        // after the press has been reported: the foreground still names the window
        // in front before the click (the editor, right after the countdown).
        std::function<bool(QPoint screenPosition)> isOverEditor;
    };

    struct ActionField {
        // Countdown: red text on yellow; Lit and Dark: green "REC" on a background that
        // blinks red and black; Idle: the field's normal colours.
        enum class Look { Idle, Countdown, Lit, Dark };
        Look look = Look::Idle;
        QString text;  // the whole seconds left (5 .. 1), "REC", or empty
        bool operator==(const ActionField&) const = default;
    };

    MacroRecorder(platform::Desktop& desktop, Hooks hooks);
    ~MacroRecorder();
    MacroRecorder(const MacroRecorder&) = delete;
    MacroRecorder& operator=(const MacroRecorder&) = delete;

    // Starts the countdown and watches the input. false when already recording or the
    // display reports no input.
    bool start();
    // Keeps everything recorded so far.
    void stop();
    bool isRecording() const { return watch_ != nullptr; }
    // While counting down the editor keeps the macro text as it was at the start (what
    // is typed into it then is discarded) and the delay button is disabled.
    bool isCountingDown() const;

    // For the editor's timer: the action field now; also follows the foreground window.
    ActionField tick();
    // "Delay +1 sec": inserts a one-second delay and brings the recording target back
    // to the front. Does nothing while counting down or idle.
    void insertDelay();
    // The last foreground window that was not the editor (0 before there is one).
    platform::WindowId target() const { return target_; }

    // One event of the input monitor (start() subscribes this).
    void onInput(const platform::InputEvent& event);

private:
    void onKey(const platform::InputEvent& event, bool countingDown);
    void onButton(const platform::InputEvent& event, bool countingDown);
    bool isEditorClick(QPoint position) const;
    void follow(platform::WindowId foreground);
    void record(const QString& text);

    platform::Desktop& desktop_;
    Hooks hooks_;
    std::unique_ptr<platform::InputWatch> watch_;
    int64_t startMs_ = 0;
    std::map<int, std::set<int>> down_;  // per code the physical keys down (Shift has two)
    std::set<int> heldModifiers_;   // modifiers recorded as key-down and not yet up
    bool leftPending_ = false;
    QPoint leftPressAt_;
    int64_t blinkMs_ = 0;
    ActionField::Look look_ = ActionField::Look::Lit;
    platform::WindowId target_ = 0;
};

// The recorded commands: each number signed decimal, the first after one blank, the
// others after commas ("{/MOUSE.AREA.LEFT -10,5,200,150}").
QString recordedCommand(const QString& name, std::initializer_list<int> numbers);

}  // namespace editing
