/*
 * Prints through one Printer per engine, which printerOf creates on first use and keeps in the
 * engine state, so its settings carry over from call to call. Each print function first adjusts
 * those settings. startJob then copies them, with the back end's page geometry, into a PrintJob.
 * The function fills the job's pages and hands the job to the back end. A setting whose fixed flag
 * is set keeps its value against every request.
 */
#include "commands/TextPrinting.h"

#include "commands/PrintPainting.h"
#include "engine/MacroEngine.h"

namespace commands {

namespace {

constexpr int kPrinterErrorNumber = 482;
constexpr double kDefaultPointSize = 10;

// Returns a reference to a static name, to current or to selector itself, so the result must be
// used while the arguments live; applyRequest assigns it at once. "-2" or empty hands back
// current, which leaves the font unchanged.
const QString& fontForSelector(const QString& selector, const QString& current)
{
    static const QString courier = QStringLiteral("Courier New"), arial = QStringLiteral("Arial"),
                         times = QStringLiteral("Times New Roman");
    if (selector == QLatin1String("-1"))
        return courier;
    if (selector == QLatin1String("-3"))
        return arial;
    if (selector == QLatin1String("-4"))
        return times;
    if (selector == QLatin1String("-2") || selector.isEmpty())
        return current;
    return selector;
}

// Values other than 0, -1 and 1 leave the setting as it was; for example, 2 keeps the current bold
// state.
void applySwitch(int value, bool& setting)
{
    if (value == 0 || value == -1)
        setting = false;
    else if (value == 1)
        setting = true;
}

// The request's font, where not fixed; the orientation follows the landscape fix.
void applyRequest(engine::PrinterSettings& settings, const TextPrintRequest& request)
{
    if (!settings.fixed.fontName)
        settings.fontName = fontForSelector(request.fontSelector, settings.fontName);
    // A size of -1 gives 10 points, a positive size is taken as it is, and any other value, such
    // as -2 or 0, keeps the current size.
    if (!settings.fixed.fontSize) {
        if (request.size == -1)
            settings.fontSize = kDefaultPointSize;
        else if (request.size > 0)
            settings.fontSize = request.size;
    }
    if (!settings.fixed.bold)
        applySwitch(request.bold, settings.bold);
    if (!settings.fixed.italic)
        applySwitch(request.italic, settings.italic);
    // Each text request prints in portrait unless landscape is fixed; the request itself carries
    // no orientation.
    if (!settings.fixed.landscape)
        settings.landscape = false;
}

// A job in the printer's current font and orientation, for the sheet of that orientation.
std::optional<engine::PrintJob> startJob(engine::Printer& printer, core::FileError* error)
{
    // Without a back end, the job fails with error 482 before any geometry is asked for.
    if (!printer.backEnd) {
        *error = printerError(QStringLiteral("there is no printer"));
        return std::nullopt;
    }
    const engine::PrinterSettings& s = printer.settings;
    // When the back end cannot supply the page geometry, it fills error itself, and the job is not
    // made.
    const std::optional<engine::PageGeometry> geometry = printer.backEnd->pageGeometry(s.landscape, error);
    if (!geometry)
        return std::nullopt;
    engine::PrintJob job;
    job.landscape = s.landscape;
    job.fontFamily = s.fontName;
    job.pointSize = s.fontSize;
    job.bold = s.bold;
    job.italic = s.italic;
    job.geometry = *geometry;
    return job;
}

}  // namespace

core::FileError printerError(const QString& reason)
{
    return {kPrinterErrorNumber, QStringLiteral("Printer error: ") + reason};
}

engine::Printer& printerOf(engine::MacroEngine& engine)
{
    std::shared_ptr<engine::Printer>& printer = engine.state().printer;
    if (!printer)
        printer = std::make_shared<engine::Printer>();
    return *printer;
}

void setPrintBackEnd(engine::MacroEngine& engine, std::shared_ptr<engine::PrintBackEnd> backEnd)
{
    printerOf(engine).backEnd = std::move(backEnd);
}

bool printText(engine::MacroEngine& engine, const TextPrintRequest& request, core::FileError* error)
{
    engine::Printer& printer = printerOf(engine);
    applyRequest(printer.settings, request);
    std::optional<engine::PrintJob> job = startJob(printer, error);
    if (!job)
        return false;
    job->pages = layoutText({request.text, request.header, request.margins}, job->geometry, fontMeasure(printFont(*job)));
    // When layout yields no pages, the call succeeds without reaching the back end, which is how
    // an empty text prints nothing.
    return job->pages.empty() || printer.backEnd->print(*job, error);
}

bool printPicture(engine::MacroEngine& engine, const QImage& picture, bool fitted, core::FileError* error)
{
    if (picture.isNull()) {
        *error = core::FileError::badFormat(QStringLiteral("Invalid picture: the clipboard holds no picture"));
        return false;
    }
    engine::Printer& printer = printerOf(engine);
    // A picture, too, goes out in portrait unless landscape is fixed.
    if (!printer.settings.fixed.landscape)
        printer.settings.landscape = false;
    std::optional<engine::PrintJob> job = startJob(printer, error);
    if (!job)
        return false;
    // One empty page carries the picture, which the back end places in the given rectangle.
    job->pages.emplace_back();
    job->picture = engine::PrintedPicture{picture, pictureRect(picture.size(), job->geometry, fitted)};
    return printer.backEnd->print(*job, error);
}

bool printFormFeed(engine::MacroEngine& engine, core::FileError* error)
{
    engine::Printer& printer = printerOf(engine);
    std::optional<engine::PrintJob> job = startJob(printer, error);
    if (!job)
        return false;
    // A single blank at the page origin keeps the page from being empty, so the back end prints,
    // and so ejects, one sheet.
    job->pages.push_back({engine::PrintedLine{QPointF(0, 0), QStringLiteral(" ")}});
    return printer.backEnd->print(*job, error);
}

}  // namespace commands
