#pragma once
// The printer's font, its measures, and the painting of a laid-out job on a page device
// (a PDF writer or a printer). Painting works in twips, so what the layout measured is
// what lands on the paper.
#include "commands/PrintLayout.h"
#include "engine/Printing.h"

#include <QFont>
#include <QPageLayout>

class QPainter;
class QPagedPaintDevice;

namespace commands {

// The font a job asks for, sized in twips; the font system substitutes a family it
// lacks (Arial by Liberation Sans and so on, through fontconfig).
QFont printFont(const QString& family, double pointSize, bool bold, bool italic);
QFont printFont(const engine::PrintJob& job);
TextMeasure fontMeasure(const QFont& font);

// The page layout of a sheet: its paper in that orientation, the margins outside the
// printable area.
QPageLayout pageLayoutOf(const engine::PageGeometry& sheet, bool landscape);

// Paints the job on a device whose painter is active on a fresh sheet laid out as the
// job's geometry says (the origin at the printable area's corner); each further page of
// the job starts a new sheet.
void paintJob(QPainter& painter, QPagedPaintDevice& device, const engine::PrintJob& job);

}  // namespace commands
