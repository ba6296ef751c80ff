#include "app/CupsPrinter.h"

#include "app/CupsLibrary.h"

#include "commands/PrintLayout.h"
#include "commands/PrintPainting.h"
#include "commands/TextPrinting.h"

#include <QDir>
#include <QElapsedTimer>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryFile>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <future>
#include <optional>
#include <thread>

namespace app {

namespace {

constexpr int kCupsTimeLimitMs = 5000;
constexpr double kTwipsPerHundredthMm = commands::kTwipsPerMmExact / 100;
const char* const kJobTitle = "Tippomatic";

// Runs the work on a thread of its own; nothing when it has not finished in time (the
// thread is left to finish by itself).
template <typename Result>
std::optional<Result> withinTimeLimit(std::function<Result()> work, const std::function<void()>& pumpEvents)
{
    std::packaged_task<Result()> task(std::move(work));
    std::future<Result> future = task.get_future();
    std::thread(std::move(task)).detach();
    QElapsedTimer clock;
    clock.start();
    while (future.wait_for(std::chrono::milliseconds(10)) != std::future_status::ready) {
        if (clock.elapsed() > kCupsTimeLimitMs)
            return std::nullopt;
        if (pumpEvents)
            pumpEvents();
    }
    return future.get();
}

// What CUPS says about the default destination.
struct Destination {
    QString name;  // empty: none
    QString problem;
    cups_size_t media{};
    bool haveMedia = false;
};

int collectionInteger(const CupsLibrary& lib, ipp_t* collection, const char* name)
{
    return lib.ippGetInteger(lib.ippFindAttribute(collection, name, IPP_TAG_INTEGER), 0);
}

// The sheet the printer uses when the job does not ask: the user's choice, else the
// printer's default media collection (its size and margins as the printer states them;
// the lookup by media name misses sizes a driver gives a little off the standard), else
// whatever CUPS makes of it.
bool defaultMedia(const CupsLibrary& lib, cups_dest_t* dest, cups_dinfo_t* info, cups_size_t* size)
{
    if (const char* media = lib.cupsGetOption("media", dest->num_options, dest->options))
        if (lib.cupsGetDestMediaByName(CUPS_HTTP_DEFAULT, dest, info, media, 0, size))
            return true;
    if (ipp_attribute_t* attribute = lib.cupsFindDestDefault(CUPS_HTTP_DEFAULT, dest, info, "media-col")) {
        ipp_t* collection = lib.ippGetCollection(attribute, 0);
        ipp_t* mediaSize = lib.ippGetCollection(lib.ippFindAttribute(collection, "media-size", IPP_TAG_BEGIN_COLLECTION), 0);
        if (mediaSize) {
            *size = cups_size_t{};
            size->width = collectionInteger(lib, mediaSize, "x-dimension");
            size->length = collectionInteger(lib, mediaSize, "y-dimension");
            size->left = collectionInteger(lib, collection, "media-left-margin");
            size->right = collectionInteger(lib, collection, "media-right-margin");
            size->top = collectionInteger(lib, collection, "media-top-margin");
            size->bottom = collectionInteger(lib, collection, "media-bottom-margin");
            if (size->width > 0 && size->length > 0)
                return true;
        }
    }
    return lib.cupsGetDestMediaDefault(CUPS_HTTP_DEFAULT, dest, info, 0, size) != 0;
}

Destination defaultDestination()
{
    Destination found;
    const CupsLibrary* cups = cupsLibrary();
    if (!cups) {
        found.problem = QStringLiteral("the printing library (libcups) is not installed");
        return found;
    }
    const CupsLibrary& lib = *cups;
    // Whether the scheduler is there at all, asked apart so the two failures differ.
    http_t* http = lib.httpConnect2(lib.cupsServer(), lib.ippPort(), nullptr, AF_UNSPEC, lib.cupsEncryption(), 1, kCupsTimeLimitMs, nullptr);
    if (!http) {
        found.problem = QStringLiteral("the print service (CUPS) is not running");
        return found;
    }
    lib.httpClose(http);
    cups_dest_t* dest = lib.cupsGetNamedDest(CUPS_HTTP_DEFAULT, nullptr, nullptr);
    if (!dest) {
        found.problem = QStringLiteral("there is no default printer");
        return found;
    }
    found.name = QString::fromUtf8(dest->name);
    const char* accepting = lib.cupsGetOption("printer-is-accepting-jobs", dest->num_options, dest->options);
    if (accepting && std::strcmp(accepting, "false") == 0)
        found.problem = QStringLiteral("the printer \"%1\" does not accept jobs").arg(found.name);
    if (cups_dinfo_t* info = lib.cupsCopyDestInfo(CUPS_HTTP_DEFAULT, dest)) {
        found.haveMedia = defaultMedia(lib, dest, info, &found.media);
        lib.cupsFreeDestInfo(info);
    }
    lib.cupsFreeDests(1, dest);
    return found;
}

// The sheet upright from the media size (hundredths of millimetres); A4 without margins
// when the printer does not say.
engine::PageGeometry sheetOf(const Destination& destination, bool landscape)
{
    cups_size_t media = destination.media;
    if (!destination.haveMedia || media.width <= 0 || media.length <= 0)
        media = cups_size_t{{}, 21000, 29700, 0, 0, 0, 0};
    const auto twips = [](int hundredths) { return hundredths * kTwipsPerHundredthMm; };
    QSizeF paper(twips(media.width), twips(media.length));
    QRectF printable(QPointF(twips(media.left), twips(media.top)),
                     QPointF(twips(media.width - media.right), twips(media.length - media.bottom)));
    if (landscape) {
        // Turned a quarter clockwise: the bottom edge comes to the left.
        paper.transpose();
        printable = QRectF(QPointF(twips(media.bottom), twips(media.left)),
                           QPointF(twips(media.length - media.top), twips(media.width - media.right)));
    }
    return {paper, printable};
}

}  // namespace

CupsPrinter::CupsPrinter(std::function<void()> pumpEvents) : pumpEvents_(std::move(pumpEvents)) {}

std::optional<engine::PageGeometry> CupsPrinter::pageGeometry(bool landscape, core::FileError* error)
{
    const std::optional<Destination> destination = withinTimeLimit<Destination>(defaultDestination, pumpEvents_);
    if (!destination || !destination->problem.isEmpty() || destination->name.isEmpty()) {
        *error = commands::printerError(destination ? destination->problem
                                                    : QStringLiteral("the print service (CUPS) does not answer"));
        std::fprintf(stderr, "%s\n", qPrintable(error->description));
        return std::nullopt;
    }
    destination_ = destination->name;
    return sheetOf(*destination, landscape);
}

bool CupsPrinter::print(const engine::PrintJob& job, core::FileError* error)
{
    const auto fail = [error](const QString& reason) {
        *error = commands::printerError(reason);
        std::fprintf(stderr, "%s\n", qPrintable(error->description));
        return false;
    };
    if (!cupsLibrary())
        return fail(QStringLiteral("the printing library (libcups) is not installed"));
    // The document goes to CUPS as a PDF of the printer's sheet, drawn with the margins
    // the printer cannot print on, as a print engine would draw it.
    QTemporaryFile file(QDir::tempPath() + QStringLiteral("/tippomatic-print-XXXXXX.pdf"));
    if (!file.open())
        return fail(QStringLiteral("no temporary file for the job: %1").arg(file.errorString()));
    file.close();
    file.setAutoRemove(false);  // the spooling thread removes it
    const QString path = file.fileName();
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        printer.setDocName(QString::fromLatin1(kJobTitle));
        printer.setCreator(QString::fromLatin1(kJobTitle));
        printer.setPageLayout(commands::pageLayoutOf(job.geometry, job.landscape));
        QPainter painter;
        if (!painter.begin(&printer)) {
            QFile::remove(path);
            return fail(QStringLiteral("the job could not be drawn"));
        }
        commands::paintJob(painter, printer, job);
        painter.end();
    }
    const QByteArray destination = destination_.toUtf8(), file8 = QFile::encodeName(path);
    const std::optional<QString> spooled = withinTimeLimit<QString>(
        [destination, file8] {
            const CupsLibrary& lib = *cupsLibrary();
            const int id = lib.cupsPrintFile2(CUPS_HTTP_DEFAULT, destination.constData(), file8.constData(), kJobTitle, 0, nullptr);
            std::remove(file8.constData());
            return id > 0 ? QString() : QString::fromUtf8(lib.cupsLastErrorString());
        },
        pumpEvents_);
    if (!spooled)
        return fail(QStringLiteral("the print service (CUPS) does not answer"));
    if (!spooled->isEmpty())
        return fail(QStringLiteral("the printer \"%1\" refused the job: %2").arg(destination_, *spooled));
    return true;
}

}  // namespace app
