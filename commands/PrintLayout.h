#pragma once
// The page layout of printed text (margins, line breaking, new pages) and of a printed
// picture, as plain functions of the sheet and the font's measures. No printer and no
// font system here, so the dry run and the tests lay out exactly what a printer gets.
#include "engine/Printing.h"

#include <QRectF>
#include <QSize>
#include <QString>
#include <functional>
#include <vector>

namespace commands {

// Twips per millimetre, as margins are converted.
constexpr double kTwipsPerMm = 56.7;
// Twips per millimetre of the paper's real size.
constexpr double kTwipsPerMmExact = 1440.0 / 25.4;

// The margins of a text print in millimetres: -1 means 20 mm, -2 means none.
struct MarginsMm {
    double left = -1;
    double right = -1;
    double top = -1;
    double bottom = -1;
};

// A margin in twips from the printable area's edge: the millimetres less the printer's
// hardware offset in that direction, at least 0.
double marginTwips(double millimetres, double hardwareOffset);

// What the printer cannot print on at each side, as (page - printable) / 2.
double horizontalOffset(const engine::PageGeometry& page);
double verticalOffset(const engine::PageGeometry& page);

// The font as the layout needs it: the width of a text and the height of a line (twips),
// and, where the font can tell it faster than by trying, how many characters of a text
// fit a width (the longest start no wider than it; all of them when the text fits).
struct TextMeasure {
    std::function<double(const QString&)> width;
    double lineHeight = 0;
    std::function<qsizetype(const QString&, double)> fitting;
};

struct TextLayoutInput {
    QString text;
    QString header;  // empty: none
    MarginsMm margins;
};

// Lines end at CR LF, LF or CR; trailing blanks are dropped. A line wider than the space
// between the margins is cut after the last character that fits, then, when the part
// left holds a blank, after its last blank; the rest starts the next line. A page ends
// once less than a line is left above the bottom margin. A header (centred, then three
// line breaks) opens every page. Returns the pages that have something on them.
std::vector<std::vector<engine::PrintedLine>> layoutText(const TextLayoutInput& input, const engine::PageGeometry& page,
                                                         const TextMeasure& measure);

// Twips per pixel of a picture (96 pixels per inch).
constexpr double kTwipsPerPixel = 15;

// Where a picture of that many pixels goes, from the printable area's corner. Plain: at the
// corner in its own size. Fitted: no wider than the printable area, centred, 20 mm from
// the paper's top. The aspect is kept.
QRectF pictureRect(const QSize& pixels, const engine::PageGeometry& page, bool fitted);

}  // namespace commands
