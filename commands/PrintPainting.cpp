#include "commands/PrintPainting.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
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
    auto metrics = std::make_shared<QFontMetricsF>(font);
    return {[metrics](const QString& text) { return metrics->horizontalAdvance(text); }, metrics->lineSpacing()};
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
    painter.scale(device.logicalDpiX() / kTwipsPerInch, device.logicalDpiY() / kTwipsPerInch);
    const QFont font = printFont(job);
    painter.setFont(font);
    painter.setPen(Qt::black);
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
