#pragma once
// The macro run: prepares a button's macro text and works through it step by step,
// typing plain segments and dispatching commands through the two chains.
#include "core/AddOns.h"
#include "core/FileError.h"
#include "engine/KeySender.h"
#include "engine/RunUi.h"
#include "engine/WindowRequests.h"
#include "platform/Desktop.h"

#include <QDateTime>
#include <QHash>
#include <QSet>
#include <QImage>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace core {
struct Session;
}
namespace db {
struct Database;
}

namespace engine {

class MacroEngine;
class TextScrambler;
struct PanelControl;  // engine/PanelControl.h
struct Printer;       // engine/Printing.h
struct MediaState;    // engine/Media.h

// State of the program that outlives a run.
struct EngineState {
    int sendMode = 0;
    bool instantMode = false;
    bool instantPasteArmed = false;
    int slowMode = 0;
    bool stopRequest = false;
    bool running = false;
    bool quitPending = false;
    bool activationOff = false;
    bool dialogOpen = false;
    bool panelMenuBlock = false;  // set while a window of ours is open: tray and menus wait

    // Single-step mode.
    bool singleStepOn = false;
    bool stepSignal = false;
    bool breakRequest = false;
    std::array<int, 2> stepKeys{17, 123};

    // One click on another profile (0 none, 1 made by this run, 2 the click itself).
    int oneClickState = 0;
    int runStartProfile = -1;
    int previousProfile = 0;

    // Ten single-precision variables (1..10) and the current one.
    std::array<float, 11> variables{};
    int currentVariable = 1;
    // Ten string memories (1..10).
    std::array<QString, 11> strings;

    // The message timer: three beeps (mode 0), hour beeps (1), clock window (2).
    struct MessageTimer {
        bool active = false;
        int mode = 0;
        int ticks = 0;
        int intervalMs = 10;
        int displayMs = 1800;
        int64_t dueMs = 0;
    } messageTimer;

    // The clipboard family's memories.
    QString clipMemory;
    QString cutMemory;
    QString autoClearReference;
    int clipFormatNumber = 0;
    QString clipFormatSymbols;  // "" or "," + the symbols
    QImage pictureHolder;       // the last picture loaded for the clipboard

    // The viewer window's text (empty: it shows the picture) and options 1..9 as bits.
    QString viewerText;
    unsigned viewerOptions = 0;

    // Window requests the window commands leave for the next activation step.
    std::optional<platform::ZOrder> zOrderRequest;
    PlacementRequest placementRequest;
    // The mouse memory of MOUSE.MEM.SNAP and MOUSE.GO.MEM.
    QPoint mouseMemory;

    // One-shot timers of the main window (APP.ACTIVATION.LAST, APP.OPEN.URL): due on the
    // desktop's clock, run by tick().
    struct Deferred {
        int64_t dueMs = 0;
        std::function<void()> action;
    };
    std::vector<Deferred> deferred;

    // The date family: the working date (a local date and time without time zone, so
    // calendar arithmetic ignores daylight-saving jumps; null until the first run),
    // its temporary mode, the date memory and the stopwatch. The stopwatch counts on
    // the monotonic clock (millisecondsSinceBoot), so midnight does not disturb it.
    struct Dates {
        QDateTime working;
        bool temporaryMode = false;
        QDateTime memory;
        bool stopwatchRunning = false;
        int64_t stopwatchStartMs = 0;
        double stopwatchTotal = 0;  // seconds of the stretches that ended
    } dates;

    // The database family's data source and state (made by the family when it registers).
    std::shared_ptr<db::Database> database;
    // The printer and its settings (made at the first use; the program hands the back end).
    std::shared_ptr<Printer> printer;
    // The media devices and the CD display (made at the first use; the program hands the device).
    std::shared_ptr<MediaState> media;

    QStringList ownMenuMacros;
    QString outgoingDde;
    int nesting = 0;
};

// One run and its current step, as a command handler sees it.
struct RunContext {
    enum class ErrorMode { Ignore, Abort };

    explicit RunContext(MacroEngine& owner) : engine(owner) {}

