// The print commands: the clipboard's text or picture on the printer, a form feed, and
// the printer fixes that keep a font or orientation across prints.
#include "commands/TextPrinting.h"
#include "commands/WindowCommands.h"
#include "engine/MacroEngine.h"
#include "engine/Params.h"

namespace commands {

namespace {

using engine::MacroEngine;
using engine::RunContext;

// Font sizes for PRNT.FSIZE.FIX are accepted in the range above 0 up to this value; anything else
// fails with error 380.
constexpr double kLargestPointSize = 2160;

// The engine's printer settings: each FIX command below writes the current value and raises its
// flag in `fixed`, and PRNT.FIX.OFF clears only the flags, so the current values stay as they
// were.
engine::PrinterSettings& settingsOf(RunContext& run)
{
    return printerOf(run.engine).settings;
}

// "[font[,left]]": the font selector ("" or "0" Arial, "1" Courier New, anything else as
// it stands) and the left margin in millimetres.
TextPrintRequest clipboardTextRequest(const QString& parameter)
{
    // Examples: "1,15" gives selector "-1" and a 15 mm left margin; " Times " gives selector
    // "Times"; "" or "0" leaves the request's default selector, and without a comma the left
    // margin keeps its default.
    TextPrintRequest request;
    const qsizetype comma = parameter.indexOf(QLatin1Char(','));
    const QString font = (comma < 0 ? parameter : parameter.left(comma)).trimmed();
    if (font == QLatin1String("1"))
        request.fontSelector = QStringLiteral("-1");
    else if (!font.isEmpty() && font != QLatin1String("0"))
        request.fontSelector = font;
    if (comma >= 0)
        request.margins.left = engine::lenientNumber(parameter.mid(comma + 1));
    return request;
}

// Fitted unless the parameter asks for the plain layout: fitted when empty, "auto=on" or
// a number above 0.
bool fittedLayout(const QString& parameter)
{
    const QString mode = parameter.trimmed();
    // Example: "AUTO=ON" and "2" are fitted; any other text is plain unless lenientNumber reads it
    // as more than 0.
    return mode.isEmpty() || mode.compare(QLatin1String("auto=on"), Qt::CaseInsensitive) == 0 ||
           engine::lenientNumber(mode) > 0;
}

// The error is only read when printing failed, so a print that succeeds never looks at it.
void report(RunContext& run, bool printed, const core::FileError& error)
{
    if (!printed)
        run.fail(error);
}

}  // namespace

void registerPrintCommands(MacroEngine& engine)
{
    const auto add = [&engine](const char* name, engine::Handler handler) {
        engine.registerHandler(QString::fromLatin1(name), std::move(handler));
    };

    add("PRNT.FIX.OFF", [](RunContext& run) { settingsOf(run).fixed = {}; });
    add("PRNT.FBOLD.FIX", [](RunContext& run) {
        settingsOf(run).bold = true;
        settingsOf(run).fixed.bold = true;
    });
    add("PRNT.FITALIC.FIX", [](RunContext& run) {
        settingsOf(run).italic = true;
        settingsOf(run).fixed.italic = true;
    });
    add("PRNT.LNDSCAP.FIX", [](RunContext& run) {
        settingsOf(run).landscape = true;
        settingsOf(run).fixed.landscape = true;
    });
    add("PRNT.FNAME.FIX", [](RunContext& run) {
        settingsOf(run).fontName = run.param(16);
        settingsOf(run).fixed.fontName = true;
    });
    add("PRNT.FSIZE.FIX", [](RunContext& run) {
        engine::PrinterSettings& settings = settingsOf(run);
        // Set to 1 before the check, so a rejected size leaves 1 in place; when run.fail returns
        // true the run goes on and the flag is fixed with that 1, e.g. "3000" then fixes size 1.
        settings.fontSize = 1;
        const double size = engine::lenientNumber(parameterAfter(run, "PRNT.FSIZE.FIX"));
        if (size > 0 && size <= kLargestPointSize)
            settings.fontSize = size;
        else if (!run.fail({380, QStringLiteral("Invalid property value")}))
            return;
        settings.fixed.fontSize = true;
    });

    add("PRNT.FORMFEED", [](RunContext& run) {
        core::FileError error;
        report(run, printFormFeed(run.engine, &error), error);
    });
    add("PRNT.TXT.CLIP", [](RunContext& run) {
        TextPrintRequest request = clipboardTextRequest(parameterAfter(run, "PRNT.TXT.CLIP"));
        // Only the left margin comes from the parameter; the other margins keep the request's
        // defaults.
        request.text = run.engine.desktop().clipboardText();
        core::FileError error;
        report(run, printText(run.engine, request, &error), error);
    });
    add("PRNT.IMG.CLIP", [](RunContext& run) {
        // The picture is read from the clipboard at the moment of printing, after the parameter.
        const bool fitted = fittedLayout(parameterAfter(run, "PRNT.IMG.CLIP"));
        core::FileError error;
        report(run, printPicture(run.engine, run.engine.desktop().clipboardImage(), fitted, &error), error);
    });
}

}  // namespace commands
