#pragma once
// The printer as the print commands see it: a back end that the program making the
// engine hands over (the panel's reaches CUPS, the dry run's records), and the printer's
// font and orientation, which outlive runs. Lengths are in twips (1/1440 inch).
#include "core/FileError.h"

#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

namespace engine {

// A sheet in the printer: the paper and the part of it the printer can print on.
struct PageGeometry {
    QSizeF paper;
    QRectF printable;  // within the paper
};

// A line of text, its top left corner measured from the printable area's corner.
struct PrintedLine {
    QPointF position;
    QString text;
};

struct PrintedPicture {
    QImage image;
    QRectF rect;  // from the printable area's corner
};

// One document for the printer, laid out.
struct PrintJob {
    bool landscape = false;
    QString fontFamily;  // as asked for; the font system picks the face
    double pointSize = 10;
    bool bold = false;
    bool italic = false;
    PageGeometry geometry;  // what the layout was made for
    std::vector<std::vector<PrintedLine>> pages;
    std::optional<PrintedPicture> picture;  // on the first page
};

class PrintBackEnd {
public:
    virtual ~PrintBackEnd() = default;
    // The default printer's sheet in that orientation; nothing (and why) when there is no
    // printer to print on.
    virtual std::optional<PageGeometry> pageGeometry(bool landscape, core::FileError* error) = 0;
    // Hands the job over and returns once it is spooled; false (and why) when refused.
    virtual bool print(const PrintJob& job, core::FileError* error) = 0;
};

// The printer's settings and the five fixes: a fixed setting is left alone by the print
// commands until PRNT.FIX.OFF.
struct PrinterSettings {
    QString fontName = QStringLiteral("Arial");
    double fontSize = 10;
    bool bold = false;
    bool italic = false;
    bool landscape = false;
    struct Fixes {
        bool fontName = false;
        bool fontSize = false;
        bool bold = false;
        bool italic = false;
        bool landscape = false;
    } fixed;
};

struct Printer {
    std::shared_ptr<PrintBackEnd> backEnd;  // none: every print fails with "no printer"
    PrinterSettings settings;
};

}  // namespace engine