    MacroEngine& engine;
    QString commandText;
    QString restText;
    QString resultText;
    platform::WindowId target = 0;
    QString targetTitle;
    QPoint clickTwips;
    bool cancel = false;
    int aliasNumber = 0;
    int aliasShift = 0;
    bool divert = false;
    QString loopText;
    bool firstStep = false;
    bool noticeShown = false;
    bool skipActivation = false;
    bool databaseError = false;
    core::FileError databaseFailure;  // shown when databaseError ends the run
    ErrorMode errorMode = ErrorMode::Ignore;
    std::optional<core::FileError> abortError;  // set: the run ends with the error box
    QString abortPath;                          // the file or folder the error box names
    std::optional<platform::WindowId> savedTarget;  // remembered by APP.ACTIVATION.OFF
    QPointF mouseOffset;                            // MOUSE.OFFSET, for the absolute mouse commands
    QSet<int> buttonsDown;                          // mouse buttons this run pressed and still holds

    // The parameter from character position n (1-based) of the command text.
    QString param(int from) const { return from >= 1 ? commandText.mid(from - 1) : commandText; }
    // The whole number from position n, or the current variable rounded when empty.
    int numberOrVariable(int from) const;
    // A failing operation: skipped in ignore mode, ends the run in abort mode.
    // Returns true when the run goes on.
    bool fail(const core::FileError& error);
    // The same, for a failure the error box names a path for.
    bool fail(const core::FileError& error, const QString& path);
    // Drops the rest text up to its first "}" (the command), keeping that "}" in front.
    void dropCommandKeepBrace();
};

using Handler = std::function<void(RunContext&)>;

struct CommandInfo {
    QString name;
    int chain;  // 1 substring, 2 exact
    bool built;
};

struct RunOutcome {
    bool completed = true;    // false: stopped by an error box or a break
    QString errorText;        // the error box text when the run ended with it
};

class MacroEngine {
public:
    // What the windows provide; each hook may be empty (no panel in the CLI and tests).
    struct PanelHooks {
        std::function<bool(platform::WindowId)> isOwnWindow;  // the panel or compact panel
        std::function<void()> activatePanel;
        std::function<void()> panelTakesFocus;
        std::function<void()> afterRun;         // hide after click, flash timer
        std::function<void()> rebuildMatrix;
        std::function<QString()> currentRightMacro;
        // Hides the panel, sets (1) or toggles (2) its taskbar-button style, shows it.
        std::function<void(int)> taskbarStyle;
        // The panel's foreground history: the ten recent windows (newest first) and the
        // foreign pair. Without them the desktop's stacking order stands in.
        std::function<std::array<platform::WindowId, 10>()> recentWindows;
        std::function<std::array<platform::WindowId, 2>()> foreignPair;
        // The outgoing DDE box got a new text: offer it on the link (and clear it later).
        std::function<void(const QString&)> ddeSend;
    };

    MacroEngine(core::Session& session, platform::Desktop& desktop, RunUi& ui, SenderKind sender);
    ~MacroEngine();

    RunOutcome run(const QString& macro, platform::WindowId target, QPoint clickTwips = {});

    void registerHandler(const QString& name, Handler handler);
    // An action at the start of every run, before its first step (in the order added).
    void onRunStart(std::function<void()> action) { runStartActions_.push_back(std::move(action)); }
    bool hasHandler(const QString& name) const { return handlers_.contains(name); }
    std::vector<CommandInfo> commands() const;

