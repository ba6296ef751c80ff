/*
 * Turns the print jobs recorded by a dry run into a JSON array of objects. Each object holds the
 * job's orientation and font settings, and its pages as lists of line texts. When the job has a
 * picture, its rectangle is added, converted from twips to millimetres on the paper.
 */
#include "app/CliPrinting.h"

#include "commands/PrintLayout.h"

#include <QJsonObject>
#include <cmath>

namespace cli {

namespace {

double millimetres(double twips)
{
    // Converts twips to millimetres rounded to two decimals: 1440 twips (one inch) gives 25.4.
    return std::round(twips / commands::kTwipsPerMmExact * 100) / 100;
}

}  // namespace

QJsonArray printedJson(const std::vector<engine::PrintJob>& jobs)
{
    QJsonArray out;
    for (const engine::PrintJob& job : jobs) {
        QJsonArray pages;
        for (const auto& page : job.pages) {
            QJsonArray lines;
            for (const engine::PrintedLine& line : page)
                lines.append(line.text);
            pages.append(lines);
        }
        QJsonObject object{
            {QStringLiteral("orientation"), job.landscape ? QStringLiteral("landscape") : QStringLiteral("portrait")},
            {QStringLiteral("font"), job.fontFamily},
            {QStringLiteral("size"), job.pointSize},
            {QStringLiteral("bold"), job.bold},
            {QStringLiteral("italic"), job.italic},
            {QStringLiteral("pages"), pages},
        };
        if (job.picture) {
            // On the paper, from its corner.
            const QRectF rect = job.picture->rect.translated(job.geometry.printable.topLeft());
            object.insert(QStringLiteral("picture"), QJsonObject{{QStringLiteral("x"), millimetres(rect.x())},
                                                                 {QStringLiteral("y"), millimetres(rect.y())},
                                                                 {QStringLiteral("width"), millimetres(rect.width())},
                                                                 {QStringLiteral("height"), millimetres(rect.height())}});
        }
        out.append(object);
    }
    return out;
}

}  // namespace cli
