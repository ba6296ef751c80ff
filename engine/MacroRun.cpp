// The step loop of a run: preparation, commands and typed pieces in turn, single steps
// and the end of the run.
#include "engine/MacroEngine.h"

#include "core/Session.h"
#include "engine/KeyText.h"
#include "engine/PanelControl.h"
#include "engine/Params.h"
#include "engine/TextScrambler.h"

#include <utility>

namespace engine {

namespace {

// Gives the step window its text, with CR and LF removed.
QString withoutLineBreaks(QString text)
{
    text.remove(QLatin1Char('\r'));
    text.remove(QLatin1Char('\n'));
    return text.isEmpty() ? QString(QChar(0xB6)) : text;  // the pilcrow stands for "nothing left"
}

}  // namespace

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
    // This is a copy, because mouseButton() removes each button from the set being walked.
    const QSet<int> held = run.buttonsDown;
    for (int button : held)
        mouseButton(run, button, false);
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

    // Profile tracking pauses while a one-click sequence runs. Otherwise, a runStartProfile of 2
    // and a current profile of 3 make previousProfile 2 and runStartProfile 3. An unchanged
    // profile leaves previousProfile alone.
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
        // firstStep is false on the first pass, so the first step runs at once and every later
        // step waits for the single-step signal.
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
            // Plain text before a command is typed in this pass. The command stays at the front of
            // the rest text and is dispatched on the next pass, when open is 0.
            run.resultText = run.restText.left(open);
            run.restText.remove(0, open);
            // A command with no closing brace gets one at the very end, so the lookups below find
            // a brace.
            if (run.restText.indexOf(QLatin1Char('}')) < 0)
                run.restText += QLatin1Char('}');
            if (run.resultText.isEmpty()) {
                run.commandText = commandTextOf(run.restText, commandEnd(run.restText));
                const Handler* handler = dispatch(run);
                ++dispatched_;
                // An empty handler, for an unknown or unbuilt command, means the command is
                // consumed without doing anything.
                if (*handler)
                    (*handler)(run);
                if (run.abortError)
                    break;
                // A quit returns at once with a completed outcome: held buttons are released and
                // the nesting is restored, but no end-of-run step runs.
                if (state_.quitPending) {
                    releaseHeldButtons(run);
                    --state_.nesting;
                    return outcome;
                }
                if (run.databaseError)
                    break;
                // A handler can set skipActivation for its own step; it is reset at the end of the
                // pass.
                if (!run.skipActivation)
                    activationStep(run);
                // The end is searched again after the handler, which may have changed the rest
                // text. After dropCommandKeepBrace() it lies at 0, and only the kept brace is
                // removed.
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
        // The stop is consumed here so the next run does not stop at once. broken stays false, so
        // the normal end of run still follows.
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
        outcome.errorText = core::errorBoxText(*run.abortError, run.abortPath);
        ui_.messageBox(RunUi::Icon::Warning, QString::fromLatin1(core::kErrorBoxTitle), outcome.errorText, RunUi::Buttons::Ok);
        ui_.closeStopWindow();
        state_.running = false;
    } else if (run.databaseError) {
        outcome.completed = false;
        outcome.errorText = run.databaseFailure.description + QStringLiteral("\rError-Code: ") + QString::number(run.databaseFailure.number);
        ui_.messageBox(RunUi::Icon::Warning, QString(), outcome.errorText, RunUi::Buttons::Ok);
    } else {
        // A single-step break passes finalOnly, so the one-click profile step is skipped.
        endOfRun(run, broken);
        outcome.completed = !broken;
    }
    --state_.nesting;
    return outcome;
}

bool MacroEngine::typeResult(RunContext& run)
{
    // If there is nothing to type and the target is already in front (or activation is skipped for
    // this step), there is nothing to do.
    if (run.resultText.isEmpty() && (desktop_.foregroundWindow() == run.target || run.skipActivation))
        return true;
    // Instant mode and divert collect the text on the clipboard instead of typing it, with the
    // braces stripped. For example, clipboard "ab" and the piece "x{ENTER}" give "abxENTER".
    if (!run.resultText.isEmpty() && (state_.instantMode || run.divert)) {
        QString segment = run.resultText;
        segment.remove(QLatin1Char('{'));
        segment.remove(QLatin1Char('}'));
        QString collected = desktop_.clipboardText() + segment;
        run.resultText.clear();
        // With commands still to come and paste armed, CR becomes CR LF. In instant mode, the key
        // text ^v is then typed once in place of the text, and instant mode ends.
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
    // Slow mode pauses, then types one unit and puts the rest back in front of the rest text.
    // Modes 1 and 2 pause n/10000 s; 3 and up pause n ms (50 gives 0.05 s); negative modes pause
    // not at all. A unit is a whole brace group, a surrogate pair or one character, so "{TAB}ab"
    // types "{TAB}" now and the letters on later passes.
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
    // No keys go out for an empty piece or a bare "{}", or when one of the panel's own windows is
    // in front.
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
    // A print-screen key name also sends key event 44 directly, with its last argument set when
    // written with a leading %, and then beeps.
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
        // If the step window is set temporarily off, or single-step mode was switched off
        // meanwhile, the step goes ahead without waiting.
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
        // In a one-click sequence, the run that made the click moves state 1 to 2. The next run,
        // in state 2, returns to runStartProfile, which stopped updating during the sequence,
        // rebuilds the matrix and ends the sequence.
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
