#include "engine/MacroEngine.h"

#include "core/Session.h"
#include "core/SideFiles.h"
#include "engine/DispatchTable.h"
#include "engine/KeyText.h"
#include "engine/PanelControl.h"
#include "engine/Params.h"
#include "engine/TextScrambler.h"

#include <QDateTime>
#include <QLocale>
#include <algorithm>
#include <limits>
#include <utility>

namespace engine {

namespace {

// Old command names: rows with a current name replace the whole command text; the
// others stay and their handler moves its parameter by the shift.
struct AliasRow {
    const char* oldName;
    const char* currentName;  // "" = the handler takes the alias number
    int shift;
};
const AliasRow kAliases[] = {
    {"BTCH.LOOP.START.VAL", "", 5}, {"BTCH.LOOP.START.VAR", "", 5},
    {"ME.DELAY", "", 2},            {"ME.ASK.CONT", "", 2},
    {"STR.CALL.", "", 1},           {"APP.NOACTIVATION", "APP.ACTIVATION.OFF", 0},
    {"CLIP.TO.UPPERCASE", "CLIP.TXT.UPCASE", 0}, {"CLIP.TO.LOWERCASE", "CLIP.TXT.LOWCASE", 0},
    {"DAT.DY2", "DAT.DAY2", 0},     {"DAT.HR2", "DAT.HOUR2", 0},
    {"DAT.KW", "DAT.CW", 0},        {"DAT.MTH2", "DAT.MONTH-NO2", 0},
    {"DAT.YR2", "DAT.YEAR2", 0},    {"APP.TOFRONT.LAST", "APP.TOFRONT.SWAP", 0},
};

const Handler kNoHandler;  // a name of the chains whose family is not built yet

QString withoutLineBreaks(QString text)
{
    text.remove(QLatin1Char('\r'));
    text.remove(QLatin1Char('\n'));
    return text.isEmpty() ? QString(QChar(0xB6)) : text;  // the pilcrow stands for "nothing left"
}

}  // namespace

bool RunContext::fail(const core::FileError& error)
{
    if (errorMode == ErrorMode::Ignore)
        return true;
    if (!abortError)
        abortError = error;
    return false;
}

int RunContext::numberOrVariable(int from) const
{
    const QString p = param(from);
    return p.isEmpty() ? roundedInt(engine.currentVariable()) : wholeInt(lenientNumber(p));
}

void RunContext::dropCommandKeepBrace()
{
    const qsizetype close = commandEnd(restText);
    restText = close < 0 ? QStringLiteral("}") : restText.mid(close);
}

MacroEngine::MacroEngine(core::Session& session, platform::Desktop& desktop, RunUi& ui, SenderKind sender)
    : session_(session), desktop_(desktop), ui_(ui), sender_(desktop, sender, [this] { processEvents(); }),
      scrambler_(std::make_unique<TextScrambler>(ui, [this](int n) { return text(n); })),
      control_(std::make_unique<PanelControl>())
{
    registerBatchFlowCommands(*this);
    registerBatchDialogCommands(*this);
    registerVariableCommands(*this);
    registerVariableDialogCommands(*this);
    registerClipboardCommands(*this);
    registerKeyCommands(*this);
    // Panel style tests: only where a panel exists.
    registerHandler(QStringLiteral("TEST1"), [this](RunContext&) {
        if (panel_.taskbarStyle)
            panel_.taskbarStyle(1);
    });
    registerHandler(QStringLiteral("TEST2"), [this](RunContext&) {
        if (panel_.taskbarStyle)
            panel_.taskbarStyle(2);
    });
}

MacroEngine::~MacroEngine() = default;

QString MacroEngine::text(int number) const { return session_.text(number); }

void MacroEngine::showViewer(const QImage& picture)
{
    ui_.showViewer(state_.viewerText, picture, state_.viewerOptions);
    state_.viewerText.clear();
    Pause(0.1);
}

void MacroEngine::setClip(const QString& text)
{
    desktop_.clearClipboard();
    desktop_.setClipboardText(text);
}

void MacroEngine::startAddOn(core::AddOn addOn, const QString& parameters)
{
    desktop_.startProgram(core::addOnPath(session_.home, addOn), parameters);
}

void MacroEngine::processEvents()
{
    ui_.processEvents();
    tick();
}

void MacroEngine::startMessageTimer(int mode)
{
    auto& timer = state_.messageTimer;
    timer.mode = mode;  // a running sequence keeps its tick count
    if (!timer.active) {
        timer.active = true;
        timer.intervalMs = 10;
        timer.dueMs = desktop_.millisecondsSinceBoot() + timer.intervalMs;
    }
}

void MacroEngine::tick()
{
    runDeferred();
    auto& timer = state_.messageTimer;
    if (!timer.active || desktop_.millisecondsSinceBoot() < timer.dueMs)
        return;
    ++timer.ticks;
    const auto stop = [&] {
        timer.active = false;
        timer.intervalMs = 10;
        timer.ticks = 0;
    };
    switch (timer.mode) {
    case 0:
        desktop_.beep();
        timer.intervalMs = 1000;
        if (timer.ticks >= 3)
            stop();
        break;
    case 1: {
        desktop_.beep();
        timer.intervalMs = 1500;
        const int hour = QTime::currentTime().hour();
        const int target = hour == 0 ? 12 : hour > 12 ? hour - 12 : hour;
        if (timer.ticks >= target)
            stop();
        break;
    }
    default:
        if (timer.ticks == 1) {
            timer.intervalMs = timer.displayMs;
            const QDateTime now = QDateTime::currentDateTime();
            ui_.showClockWindow(QLocale().toString(now.time(), QLocale::ShortFormat),
                                QLocale().toString(now.date(), QLocale::LongFormat)
                                    + QStringLiteral(" (%1. %2)").arg(now.date().weekNumber()).arg(text(389)));
        } else {
            ui_.closeClockWindow();
            stop();
        }
        break;
    }
    timer.dueMs = desktop_.millisecondsSinceBoot() + timer.intervalMs;
}

void MacroEngine::registerHandler(const QString& name, Handler handler)
{
    handlers_.insert(name, std::move(handler));
    dispatchCache_.clear();
}

std::vector<CommandInfo> MacroEngine::commands() const
{
    std::vector<CommandInfo> out;
    for (const ChainName& entry : firstChainNames()) {
        out.push_back({QString::fromLatin1(entry.name), 1, handlers_.contains(QString::fromLatin1(entry.name))});
        if (*entry.alternative)
            out.push_back({QString::fromLatin1(entry.alternative), 1, handlers_.contains(QString::fromLatin1(entry.name))});
    }
    for (const char* name : secondChainNames())
        out.push_back({QString::fromLatin1(name), 2, handlers_.contains(QString::fromLatin1(name))});
    return out;
}

void MacroEngine::Pause(double seconds, bool events)
{
    if (!(seconds > 0))
        return;
    const int64_t deadline = desktop_.millisecondsSinceBoot() + static_cast<int64_t>(std::min(seconds * 1000.0 + 0.5, kLongestWaitMs));
    while (true) {
        if (events)
            processEvents();
        if (state_.stopRequest)
            return;
        if (deadline <= desktop_.millisecondsSinceBoot())
            return;
        waitStep(deadline);
    }
}

void MacroEngine::waitStep(int64_t deadlineMs)
{
    const int64_t now = desktop_.millisecondsSinceBoot();
    const int64_t left = deadlineMs - now;
    if (left <= 0)
        return;
    if (!idleAdvance_) {
        desktop_.sleepMs(static_cast<int>(std::min<int64_t>(left, 10)));
        return;
    }
    // A timer already due runs with the next processing of events; it must not hold time.
    const int64_t due = nextTimerDue();
    idleAdvance_(due > now ? std::min(deadlineMs, due) : deadlineMs);
}

int64_t MacroEngine::nextTimerDue() const
{
    int64_t due = std::numeric_limits<int64_t>::max();
    if (state_.messageTimer.active)
        due = state_.messageTimer.dueMs;
    for (const EngineState::Deferred& d : state_.deferred)
        due = std::min(due, d.dueMs);
    return due;
}

void MacroEngine::activationStep(RunContext& run) { activateWindow(run.target); }

void MacroEngine::activateWindow(platform::WindowId window)
{
    if (state_.activationOff)
        return;
    desktop_.ForceFore(window);
    if (state_.zOrderRequest) {
        desktop_.setZOrder(window, *state_.zOrderRequest);
        state_.zOrderRequest.reset();
    }
    if (state_.placementRequest.pending()) {
        const std::optional<QRect> now = desktop_.windowRect(window);
        if (const auto placed = now ? placedRect(state_.placementRequest, *now, desktop_.screenSize()) : std::nullopt)
            desktop_.moveResizeWindow(window, *placed);
        state_.placementRequest = {};
    }
}

void MacroEngine::later(int milliseconds, std::function<void()> action)
{
    state_.deferred.push_back({desktop_.millisecondsSinceBoot() + std::max(milliseconds, 0), std::move(action)});
}

bool MacroEngine::timersPending() const { return state_.messageTimer.active || !state_.deferred.empty(); }

// Each action leaves the list before it runs: it may wait and so come back here.
void MacroEngine::runDeferred()
{
    const int64_t now = desktop_.millisecondsSinceBoot();
    auto& list = state_.deferred;
    const auto due = std::find_if(list.begin(), list.end(), [now](const EngineState::Deferred& d) { return d.dueMs <= now; });
    if (due == list.end())
        return;
    const std::function<void()> action = std::move(due->action);
    list.erase(due);
    action();
    runDeferred();
}

void MacroEngine::mouseButton(RunContext& run, int button, bool down)
{
    desktop_.mouseButtonEvent(button, down);
    if (down)
        run.buttonsDown.insert(button);
    else
        run.buttonsDown.remove(button);
}

void MacroEngine::releaseHeldButtons(RunContext& run)
{
    const QSet<int> held = run.buttonsDown;
    for (int button : held)
        mouseButton(run, button, false);
}

void MacroEngine::applyAlias(RunContext& run)
{
    run.aliasNumber = 0;
    run.aliasShift = 0;
    for (int row = 0; row < static_cast<int>(std::size(kAliases)); ++row) {
        if (!run.commandText.contains(QLatin1String(kAliases[row].oldName)))
            continue;
        run.aliasNumber = row + 1;
        run.aliasShift = kAliases[row].shift;
        if (*kAliases[row].currentName)
            run.commandText = QString::fromLatin1(kAliases[row].currentName);
        return;
    }
}

void MacroEngine::applyUserApplication(RunContext& run)
{
    if (!run.commandText.contains(QLatin1String("UserApp ")))
        return;
    const QString wanted = run.commandText.mid(8);
    for (const QString& entry : session_.userApplications) {
        if (entry.isEmpty())
            break;
        const core::UserAppEntry app = core::parseUserAppEntry(entry);
        if (app.name != wanted)
            continue;
        run.commandText = QStringLiteral("APP.OPEN ") + app.program;
        if (!app.parameters.isEmpty())
            run.commandText += QLatin1Char(',') + app.parameters;
        return;
    }
}

const Handler* MacroEngine::findHandler(RunContext& run)
{
    const bool loopActive = !run.loopText.isEmpty();
    const QString key = run.commandText + (loopActive ? QStringLiteral("\x01L") : QString()) + QChar(u'0' + run.aliasNumber);
    if (const auto cached = dispatchCache_.constFind(key); cached != dispatchCache_.constEnd())
        return *cached;

    const Handler* found = nullptr;
    const QString& command = run.commandText;
    for (const ChainName& entry : firstChainNames()) {
        const QLatin1String name(entry.name);
        const bool matches = command.contains(name) || (*entry.alternative && command.contains(QLatin1String(entry.alternative)))
            || (entry.alias && entry.alias == run.aliasNumber);
        if (!matches)
            continue;
        if (entry.rule == MatchRule::NotWithAsk && command.contains(QLatin1String("ASK")))
            continue;
        if (entry.rule == MatchRule::OnlyInLoop && !loopActive)
            continue;
        const auto it = handlers_.constFind(QString(name));
        found = it == handlers_.constEnd() ? &kNoHandler : &*it;
        break;
    }
    if (!found) {
        for (const char* name : secondChainNames()) {
            if (command == QLatin1String(name)) {
                const auto it = handlers_.constFind(command);
                found = it == handlers_.constEnd() ? &kNoHandler : &*it;
                break;
            }
        }
    }
    if (!found)
        found = &kNoHandler;
    dispatchCache_.insert(key, found);
    return found;
}

RunOutcome MacroEngine::run(const QString& macro, platform::WindowId target, QPoint clickTwips)
{
    RunContext run(*this);
    run.target = target;
    run.targetTitle = desktop_.windowTitle(target, 128);
    run.clickTwips = clickTwips;
    ++state_.nesting;
    for (const auto& action : runStartActions_)
        action();

    if (state_.oneClickState == 0) {
        const int current = session_.run.currentProfile;
        if (state_.runStartProfile >= 0 && state_.runStartProfile != current)
            state_.previousProfile = state_.runStartProfile;
        state_.runStartProfile = current;
    }

    // Preparation.
    QString text = macro;
    if (text.startsWith(QLatin1String("{/CRYPT}")))
        text = scrambler_->CryptText(text.mid(8), TextScrambler::Direction::Decrypt);
    text.remove(QLatin1Char('\n'));
    text = ExpandKeyNames(text);
    run.restText = text;
    state_.breakRequest = false;
    if (state_.singleStepOn) {
        showStepText(text);
        state_.running = true;
    }

    RunOutcome outcome;
    bool broken = false;
    while (!run.restText.isEmpty()) {
        run.databaseError = false;
        if (state_.singleStepOn && run.firstStep && !waitForStep(run)) {
            broken = true;
            break;
        }
        run.firstStep = true;
        // The rest text is cut from its front in place: a copy of all that is left, made
        // at every step, would make a long macro cost time in proportion to its square.
        const qsizetype open = run.restText.indexOf(QLatin1String("{/"));
        if (open < 0) {
            run.resultText = std::exchange(run.restText, QString());
        } else {
            run.resultText = run.restText.left(open);
            run.restText.remove(0, open);
            if (run.restText.indexOf(QLatin1Char('}')) < 0)
                run.restText += QLatin1Char('}');
            if (run.resultText.isEmpty()) {
                run.commandText = commandTextOf(run.restText, commandEnd(run.restText));
                applyAlias(run);
                applyUserApplication(run);
                const Handler* handler = findHandler(run);
                ++dispatched_;
                if (*handler)
                    (*handler)(run);
                if (run.abortError)
                    break;
                if (state_.quitPending) {
                    releaseHeldButtons(run);
                    --state_.nesting;
                    return outcome;
                }
                if (run.databaseError)
                    break;
                if (!run.skipActivation)
                    activationStep(run);
                const qsizetype end = commandEnd(run.restText);
                if (end < 0)
                    run.restText.clear();
                else
                    run.restText.remove(0, end + 1);
            }
        }
        if (!typeResult(run))
            break;
        if (run.abortError)
            break;
        if (state_.stopRequest) {
            state_.stopRequest = false;
            break;
        }
        run.skipActivation = false;
    }
    releaseHeldButtons(run);

    if (run.abortError) {
        // Abort mode: the error box, and no other end-of-run step.
        state_.activationOff = false;
        outcome.completed = false;
        outcome.errorText = core::errorBoxText(*run.abortError);
        ui_.messageBox(RunUi::Icon::Warning, QString::fromLatin1(core::kErrorBoxTitle), outcome.errorText, RunUi::Buttons::Ok);
        ui_.closeStopWindow();
        state_.running = false;
    } else if (run.databaseError) {
        outcome.completed = false;
        outcome.errorText = run.databaseFailure.description + QStringLiteral("\rError-Code: ") + QString::number(run.databaseFailure.number);
        ui_.messageBox(RunUi::Icon::Warning, QString(), outcome.errorText, RunUi::Buttons::Ok);
    } else {
        endOfRun(run, broken);
        outcome.completed = !broken;
    }
    --state_.nesting;
    return outcome;
}

bool MacroEngine::typeResult(RunContext& run)
{
    if (run.resultText.isEmpty() && (desktop_.foregroundWindow() == run.target || run.skipActivation))
        return true;
    if (!run.resultText.isEmpty() && (state_.instantMode || run.divert)) {
        QString segment = run.resultText;
        segment.remove(QLatin1Char('{'));
        segment.remove(QLatin1Char('}'));
        QString collected = desktop_.clipboardText() + segment;
        run.resultText.clear();
        if (!run.restText.isEmpty() && state_.instantPasteArmed) {
            collected.replace(QLatin1Char('\r'), QStringLiteral("\r\n"));
            if (state_.instantMode) {
                run.resultText = QStringLiteral("^v");
                state_.instantMode = false;
            }
        }
        setClip(collected);
    }
    if (desktop_.foregroundWindow() != run.target && !run.skipActivation)
        desktop_.ForceFore(run.target);
    if (run.resultText.isEmpty())
        return true;

    if (state_.instantMode) {
        if (!run.noticeShown && state_.slowMode != 0) {
            run.noticeShown = true;
            ui_.messageBox(RunUi::Icon::Information, text(348) + QStringLiteral("!"),
                           text(497) + QStringLiteral(".\r") + text(498) + QStringLiteral("."), RunUi::Buttons::Ok);
        }
        return true;
    }
    if (state_.slowMode != 0) {
        const int n = state_.slowMode;
        if (n > 0)
            Pause(n < 3 ? n / 10000.0 : n / 1000.0);
        qsizetype unit = 1;
        if (run.resultText.startsWith(QLatin1Char('{'))) {
            const qsizetype close = run.resultText.indexOf(QLatin1Char('}'));
            unit = close < 0 ? run.resultText.size() : close + 1;
        } else if (run.resultText[0].isHighSurrogate() && run.resultText.size() > 1) {
            unit = 2;
        }
        run.restText.prepend(run.resultText.mid(unit));
        run.resultText.truncate(unit);
    }

    const QString& typed = run.resultText;
    const platform::WindowId foreground = desktop_.foregroundWindow();
    if (typed.isEmpty() || typed == QLatin1String("{}") || (panel_.isOwnWindow && panel_.isOwnWindow(foreground)))
        return true;
    Pause(0.05);
    // The window manager may still have been handling the click on the panel and taken
    // the focus back during the pause: the keys must reach the target.
    if (!run.skipActivation && run.target && desktop_.foregroundWindow() != run.target) {
        desktop_.ForceFore(run.target);
        if (panel_.isOwnWindow && panel_.isOwnWindow(desktop_.foregroundWindow()))
            return true;
    }
    const bool wait = state_.sendMode <= 1;
    sender_.SendKeyText(typed, wait);  // a malformed piece ends this text only
    if (state_.sendMode == 0 || state_.sendMode == 2)
        processEvents();
    if (typed.contains(QLatin1String("{PRTSC}"))) {
        desktop_.sendKeyEvent(44, true, typed.contains(QLatin1String("%{PRTSC}")));
        desktop_.flushEvents(false);
        desktop_.beep();
    }
    return true;
}

bool MacroEngine::waitForStep(RunContext& run)
{
    state_.running = true;
    QString shown;
    while (true) {
        if (state_.stepSignal) {
            state_.stepSignal = false;
            return true;
        }
        processEvents();
        // The step keys pressed together give the signal once both are released.
        if (!state_.dialogOpen && desktop_.isKeyDown(state_.stepKeys[0]) && desktop_.isKeyDown(state_.stepKeys[1])) {
            while (desktop_.isKeyDown(state_.stepKeys[0]) || desktop_.isKeyDown(state_.stepKeys[1])) {
                processEvents();
                desktop_.sleepMs(10);
            }
            state_.stepSignal = true;
            desktop_.beep();
            continue;
        }
        const RunUi::StepWindowState window = ui_.stepWindowState();
        if (window.tempOff || !state_.singleStepOn) {
            state_.stepSignal = true;
            continue;
        }
        if (window.breakDown) {
            ui_.releaseBreak();
            state_.breakRequest = true;
        }
        if (state_.breakRequest) {
            state_.running = false;
            return false;
        }
        const QString next = withoutLineBreaks(run.restText);
        if (next != shown) {
            shown = next;
            ui_.setStepText(next, true);
        }
        desktop_.sleepMs(10);
    }
}

void MacroEngine::showStepText(const QString& text) { ui_.setStepText(withoutLineBreaks(text), true); }

void MacroEngine::endOfRun(RunContext&, bool finalOnly)
{
    if (!finalOnly) {
        if (state_.oneClickState == 1) {
            state_.oneClickState = 2;
        } else if (state_.oneClickState == 2) {
            session_.run.currentProfile = state_.runStartProfile;
            if (panel_.rebuildMatrix)
                panel_.rebuildMatrix();
            state_.oneClickState = 0;
        }
    }
    state_.activationOff = false;
    if (panel_.afterRun)
        panel_.afterRun();
    state_.running = false;
    ui_.closeStopWindow();
}

}  // namespace engine