    // Shared services for the families.
    void Pause(double seconds, bool processEvents = true);
    // One step of a wait that ends at deadlineMs (on the desktop's clock): a sleep of at
    // most 10 ms, so the wait keeps checking what it waits for. Where time is virtual it
    // moves the clock on at once instead, to the deadline or to the next timer of ours,
    // whichever comes first: a long wait in a dry run takes a few steps, not one per 10 ms.
    void waitStep(int64_t deadlineMs);
    // Where time is virtual (dry runs): moves the desktop's clock on to the moment given,
    // stopping at the next action the desktop has scheduled. Unset on a real desktop.
    void setIdleAdvance(std::function<void(int64_t untilMs)> advance) { idleAdvance_ = std::move(advance); }
    // The longest wait a command can ask for, so a huge parameter cannot overflow the clock.
    static constexpr double kLongestWaitMs = 1e15;
    // The activation step for the run's target window.
    void activationStep(RunContext& run);
    // The activation step for a window: unless activation is off, brings it to the front
    // and carries out the pending z-order and placement requests on it.
    void activateWindow(platform::WindowId window);
    // Runs the action once, `milliseconds` from now, on the program's timers.
    void later(int milliseconds, std::function<void()> action);
    // Whether a timer is still due (the message timer or a one-shot).
    bool timersPending() const;
    // A mouse button press or release by a command; what the run still holds is released
    // when it ends, however it ends.
    void mouseButton(RunContext& run, int button, bool down);
    void processEvents();
    // Runs what is due on the program's timers (the message timer); the GUI calls it
    // from its event loop, runs call it whenever they process events.
    void tick();
    void startMessageTimer(int mode);
    QString text(int number) const;  // language text n
    // Shows the viewer with the viewer text (or the picture when the text is empty),
    // modally; then clears the viewer text and pauses 0.1 s.
    void showViewer(const QImage& picture = QImage());
    // Clears the clipboard, then gives it the text: how commands set the clipboard.
    void setClip(const QString& text);
    // Starts an add-on program; a missing one fails silently.
    void startAddOn(core::AddOn addOn, const QString& parameters = QString());
    void beep() { desktop_.beep(); }

    core::Session& session() { return session_; }
    platform::Desktop& desktop() { return desktop_; }
    RunUi& ui() { return ui_; }
    KeySender& sender() { return sender_; }
    TextScrambler& scrambler() { return *scrambler_; }
    EngineState& state() { return state_; }
    PanelHooks& panel() { return panel_; }
    // What the self-control commands ask of the panel, and their state.
    PanelControl& control() { return *control_; }
    float& currentVariable() { return state_.variables[std::clamp(state_.currentVariable, 1, 10)]; }
    uint64_t dispatchedCommands() const { return dispatched_; }

private:
    // The command of the step: alias and user application applied, the handler found.
    const Handler* dispatch(RunContext& run);
    const Handler* findHandler(const RunContext& run) const;
    void applyAlias(RunContext& run) const;
    bool applyUserApplication(RunContext& run) const;
    bool typeResult(RunContext& run);
    bool waitForStep(RunContext& run);
    void endOfRun(RunContext& run, bool finalOnly);
    void releaseHeldButtons(RunContext& run);
    void runDeferred();
    int64_t nextTimerDue() const;
    void showStepText(const QString& text);

    core::Session& session_;
    platform::Desktop& desktop_;
    RunUi& ui_;
    KeySender sender_;
    std::unique_ptr<TextScrambler> scrambler_;
    EngineState state_;
    PanelHooks panel_;
    std::unique_ptr<PanelControl> control_;
    QHash<QString, Handler> handlers_;
    std::vector<std::function<void()>> runStartActions_;
    // What dispatch() made of a command text, by text, apart for runs inside a loop:
    // loops repeat the same commands, and the chains' substring tests cost more than
    // the rest of a step.
    struct Dispatched {
        int aliasNumber = 0;
        int aliasShift = 0;
        std::optional<QString> renamedTo;
        const Handler* handler = nullptr;
    };
    std::array<QHash<QString, Dispatched>, 2> dispatchCache_;
    std::function<void(int64_t)> idleAdvance_;
    uint64_t dispatched_ = 0;
};

// The batch-control and loop commands.
void registerBatchFlowCommands(MacroEngine& engine);
void registerBatchDialogCommands(MacroEngine& engine);
// The variable and string-memory commands.
void registerVariableCommands(MacroEngine& engine);
// The clipboard commands.
void registerClipboardCommands(MacroEngine& engine);
// Single keys, character codes and rich-text blocks.
void registerKeyCommands(MacroEngine& engine);
// A variable as text: up to seven significant digits, a leading blank when not
// negative, "." as decimal point, no zero before it, exponents as "E+10".
QString variableText(float value);
// The same, trimmed, with a "0" before a leading decimal point (or comma).
QString variableTextWithZero(float value, bool decimalComma);
// The variable commands that open dialogs or the viewer, or use format strings.
void registerVariableDialogCommands(MacroEngine& engine);

}  // namespace engine
