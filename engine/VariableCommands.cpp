// Variables and string memories: set, compute, move through the clipboard, type.
#include "core/Paths.h"
#include "core/Pieces.h"
#include "core/TextCodec.h"
#include "core/Session.h"
#include "engine/MacroEngine.h"
#include "engine/Params.h"

#include <QRandomGenerator>
#include <cmath>

namespace engine {

// Seven significant digits, an upper-case exponent and no zero before the point: 0.5 gives " .5",
// -0.25 gives "-.25", 12 gives " 12". Values that are not negative get a leading blank in place of
// a sign.
QString variableText(float value)
{
    QString text = QString::number(static_cast<double>(value), 'g', 7);
    text.replace(QLatin1Char('e'), QLatin1Char('E'));
    if (text.startsWith(QLatin1String("0.")))
        text.remove(0, 1);
    else if (text.startsWith(QLatin1String("-0.")))
        text.remove(1, 1);
    return value >= 0 ? QLatin1Char(' ') + text : text;
}

// Drops the sign blank and puts back a leading zero: 0.5 gives "0.5", or "0,5" with a decimal
// comma.
QString variableTextWithZero(float value, bool decimalComma)
{
    QString text = variableText(value).trimmed();
    if (decimalComma)
        text.replace(QLatin1Char('.'), QLatin1Char(','));
    if (text.startsWith(decimalComma ? QLatin1Char(',') : QLatin1Char('.')))
        text.prepend(QLatin1Char('0'));
    return text;
}

namespace {

// "val" parameters: decimal comma or point, lenient.
float valueOf(const QString& text) { return toSingle(lenientNumber(CommaToDot(text))); }

// An element number 1..10, or 0 when outside.
int elementOf(const QString& text)
{
    // Truncated before the range check, so 3.9 selects element 3, while 0.5 and 11 give 0.
    const double e = std::trunc(lenientNumber(text));
    return e >= 1 && e <= 10 ? static_cast<int>(e) : 0;
}

// Same 1..10 range and truncation for string memory numbers; 0 tells callers to do nothing.
int memoryOf(const QString& text)
{
    const double n = std::trunc(lenientNumber(text));
    return n >= 1 && n <= 10 ? static_cast<int>(n) : 0;
}

// picmem/str_NAME.dat below the home.
QString stringMemoryFile(const RunContext& run)
{
    // A name parameter "abc" gives picmem/str_abc.dat, resolved against the session's home; blanks
    // around the name are dropped.
    return core::ResolvePath(run.engine.session().home, QStringLiteral("picmem/str_") + run.param(10).trimmed() + QStringLiteral(".dat"));
}


}  // namespace

// Every handler works on the engine's current variable, the numbered variables or string memories
// 1..10 held in the engine state.
void registerVariableCommands(MacroEngine& engine)
{
    const auto add = [&engine](const char* name, Handler handler) { engine.registerHandler(QString::fromLatin1(name), std::move(handler)); };
    using Op = float (*)(float, float);
    // Each operator is registered twice: VAR.X takes its operand from parameter 9, VAR.FLD.X from
    // the variable named by parameter 13. Dividing by zero leaves the current variable unchanged.
    const std::pair<const char*, Op> arithmetic[] = {
        {"VAR.ADD", [](float a, float b) { return a + b; }},
        {"VAR.SUB", [](float a, float b) { return a - b; }},
        {"VAR.MUL", [](float a, float b) { return a * b; }},
        {"VAR.DIV", [](float a, float b) { return b == 0 ? a : a / b; }},  // no division by zero
    };
    add("VAR.SET", [](RunContext& run) { run.engine.currentVariable() = valueOf(run.param(9)); });
    for (const auto& [name, op] : arithmetic) {
        // The operator is copied into the handler, which outlives this local table.
        add(name, [op = op](RunContext& run) { run.engine.currentVariable() = op(run.engine.currentVariable(), valueOf(run.param(9))); });
        // "VAR.ADD" becomes "VAR.FLD.ADD", and so on for the others.
        const QString fieldName = QString::fromLatin1(name).replace(QLatin1String("VAR."), QLatin1String("VAR.FLD."));
        engine.registerHandler(fieldName, [op = op](RunContext& run) {
            // An element outside 1..10 leaves the current variable untouched.
            if (const int e = elementOf(run.param(13)))
                run.engine.currentVariable() = op(run.engine.currentVariable(), run.engine.state().variables[e]);
        });
    }
    add("VAR.FLD.CHANGE", [](RunContext& run) {
        if (const int e = elementOf(run.param(16)))
            run.engine.state().currentVariable = e;
    });
    add("VAR.FLD.SWAP", [](RunContext& run) {
        // When e is already the current variable, the swap changes nothing.
        if (const int e = elementOf(run.param(14)))
            std::swap(run.engine.currentVariable(), run.engine.state().variables[e]);
    });
    add("VAR.CLR", [](RunContext& run) { run.engine.currentVariable() = 0; });
    add("VAR.FLD.CLR", [](RunContext& run) {
        // Fills the whole array, then makes variable 1 current again.
        run.engine.state().variables.fill(0);
        run.engine.state().currentVariable = 1;
    });
    add("VAR.MOD", [](RunContext& run) {
        float& v = run.engine.currentVariable();
        // Mode 0 takes the absolute value, 1 negates, 2 rounds down, 3 moves the fraction one
        // place up: 3.75 gives 7.5, and -1.25 gives 7.5 because floor is -2. Any other mode leaves
        // the value as it is.
        switch (wholeInt(lenientNumber(run.param(9)))) {
        case 0: v = std::fabs(v); break;
        case 1: v = -v; break;
        case 2: v = std::floor(v); break;
        case 3: v = (v - std::floor(v)) * 10; break;
        default: break;
        }
    });
    add("VAR.RND", [](RunContext& run) {
        // A whole number from min to max; without a parameter variables 1 and 2 are the bounds.
        const QString p = run.param(9);
        const auto& vars = run.engine.state().variables;
        double low = p.isEmpty() ? vars[1] : std::floor(lenientNumber(core::GetPiece(p, 1)));
        double high = p.isEmpty() ? vars[2] : std::floor(lenientNumber(core::GetPiece(p, 2)));
        if (high < low)
            std::swap(low, high);
        const double r = QRandomGenerator::global()->generateDouble();
        // With bounds 3 and 5, r in [0,1) gives floor(3 + r*3), so 3, 4 or 5 with equal chance;
        // reversed bounds are swapped first.
        run.engine.currentVariable() = toSingle(std::floor(low + r * (high - low + 1)));
    });
    add("VAR.<.CLIP", [](RunContext& run) {
        QString text = run.engine.desktop().clipboardText();
        // Every occurrence of parameter 12 is removed before reading the number: clipboard
        // "1.234,5" with "." gives "1234,5", then 1234.5 after the comma becomes a point.
        ReplaceAll(text, run.param(12), QString());
        run.engine.currentVariable() = toSingle(lenientNumber(CommaToDot(text).trimmed()));
    });
    add("VAR.<.PROF", [](RunContext& run) {
        const int mod = wholeInt(lenientNumber(run.param(12)));
        // Only the four matrix entries 0..3 of the current profile can be read; any other index
        // leaves the variable unchanged.
        if (mod < 0 || mod > 3)
            return;
        const core::Session& s = run.engine.session();
        run.engine.currentVariable() = static_cast<float>(core::effectiveMatrix(s.store.profiles[s.run.currentProfile])[mod]);
    });
    for (const char* name : {"VAR.TO.CLIP", "VAR.>.CLIP"})
        add(name, [](RunContext& run) { run.engine.setClip(variableTextWithZero(run.engine.currentVariable(), false)); });
    // The spelling with a trailing comma writes a decimal comma.
    for (const char* name : {"VAR.TO.CLIP,", "VAR.>.CLIP,"})
        add(name, [](RunContext& run) { run.engine.setClip(variableTextWithZero(run.engine.currentVariable(), true)); });
    add("VAR.<.WIN", [](RunContext& run) { run.engine.currentVariable() = static_cast<float>(run.target); });
    add("VAR.>.WIN", [](RunContext& run) {
        // Activation is switched back on, then the rounded variable becomes the run's target
        // window and is brought to the front.
        run.engine.state().activationOff = false;
        run.target = static_cast<platform::WindowId>(std::llround(run.engine.currentVariable()));
        run.engine.desktop().ForceFore(run.target);
    });
    add("VAR.<.MOUSE.SF", [](RunContext& run) {
        // Click position in twips, stored y first; the pointer variant below stores x first.
        run.engine.state().variables[1] = static_cast<float>(run.clickTwips.y());
        run.engine.state().variables[2] = static_cast<float>(run.clickTwips.x());
    });
    add("VAR.<.MOUSE.MF", [](RunContext& run) {
        const QPoint at = run.engine.desktop().pointerPosition();
        run.engine.state().variables[1] = static_cast<float>(at.x());
        run.engine.state().variables[2] = static_cast<float>(at.y());
    });

    add("VAR.FLD.MRG", [](RunContext& run) {
        // Element e1 before the point, element e2 after it: 12 and 5 give 12.5, 12 and 0.5 give 12.05.
        const QString p = run.param(13);
        const int e1 = elementOf(core::GetPiece(p, 1)), e2 = elementOf(core::GetPiece(p, 2));
        if (!e1 || !e2)
            return;
        const auto& vars = run.engine.state().variables;
        // With 12 and 0.5: " .5" loses its point to " 5", a "0" is added because 0.5 is below 1,
        // and " 12" + "." + "0" + "5" reads as 12.05.
        QString fraction = variableText(vars[e2]);
        fraction.remove(QLatin1Char('.'));
        const QString text = variableText(vars[e1]) + QLatin1Char('.') + (vars[e2] < 1 ? QStringLiteral("0") : QString()) + fraction.trimmed();
        run.engine.currentVariable() = toSingle(lenientNumber(text));
    });
    add("VAR.CLP.SEARCH", [](RunContext& run) {
        const qsizetype at = run.engine.desktop().clipboardText().indexOf(run.param(16), 0, Qt::CaseInsensitive);
        // indexOf gives -1 when absent, so 0 means not found and 1 means found at the start.
        run.engine.currentVariable() = static_cast<float>(at + 1);
    });

    // String memories.
    add("STR.SET.", [](RunContext& run) {
        // "STR.SET." has eight characters, so index 8 is the digit after it; digit d fills memory
        // d + 1, so "STR.SET.0" fills memory 1.
        const QChar digit = run.commandText.size() > 8 ? run.commandText[8] : QChar();
        if (digit.isDigit())
            run.engine.state().strings[digit.digitValue() + 1] = run.param(11);
    });
    add("STR.SET", [](RunContext& run) {
        const QString p = run.param(9);
        // "3,hello" stores "hello" in memory 3; without a comma the whole command text is stored.
        const qsizetype comma = p.indexOf(QLatin1Char(','));
        if (const int n = memoryOf(comma < 0 ? p : p.left(comma)))
            run.engine.state().strings[n] = comma < 0 ? run.commandText : p.mid(comma + 1);
    });
    add("STR.CALL", [](RunContext& run) {
        // The old form "STR.CALL.d" counts from 0.
        const int n = run.aliasNumber == 5 ? wholeInt(lenientNumber(run.param(10))) + run.aliasShift
                                           : memoryOf(run.param(10));
        // Numbers outside 1..10 leave the result text unchanged.
        if (n >= 1 && n <= 10)
            run.resultText = run.engine.state().strings[n];
    });
    add("STR.CLR", [](RunContext& run) { run.engine.state().strings.fill(QString()); });
    // Each name reads the memory number from its own parameter index.
    const std::pair<const char*, int> fromClip[] = {{"STR.<.CLIP", 12}, {"STR.CLIP.GET", 14}};
    for (const auto& [name, from] : fromClip)
        add(name, [from = from](RunContext& run) {
            if (const int n = memoryOf(run.param(from)))
                run.engine.state().strings[n] = run.engine.desktop().clipboardText();
        });
    const std::pair<const char*, int> toClip[] = {{"STR.>.CLIP", 12}, {"STR.CLIP.SET", 14}};
    for (const auto& [name, from] : toClip)
        add(name, [from = from](RunContext& run) {
            if (const int n = memoryOf(run.param(from)))
                run.engine.setClip(run.engine.state().strings[n]);
        });
    add("STR.SAVE", [](RunContext& run) {
        // Set before writing, so a failure reported by fail is handled in Abort mode.
        run.errorMode = RunContext::ErrorMode::Abort;
        core::LineWriter out;
        for (int n = 1; n <= 10; ++n)
            out.line(run.engine.state().strings[n]);
        core::FileError error;
        if (!core::writeTextFile(stringMemoryFile(run), out.text(), &error))
            run.fail(error);
    });
    add("STR.LOAD", [](RunContext& run) {
        // A file that cannot be read is ignored and leaves every memory as it was.
        run.errorMode = RunContext::ErrorMode::Ignore;
        core::FileError error;
        const QString text = core::readTextFile(stringMemoryFile(run), &error);
        if (error.isError())
            return;
        // Memories without a line in the file keep what they hold.
        const QStringList lines = core::splitLines(text);
        // Lines past the tenth are ignored.
        for (int n = 1; n <= 10 && n <= lines.size(); ++n)
            run.engine.state().strings[n] = lines[n - 1];
    });
    add("STR.CLIP.REPLACE", [](RunContext& run) {
        const QString p = run.param(18);
        // A strict number is required here: text that is not a number, or one outside 1..10, fails
        // with a type mismatch. "2,XX" replaces every "XX" in the clipboard with memory 2.
        const auto n = strictNumber(core::GetPiece(p, 1));
        if (!n || *n < 1 || *n > 10) {
            run.fail(core::FileError::typeMismatch());
            return;
        }
        QString text = run.engine.desktop().clipboardText();
        ReplaceAll(text, core::GetPiece(p, 2), run.engine.state().strings[static_cast<int>(*n)]);
        run.engine.setClip(text);
    });
}

}  // namespace engine
