// Batch control that talks to the user: text input, choice lists, questions,
// messages, waits, beeps, the stop window and the own popup menu.
#include "core/Pieces.h"
#include "core/Session.h"
#include "engine/Jumps.h"
#include "engine/KeyText.h"
#include "engine/MacroEngine.h"
#include "engine/Params.h"

#include <QDateTime>
#include <QLocale>
#include <algorithm>

namespace engine {

namespace {

// Title for the information boxes: a fixed program name followed by language text 330.
QString messageTitle(MacroEngine& engine) { return QStringLiteral("Tippomatic ") + engine.text(330); }

// Gives true only for a Yes answer; any other answer counts as no.
bool askYesNo(MacroEngine& engine, const QString& title, const QString& text)
{
    return engine.ui().messageBox(RunUi::Icon::Question, title, text, RunUi::Buttons::YesNo) == RunUi::Answer::Yes;
}

// The panel hooks are optional. Each helper calls its hook only when one is set, so the commands
// also run when the hook is empty.
void panelTakesFocus(MacroEngine& engine)
{
    if (engine.panel().panelTakesFocus)
        engine.panel().panelTakesFocus();
}

void activatePanel(MacroEngine& engine)
{
    if (engine.panel().activatePanel)
        engine.panel().activatePanel();
}

// "Long Date (week. text 389)" as the time messages show it.
QString dateLine(MacroEngine& engine, const QDate& date)
{
    // For a date in week 7, the result is the long locale date followed by " (7. ", then text 389
    // and a closing parenthesis.
    return QLocale().toString(date, QLocale::LongFormat) + QStringLiteral(" (%1. %2)").arg(date.weekNumber()).arg(engine.text(389));
}

void jumpIfYes(RunContext& run)
{
    // Only the first piece of parameter 15 is shown as the question. On No the run simply goes on
    // after the command; only Yes reads the tag and searches for it.
    const QString p = run.param(15);
    activatePanel(run.engine);
    if (!askYesNo(run.engine, QString(), core::GetPiece(p, 1)))
        return;
    const QString tag = jumpTagOf("BTCH.GOIF.ASK", run.commandText).value_or(QString());
    run.dropCommandKeepBrace();
    const qsizetype found = tagPosition(run.restText, tag);
    if (found >= 0)
        run.restText = run.restText.mid(found);
}

// Waits up to t seconds for the variant's condition (the run goes on either way).
void waitFor(RunContext& run)
{
    MacroEngine& engine = run.engine;
    platform::Desktop& desktop = engine.desktop();
    // at points just past the nine characters of "BTCH.WAIT". The next four characters choose the
    // variant, and each variant has its own fixed offset to where its parameter begins. An unknown
    // variant returns at once without waiting.
    const qsizetype at = run.commandText.indexOf(QLatin1String("BTCH.WAIT")) + 9;
    const QString variant = run.commandText.mid(at, 4);
    int parameterStart = 0;
    if (variant == QLatin1String(".TOP"))
        parameterStart = at + 5;
    else if (variant == QLatin1String(".BAC"))
        parameterStart = at + 6;
    else if (variant == QLatin1String(".KEY"))
        parameterStart = at + 5;
    else if (variant == QLatin1String(".CLI"))
        parameterStart = at + 7;
    else
        return;
    const QString parameter = run.commandText.mid(parameterStart);
    const bool titled = variant == QLatin1String(".TOP") || variant == QLatin1String(".BAC");
    // For .TOP and .BAC the parameter is "title,seconds"; the other variants take only the
    // seconds.
    const QString title = titled ? parameter.section(QLatin1Char(','), 0, 0) : QString();
    const QString timeText = titled ? parameter.section(QLatin1Char(','), 1) : parameter;
    // A time of zero, a negative time or unreadable text falls back to 10 seconds. Longer times
    // are capped at kLongestWaitMs; for example, 2.5 gives a deadline 2500 ms from now.
    double seconds = lenientNumber(timeText);
    if (seconds <= 0)
        seconds = 10;
    const int64_t deadline = desktop.millisecondsSinceBoot() + static_cast<int64_t>(std::min(seconds * 1000, MacroEngine::kLongestWaitMs));
    while (desktop.millisecondsSinceBoot() < deadline) {
        // Events are processed on each pass, so a stop request raised meanwhile can end the wait
        // before the deadline.
        engine.processEvents();
        if (engine.state().stopRequest)
            return;
        if (titled) {
            const platform::WindowId front = desktop.foregroundWindow();
            // Windows the panel reports as its own are skipped, so one of them in front neither
            // ends a .BAC wait nor counts for .TOP.
            const bool own = engine.panel().isOwnWindow && engine.panel().isOwnWindow(front);
            if (!own) {
                const bool contains = desktop.windowTitle(front, 128).contains(title);
                // .TOP ends once the front window's title contains the text, and .BAC once it no
                // longer does. Both use a plain substring test on the title, read with a limit of
                // 128.
                if (variant == QLatin1String(".TOP") ? contains : !contains)
                    return;
            }
        } else if (variant == QLatin1String(".KEY")) {
            // Any key code from 3 to 255 that is held down ends the wait.
            for (int vk = 3; vk < 256; ++vk)
                if (desktop.isKeyDown(vk))
                    return;
        } else if (desktop.isKeyDown(platform::kVkLeftButton) || desktop.isKeyDown(platform::kVkRightButton)) {
            return;
        }
        engine.waitStep(deadline);
    }
}

}  // namespace

void registerBatchDialogCommands(MacroEngine& engine)
{
    // The add lambda registers each handler under its Latin-1 command name.
    const auto add = [&engine](const char* name, Handler handler) { engine.registerHandler(QString::fromLatin1(name), std::move(handler)); };

    add("BTCH.TEXT.ASK", [](RunContext& run) {
        MacroEngine& e = run.engine;
        QString parameter = run.param(15);
        QString question, preset;
        if (!parameter.isEmpty()) {
            // A parameter without a comma gets one appended, so the whole text becomes the
            // question and the preset is empty: "Name?" gives the question "Name?" and an empty
            // preset. A preset of exactly "CLP" is replaced by the clipboard text.
            if (!parameter.contains(QLatin1Char(',')))
                parameter += QLatin1Char(',');
            question = parameter.section(QLatin1Char(','), 0, 0);
            preset = parameter.section(QLatin1Char(','), 1);
            if (preset == QLatin1String("CLP"))
                preset = e.desktop().clipboardText();
        }
        // An empty question falls back to language text 270 as the prompt.
        const QString answer = e.ui().inputText(question.isEmpty() ? e.text(270) : question, preset, false);
        e.Pause(0.1);
        // The cancel flag is set on both paths. The EXIT-ON-CANCEL and GOIF.CANCEL commands test
        // this flag.
        if (answer != RunUi::kCancelled) {
            run.resultText = answer;
            run.cancel = false;
        } else {
            run.resultText.clear();
            run.cancel = true;
        }
    });

    add("BTCH.TEXT.LIST", [](RunContext& run) {
        MacroEngine& e = run.engine;
        const core::Session& s = e.session();
        // The list comes from the panel's currentRightMacro hook when one is set, otherwise from
        // the stored right macro of the current button in the current profile.
        const QString lines = e.panel().currentRightMacro
            ? e.panel().currentRightMacro()
            : s.store.profiles[s.run.currentProfile].Buttons[s.run.currentButton].RightMacro;
        QStringList entries;
        // Pieces are taken until the first empty one, so a blank line ends the list and any lines
        // after it are never offered.
        for (int n = 1;; ++n) {
            const QString line = core::GetPiece(lines, n, QStringLiteral("\r\n"));
            if (line.isEmpty())
                break;
            entries << line;
        }
        const int chosen = e.ui().chooseFromList(QStringLiteral(" "), entries, 0);
        e.Pause(0.1);
        // A negative or out-of-range choice sets cancel and leaves the result text as it was.
        if (chosen < 0 || chosen >= entries.size()) {
            run.cancel = true;
            return;
        }
        // With "SEND" in the command text the entry becomes the result text, escaped by
        // EscapeSendChars. With "CLIP" it goes to the clipboard. With neither, the choice has no
        // effect.
        if (run.commandText.contains(QLatin1String("SEND"))) {
            run.resultText = EscapeSendChars(entries[chosen], true);
        } else if (run.commandText.contains(QLatin1String("CLIP"))) {
            e.setClip(entries[chosen]);
        }
    });

    add("BTCH.ASK.CONT", [](RunContext& run) {
        // Clearing the rest text ends the macro, so nothing after this command runs. The parameter
        // position moves back by aliasShift.
        if (!askYesNo(run.engine, run.engine.text(329), run.param(15 - run.aliasShift)))
            run.restText.clear();
    });
    add("BTCH.EXITIF.ASK", [](RunContext& run) {
        activatePanel(run.engine);
        if (!askYesNo(run.engine, run.engine.text(329), run.param(17)))
            run.restText.clear();
    });
    add("BTCH.GOIF.ASK", jumpIfYes);

    add("BTCH.DELAY", [](RunContext& run) {
        double seconds = lenientNumber(run.param(12 - run.aliasShift));
        // A delay of 0, or text that cannot be read, takes variable 1 as the number of seconds.
        if (seconds == 0)
            seconds = run.engine.state().variables[1];
        run.engine.Pause(seconds);
    });
    add("BTCH.WAIT", waitFor);

    add("BTCH.MSG.TEXT", [](RunContext& run) {
        panelTakesFocus(run.engine);
        run.engine.ui().messageBox(RunUi::Icon::Information, messageTitle(run.engine), run.param(15), RunUi::Buttons::Ok);
    });
    add("BTCH.MSG.TIME", [](RunContext& run) {
        MacroEngine& e = run.engine;
        panelTakesFocus(e);
        const QDateTime now = QDateTime::currentDateTime();
        // The message is the date line, " - ", the short time, a space and text 331. A parameter,
        // when given, follows after two carriage returns; the "[text]" placeholder counts as no
        // parameter.
        QString text = dateLine(e, now.date()) + QStringLiteral(" - ") + QLocale().toString(now.time(), QLocale::ShortFormat)
            + QLatin1Char(' ') + e.text(331);
        const QString parameter = run.param(15);
        if (!parameter.isEmpty() && parameter != QLatin1String("[text]"))
            text += QStringLiteral("\r\r") + parameter;
        e.ui().messageBox(RunUi::Icon::Information, messageTitle(e), text, RunUi::Buttons::Ok);
    });
    add("BTCH.MSG.CLIP", [](RunContext& run) {
        panelTakesFocus(run.engine);
        run.engine.ui().messageBox(RunUi::Icon::Information, messageTitle(run.engine), run.engine.desktop().clipboardText(),
                                   RunUi::Buttons::Ok);
    });
    add("BTCH.MSG.AUTO", [](RunContext& run) {
        // Each requested second becomes 600 ms: 3 gives 1800, the same as the default for 0, and
        // 54 gives 32400.
        const double seconds = lenientNumber(run.param(15));
        auto& timer = run.engine.state().messageTimer;
        // The display time field holds at most 32767 ms; longer asks keep the previous one.
        if (seconds == 0)
            timer.displayMs = 1800;
        else if (seconds <= 54)
            timer.displayMs = static_cast<int>(600 * seconds);
        // The same timer serves BEEP.THREE with mode 0 and BEEP.HOUR with mode 1. This command
        // sets the display time first and then starts mode 2.
        run.engine.startMessageTimer(2);
    });
    add("BTCH.BEEP.ONE", [](RunContext& run) { run.engine.beep(); });
    add("BTCH.BEEP.THREE", [](RunContext& run) { run.engine.startMessageTimer(0); });
    add("BTCH.BEEP.HOUR", [](RunContext& run) { run.engine.startMessageTimer(1); });
    add("BTCH.STOP", [](RunContext& run) { run.engine.ui().showStopWindow(); });

    add("BTCH.POP.OWN", [](RunContext& run) {
        MacroEngine& e = run.engine;
        e.state().ownMenuMacros.clear();
        // The text behind the command's closing brace holds alternating lines, a caption followed
        // by its macro. Leading CR, LF and blanks are skipped before splitting.
        const qsizetype close = commandEnd(run.restText);
        QString rest = run.restText.mid(close + 1);
        qsizetype start = 0;
        while (start < rest.size() && (rest[start] == QLatin1Char('\r') || rest[start] == QLatin1Char('\n') || rest[start] == QLatin1Char(' ')))
            ++start;
        // A CR is appended so the last macro still has an element after it. "A\rmA\rB\rmB" splits
        // into A, mA, B, mB and "", which gives two entries. Pairing stops at the first empty
        // caption or at a caption with no macro after it.
        const QStringList lines = (rest.mid(start) + QLatin1Char('\r')).split(QLatin1Char('\r'));
        QStringList captions;
        for (qsizetype i = 0; i + 1 < lines.size() && !lines[i].isEmpty(); i += 2) {
            captions << lines[i];
            e.state().ownMenuMacros << lines[i + 1];
        }
        const int picked = e.ui().popupMenu(captions);
        // The picked macro replaces the whole rest text behind a '}', so the caption and macro
        // lines are never typed. With no pick, the rest text is emptied.
        run.restText = picked >= 0 && picked < e.state().ownMenuMacros.size() ? QLatin1Char('}') + e.state().ownMenuMacros[picked]
                                                                              : QString();
        run.errorMode = RunContext::ErrorMode::Ignore;
    });
}

}  // namespace engine
