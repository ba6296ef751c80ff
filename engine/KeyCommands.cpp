// Single virtual keys pressed or released, characters typed by their code, and blocks
// of rich text pasted as one unit.
#include "engine/KeySender.h"
#include "engine/KeyText.h"
#include "engine/MacroBlocks.h"
#include "engine/MacroEngine.h"
#include "engine/Params.h"
#include "engine/RichText.h"

#include <cmath>

namespace engine {

namespace {

enum class KeyStroke { Down, Up, Both };

void pressVirtualKey(RunContext& run, int vk, KeyStroke stroke)
{
    run.engine.activationStep(run);
    SendVirtualKey(run.engine.desktop(), vk, stroke == KeyStroke::Down, stroke == KeyStroke::Up, false);
    run.skipActivation = true;
    run.engine.Pause(0.05);
}

// The result text: the character, escaped so that it is typed as itself.
void typeCode(RunContext& run, int code)
{
    // Codes outside 0..255 fail as an invalid argument. The character is escaped with braces on,
    // so code 43 becomes "{+}" and is typed as "+" instead of holding Shift.
    if (const std::optional<QString> character = characterOfCode(code))
        run.resultText = EscapeSendChars(*character, true);
    else
        run.fail(core::FileError::invalidArgument());
}

}  // namespace

void registerKeyCommands(MacroEngine& engine)
{
    const auto add = [&engine](const char* name, Handler handler) { engine.registerHandler(QString::fromLatin1(name), std::move(handler)); };

    // SEND.KEYDWN and SEND.KEYUP read their parameter leniently and make it whole; SEND.KEY takes
    // a number or the variable.
    add("SEND.KEYDWN", [](RunContext& run) { pressVirtualKey(run, wholeInt(lenientNumber(run.param(13))), KeyStroke::Down); });
    add("SEND.KEYUP", [](RunContext& run) { pressVirtualKey(run, wholeInt(lenientNumber(run.param(12))), KeyStroke::Up); });
    add("SEND.KEY", [](RunContext& run) {
        pressVirtualKey(run, run.numberOrVariable(10), KeyStroke::Both);
    });
    add("SEND.ASC.ASK", [](RunContext& run) {
        const QString entry = run.engine.ui().askCode();
        run.engine.Pause(0.1);
        const double code = lenientNumber(entry);
        // An empty entry or a code above 255 types nothing and reports no failure; a negative code
        // reaches typeCode and fails there.
        if (!entry.isEmpty() && code <= 255)
            typeCode(run, roundedInt(code));
    });
    add("SEND.ASC", [](RunContext& run) {
        const QString p = run.param(10);
        // An empty parameter types the current variable. A parameter that is not strictly a number
        // fails as a type mismatch, where SEND.ASC.ASK reads its entry leniently.
        if (p.isEmpty()) {
            typeCode(run, roundedInt(run.engine.currentVariable()));
            return;
        }
        const std::optional<double> code = strictNumber(p);
        if (!code) {
            run.fail(core::FileError::typeMismatch());
            return;
        }
        typeCode(run, roundedInt(*code));
    });
    add("RICH.BEGIN", [](RunContext& run) {
        const QString& endMarker = kRichBlockEnd;
        const qsizetype close = commandEnd(run.restText);
        // The block runs from behind this command's "}" to the end marker, or to the end of the
        // rest text when there is no marker.
        const qsizetype end = run.restText.indexOf(endMarker, close + 1);
        // The block was escaped with the rest of the macro; RTF needs its ( ) back.
        QString rich = run.restText.mid(close + 1, end < 0 ? -1 : end - close - 1);
        UnescapeSendChars(rich);
        MacroEngine& e = run.engine;
        e.desktop().clearClipboard();
        e.desktop().setClipboardRichText(rich, plainTextOfRtf(rich));
        e.activationStep(run);
        // After activation, the block goes in as one Ctrl+V paste of the clipboard's rich text.
        e.sender().SendKeyText(QStringLiteral("^v"), false);
        e.processEvents();
        // The rest text becomes "}" followed by what stands behind the end marker, so the block's
        // text is not run as commands. Without a marker, only "}" is left.
        run.restText = QLatin1Char('}') + (end < 0 ? QString() : run.restText.mid(end + endMarker.size()));
    });
    // Registered with an empty handler, so the command is accepted and does nothing.
    add("SEND.TEXT.ASK", [](RunContext&) {});
}

}  // namespace engine
