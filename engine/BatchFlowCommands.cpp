// Batch control: comments, loops, forward jumps, conditional exits and the switches
// that change how the rest of the text is typed.
#include "core/Pieces.h"
#include "engine/Jumps.h"
#include "engine/KeyText.h"
#include "engine/MacroBlocks.h"
#include "engine/MacroEngine.h"
#include "engine/Params.h"

namespace engine {

namespace {

using Compare = bool (*)(float, float);
// The comparisons work on float, so the current variable and the parameter are compared at the
// same single precision after toSingle.
bool equal(float a, float b) { return a == b; }
bool greater(float a, float b) { return a > b; }
bool less(float a, float b) { return a < b; }

// Stars are removed, so "*Edit*" is tested as the plain substring "Edit".
QString withoutStars(QString text) { return text.remove(QLatin1Char('*')); }

// Forward jump: the rest text goes on behind "-TAG tag}", or behind the jump command.
void jumpTo(RunContext& run, const char* handler)
{
    const QString tag = jumpTagOf(handler, run.commandText).value_or(QString());
    run.dropCommandKeepBrace();
    const qsizetype found = tagPosition(run.restText, tag);
    if (found >= 0)
        run.restText = run.restText.mid(found);
}

bool variableIs(RunContext& run, Compare compare, const QString& value)
{
    // For example, with the current variable at 3 and the parameter "3", equal gives true.
    return compare(run.engine.currentVariable(), toSingle(lenientNumber(value)));
}

}  // namespace

void registerBatchFlowCommands(MacroEngine& engine)
{
    const auto add = [&engine](const char* name, Handler handler) { engine.registerHandler(QString::fromLatin1(name), std::move(handler)); };

    add("BTCH.REM", [](RunContext& run) {
        // The comment may hold balanced braces and whole commands; the rest text goes on
        // at its closing brace (or is used up when none closes it).
        run.restText = run.restText.mid(blockExtent("BTCH.REM", run.restText)->bodyEnd);
    });

    add("LOOP.START.VAL", [](RunContext& run) {
        // The count is one less than asked because the body runs once now; the rebuilt command
        // carries the remaining count. For "3" the loop text stores 2, the next pass stores 1, and
        // the pass after that gets 0 and clears it, so the body runs three times.
        const int count = wholeInt(lenientNumber(run.param(16 + run.aliasShift))) - 1;
        if (count > 0) {
            const qsizetype close = commandEnd(run.restText);
            run.loopText = QStringLiteral("{/LOOP.START.VAL %1").arg(count) + run.restText.mid(close);
        } else {
            run.loopText.clear();
        }
    });
    add("LOOP.START.VAR", [](RunContext& run) {
        const double limit = lenientNumber(run.param(16 + run.aliasShift));
        // The loop text is kept while the limit exceeds the current variable plus 1: a limit of 5
        // with the variable at 3 loops again. Nothing here changes the variable.
        run.loopText = limit > run.engine.currentVariable() + 1 ? run.restText : QString();
    });
    // The rest text becomes "{}" plus the loop text, which starts again at the loop start command.
    // With empty loop text only "{}" remains, so any text after LOOP.END does not run.
    add("LOOP.END", [](RunContext& run) { run.restText = QStringLiteral("{}") + run.loopText; });

    add("BTCH.EXIT-TAG", [](RunContext& run) { run.restText.clear(); });
    // Both spellings share one handler, which ends the macro only when the cancel flag is set.
    for (const char* name : {"BTCH.EXIT-ON-CANCEL", "BTCH.EXITIF.CANCEL"})
        add(name, [](RunContext& run) {
            if (run.cancel)
                run.restText.clear();
        });
    add("BTCH.EXITIF.CLIP", [](RunContext& run) {
        if (run.engine.desktop().clipboardText() == run.param(18))
            run.restText.clear();
    });
    // Each comparison sign is paired with its function, so one lambda form serves all three
    // commands.
    const std::pair<const char*, Compare> exitIfVar[] = {{"BTCH.EXITIF.VAR=", equal}, {"BTCH.EXITIF.VAR>", greater}, {"BTCH.EXITIF.VAR<", less}};
    for (const auto& [name, compare] : exitIfVar)
        add(name, [compare = compare](RunContext& run) {
            if (variableIs(run, compare, run.param(18)))
                run.restText.clear();
        });
    add("BTCH.EXITIF.WIN<>", [](RunContext& run) {
        // WIN<> exits with a beep when the target title lacks the text, and WIN= exits when the
        // title contains it. The parameter index is one higher here because "<>" is one character
        // longer than "=".
        if (!run.targetTitle.contains(withoutStars(run.param(19)))) {
            run.engine.beep();
            run.restText.clear();
        }
    });
    add("BTCH.EXITIF.WIN=", [](RunContext& run) {
        if (run.targetTitle.contains(withoutStars(run.param(18)))) {
            run.engine.beep();
            run.restText.clear();
        }
    });

    add("BTCH.GO.TO", [](RunContext& run) { jumpTo(run, "BTCH.GO.TO"); });
    add("BTCH.GOIF.CANCEL", [](RunContext& run) {
        // The cancel flag is cleared whether or not the jump happens, so a later GOIF.CANCEL does
        // not react to the same cancel.
        const bool wasCancelled = run.cancel;
        run.cancel = false;
        if (wasCancelled)
            jumpTo(run, "BTCH.GOIF.CANCEL");
    });
    add("BTCH.GOIF.CLIP", [](RunContext& run) {
        if (run.engine.desktop().clipboardText() == core::GetPiece(run.param(16), 1))
            jumpTo(run, "BTCH.GOIF.CLIP");
    });
    const std::pair<const char*, Compare> goIfVar[] = {{"BTCH.GOIF.VAR=", equal}, {"BTCH.GOIF.VAR>", greater}, {"BTCH.GOIF.VAR<", less}};
    for (const auto& [name, compare] : goIfVar)
        add(name, [name = name, compare = compare](RunContext& run) {
            if (variableIs(run, compare, core::GetPiece(run.param(16), 1)))
                jumpTo(run, name);
        });
    add("BTCH.GOIF.WIN<>", [](RunContext& run) {
        if (!run.targetTitle.contains(withoutStars(core::GetPiece(run.param(17), 1))))
            jumpTo(run, "BTCH.GOIF.WIN<>");
    });
    add("BTCH.GOIF.WIN=", [](RunContext& run) {
        if (run.targetTitle.contains(withoutStars(core::GetPiece(run.param(16), 1))))
            jumpTo(run, "BTCH.GOIF.WIN=");
    });

    for (const char* name : {"BTCH.CR>TAB", "BTCH.CR_TO_TAB"})
        add(name, [](RunContext& run) {
            run.restText.replace(QLatin1Char('\r'), QLatin1Char('\t'));
            // The command end is found after the replacement, so the character behind the closing
            // brace is checked for a tab: the CR there has already become one.
            const qsizetype close = commandEnd(run.restText);
            if (close >= 0 && close + 1 < run.restText.size() && run.restText[close + 1] == QLatin1Char('\t'))
                run.restText.remove(close + 1, 1);  // a line break right after the command
        });
    add("BTCH.EXPLICIT", [](RunContext& run) {
        // Every CR in the rest text is removed, and skipActivation is set on the run.
        run.restText.remove(QLatin1Char('\r'));
        run.skipActivation = true;
    });
    add("BTCH.DIVERT>CLIP.ON", [](RunContext& run) {
        run.divert = true;
        // Turning diversion on also empties the clipboard; turning it off only clears the flag.
        run.engine.desktop().clearClipboard();
    });
    add("BTCH.DIVERT>CLIP.OFF", [](RunContext& run) { run.divert = false; });
    add("BTCH.INSTMODE.ON", [](RunContext& run) {
        run.engine.state().instantMode = true;
        // Turning instant mode on disarms the paste and empties the clipboard. INSTMODE.OFF only
        // arms the paste again and leaves instantMode set.
        run.engine.state().instantPasteArmed = false;
        run.engine.desktop().clearClipboard();
    });
    add("BTCH.INSTMODE.OFF", [](RunContext& run) { run.engine.state().instantPasteArmed = true; });
    add("BTCH.SLOW", [](RunContext& run) { run.engine.state().slowMode = wholeInt(lenientNumber(run.param(11))); });
    add("BTCH.RETRIEVEFOCUS", [](RunContext& run) {
        // The target becomes whatever window is in front now. Its title, read with a limit of 128,
        // is what the WIN= and WIN<> tests compare against.
        run.target = run.engine.desktop().foregroundWindow();
        run.targetTitle = run.engine.desktop().windowTitle(run.target, 128);
    });
    add("BTCH.DDE.BEGIN", [](RunContext& run) {
        const QString& endMarker = kDdeBlockEnd;
        // A missing end marker is appended, so the block then runs to the end of the macro. The
        // text sent lies between the command's closing brace and the marker, with a length of end
        // - close - 1.
        if (!run.restText.contains(endMarker))
            run.restText += endMarker;
        const qsizetype close = commandEnd(run.restText);
        const qsizetype end = run.restText.indexOf(endMarker);
        run.engine.state().outgoingDde = run.restText.mid(close + 1, end - close - 1);
        run.engine.activationStep(run);
        // Offered once the macro's window is in front again, where a receiver types.
        if (run.engine.panel().ddeSend)
            run.engine.panel().ddeSend(run.engine.state().outgoingDde);
        // The run goes on behind the end marker, with a '}' so that the rest text still starts at
        // a closed command.
        run.restText = QLatin1Char('}') + run.restText.mid(end + endMarker.size());
    });
}

}  // namespace engine
