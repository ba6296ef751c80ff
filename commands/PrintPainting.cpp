/*
 * Turns a laid-out print job into paint on a page device. The font is sized in pixels equal to its
 * twips, and the painter is scaled so one unit is one twip, so the widths fontMeasure gives the
 * layout are the widths painted. pageLayoutOf turns the sheet's twips into a millimetre page
 * layout for the device before painting starts.
 */
#include "commands/PrintPainting.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextLayout>
#include <algorithm>
#include <memory>

namespace commands {

namespace {

constexpr double kTwipsPerInch = 1440;
constexpr double kTwipsPerPoint = 20;

}  // namespace

QFont printFont(const QString& family, double pointSize, bool bold, bool italic)
{
    QFont font(family);
    // Example: 12 pt becomes 240 pixels, which the twip scale in paintJob prints as 12 pt; the
    // floor of 1 keeps a tiny or zero size valid.
    font.setPixelSize(std::max(1, qRound(pointSize * kTwipsPerPoint)));
    font.setBold(bold);
    font.setItalic(italic);
    // Unhinted, so widths grow with the size alone, on screen and on paper.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

QFont printFont(const engine::PrintJob& job)
{
    return printFont(job.fontFamily, job.pointSize, job.bold, job.italic);
}

TextMeasure fontMeasure(const QFont& font)
{
    // Shared so the copyable width function keeps the metrics alive.
    auto metrics = std::make_shared<QFontMetricsF>(font);
    // One shaping of the whole text gives the place of every character; the widths of
    // its starts one by one would shape it again for each.
    const auto fitting = [font](const QString& text, double width) -> qsizetype {
        QTextLayout layout(text, font);
        QTextOption option;
        option.setWrapMode(QTextOption::NoWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        const QTextLine line = layout.createLine();
        layout.endLayout();
        // Bisection over cursorToX, the x at which character i starts, that is the width of the
        // first i characters; tooWide starts one past the end and is never tested, so a text that
        // fits returns its full size.
        qsizetype fits = 0, tooWide = text.size() + 1;
        while (tooWide - fits > 1) {
            const qsizetype middle = fits + (tooWide - fits) / 2;
            if (line.cursorToX(static_cast<int>(middle)) <= width)
                fits = middle;
            else
                tooWide = middle;
        }
        return fits;
    };
    return {[metrics](const QString& text) { return metrics->horizontalAdvance(text); }, metrics->lineSpacing(), fitting};
}

QPageLayout pageLayoutOf(const engine::PageGeometry& sheet, bool landscape)
{
    const auto mm = [](double twips) { return twips / kTwipsPerMmExact; };
    QSizeF paper(mm(sheet.paper.width()), mm(sheet.paper.height()));
    if (landscape)
        paper.transpose();  // the page size is named upright
    const QRectF& p = sheet.printable;
    const QMarginsF margins(mm(p.left()), mm(p.top()), mm(sheet.paper.width() - p.right()),
                            mm(sheet.paper.height() - p.bottom()));
    return QPageLayout(QPageSize(paper, QPageSize::Millimeter), landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                       margins, QPageLayout::Millimeter);
}

void paintJob(QPainter& painter, QPagedPaintDevice& device, const engine::PrintJob& job)
{
    painter.save();
    // Example: at 1200 dpi one twip becomes 1200/1440 device units, so layout coordinates are used
    // as they stand.
    painter.scale(device.logicalDpiX() / kTwipsPerInch, device.logicalDpiY() / kTwipsPerInch);
    const QFont font = printFont(job);
    painter.setFont(font);
    painter.setPen(Qt::black);
    // Layout positions are line tops, while drawText expects the baseline.
    const double ascent = QFontMetricsF(font).ascent();
    bool first = true;
    for (const auto& page : job.pages) {
        if (!std::exchange(first, false))
            device.newPage();
        for (const engine::PrintedLine& line : page)
            painter.drawText(QPointF(line.position.x(), line.position.y() + ascent), line.text);
    }
    if (job.picture)
        painter.drawImage(job.picture->rect, job.picture->image);
    painter.restore();
}

}  // namespace commands
