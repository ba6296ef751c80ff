// Variables and string memories that meet the user or a format: the variable, code and
// input dialogs, the viewer, typing and format strings.
#include "core/NumberFormat.h"
#include "engine/KeyText.h"
#include "engine/MacroEngine.h"
#include "engine/Params.h"

namespace engine {

namespace {

// "VAR  1", "String 10": numbers right-aligned in two characters.
QString twoWide(int n) { return QStringLiteral("%1").arg(n, 2); }

// Formats the current variable, widened to double, with the format string read from parameter
// `from`; both format commands below pass 16.
QString formattedVariable(RunContext& run, int from)
{
    return core::formatNumber(static_cast<double>(run.engine.currentVariable()), run.param(from));
}

}  // namespace

void registerVariableDialogCommands(MacroEngine& engine)
{
    // Each command is registered under its Latin-1 name, and its handler is moved into
    // registerHandler.
    const auto add = [&engine](const char* name, Handler handler) { engine.registerHandler(QString::fromLatin1(name), std::move(handler)); };

    add("VAR.FLD.ASK", [](RunContext& run) {
        EngineState& s = run.engine.state();
        // The dialog edits the variables and the current field number in place. The pause follows
        // whether or not it was confirmed, and only a cancel touches run.cancel.
        const bool confirmed = run.engine.ui().editVariables(s.variables, s.currentVariable);
        run.engine.Pause(0.1);
        if (!confirmed)
            run.cancel = true;
    });
    add("VAR.ASK", [](RunContext& run) {
        const QString entry = run.engine.ui().askCode();
        run.engine.Pause(0.1);
        // An empty entry leaves the variable as it was. Otherwise commas become dots before the
        // lenient parse, so "1,5" stores 1.5, narrowed by toSingle.
        if (!entry.isEmpty())
            run.engine.currentVariable() = toSingle(lenientNumber(CommaToDot(entry)));
    });
    add("STR.ASK", [](RunContext& run) {
        const QString p = run.param(9);
        // The parameter is parsed leniently and truncated, so "3.7" picks memory 3. Anything
        // outside 1 to 10 fails before a dialog opens, and a valid number indexes strings
        // directly.
        const double n = std::trunc(lenientNumber(p));
        if (n < 1 || n > 10) {
            run.fail(core::FileError::subscriptOutOfRange());
            return;
        }
        QString& memory = run.engine.state().strings[static_cast<int>(n)];
        // The title is "String-Def." followed by the raw parameter text, and the memory's current
        // content is the default.
        const QString answer = run.engine.ui().inputText(QStringLiteral("String-Def.") + p, memory, false);
        run.engine.Pause(0.1);
        // A cancelled dialog leaves the memory unchanged; an answer is written back through the
        // reference and clears run.cancel.
        if (answer == RunUi::kCancelled) {
            run.cancel = true;
            return;
        }
        memory = answer;
        run.cancel = false;
    });
    add("STR.VIEW", [](RunContext& run) {
        QString text;
        for (int n = 1; n <= 10; ++n)
            text += QStringLiteral("String ") + twoWide(n) + QStringLiteral(": ") + run.engine.state().strings[n] + QStringLiteral("\r\n");
        run.engine.state().viewerText = text;
        run.engine.showViewer();
    });
    add("VAR.VIEW", [](RunContext& run) {
        const EngineState& s = run.engine.state();
        // The current field gets "*" in front of its line, the others a space.
        QString text = QStringLiteral("Current Field Number = %1\r\n\r\n").arg(s.currentVariable);
        for (int n = 1; n <= 10; ++n)
            text += (n == s.currentVariable ? QStringLiteral("*") : QStringLiteral(" ")) + QStringLiteral(" VAR ") + twoWide(n)
                + QStringLiteral(" = ") + variableText(s.variables[n]).trimmed() + QStringLiteral("\r\n");
        run.engine.state().viewerText = text;
        run.engine.showViewer();
    });
    add("VAR.CLP.FORMAT", [](RunContext& run) {
        run.engine.setClip(formattedVariable(run, 16));
    });
    add("VAR.SND.FORMAT", [](RunContext& run) { run.resultText = formattedVariable(run, 16); });
    // The clipboard text has its commas turned into dots and is trimmed before the lenient parse,
    // as in VAR.ASK.
    add("VAR.FROM.CLIP", [](RunContext& run) {
        run.engine.currentVariable() = toSingle(lenientNumber(CommaToDot(run.engine.desktop().clipboardText()).trimmed()));
    });
    // Typed through send syntax: the "+" of "1.677722E+07" must arrive as "+", not as Shift.
    add("VAR.SEND", [](RunContext& run) { run.resultText = EscapeSendChars(variableTextWithZero(run.engine.currentVariable(), false), true); });
    // Differs from VAR.SEND only in the second argument given to variableTextWithZero.
    add("VAR.SEND,", [](RunContext& run) { run.resultText = EscapeSendChars(variableTextWithZero(run.engine.currentVariable(), true), true); });
}

}  // namespace engine
