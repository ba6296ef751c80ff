#include "commands/PrintLayout.h"

#include <algorithm>
#include <utility>

namespace commands {

namespace {

constexpr double kDefaultMarginMm = 20;
constexpr int kHeaderLines = 4;  // the header and three line breaks

// Every line end becomes CR LF, and the text ends with one.
QString withCrLfLineEnds(const QString& text)
{
    QString out;
    out.reserve(text.size() + text.size() / 32 + 2);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            out += QLatin1String("\r\n");
            if (c == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n'))
                ++i;
        } else {
            out += c;
        }
    }
    if (!out.endsWith(QLatin1String("\r\n")))
        out += QLatin1String("\r\n");
    return out;
}

// The longest start of a non-empty line that fits the width (the whole line when it
// fits); at least one character, so a sheet too narrow for any still ends the text.
qsizetype fittingLength(const QString& line, double available, const TextMeasure& measure)
{
    qsizetype fits = 0;
    if (measure.fitting) {
        fits = std::clamp<qsizetype>(measure.fitting(line, available), 0, line.size());
    } else if (measure.width(line) <= available) {
        fits = line.size();
    } else {
        qsizetype tooWide = line.size();
        while (tooWide - fits > 1) {
            const qsizetype middle = fits + (tooWide - fits) / 2;
            if (measure.width(line.left(middle)) <= available)
                fits = middle;
            else
                tooWide = middle;
        }
    }
    if (fits > 0 && fits < line.size() && line[fits - 1].isHighSurrogate())
        --fits;
    if (fits == 0)
        fits = line.size() > 1 && line[0].isHighSurrogate() ? 2 : 1;
    return fits;
}

}  // namespace

double marginTwips(double millimetres, double hardwareOffset)
{
    if (millimetres == -1)
        millimetres = kDefaultMarginMm;
    else if (millimetres == -2)
        millimetres = 0;
    return std::max(0.0, millimetres * kTwipsPerMm - hardwareOffset);
}

double horizontalOffset(const engine::PageGeometry& page)
{
    return (page.paper.width() - page.printable.width()) / 2;
}

double verticalOffset(const engine::PageGeometry& page)
{
    return (page.paper.height() - page.printable.height()) / 2;
}

QRectF pictureRect(const QSize& pixels, const engine::PageGeometry& page, bool fitted)
{
    const double ownWidth = pixels.width() * kTwipsPerPixel;
    const double ownHeight = pixels.height() * kTwipsPerPixel;
    if (!fitted || ownWidth <= 0)
        return {0, 0, ownWidth, ownHeight};
    const double width = std::min(ownWidth, page.printable.width());
    return {(page.printable.width() - width) / 2, marginTwips(kDefaultMarginMm, verticalOffset(page)), width,
            ownHeight * width / ownWidth};
}

std::vector<std::vector<engine::PrintedLine>> layoutText(const TextLayoutInput& input, const engine::PageGeometry& page,
                                                         const TextMeasure& measure)
{
    const double left = marginTwips(input.margins.left, horizontalOffset(page));
    const double right = marginTwips(input.margins.right, horizontalOffset(page));
    const double top = marginTwips(input.margins.top, verticalOffset(page));
    const double bottom = marginTwips(input.margins.bottom, verticalOffset(page));
    const double available = page.printable.width() - left - right;
    const double pageEnd = page.printable.height() - top - bottom - measure.lineHeight;

    const QString text = withCrLfLineEnds(input.text);
    qsizetype pos = 0;
    // What did not fit on its line; it stands in front of the text, followed by CR LF.
    QString carry;
    const auto remaining = [&] { return (carry.isEmpty() ? 0 : carry.size() + 2) + (text.size() - pos); };

    std::vector<std::vector<engine::PrintedLine>> pages;
    std::vector<engine::PrintedLine> lines;
    double y = 0;
    while (remaining() > 2) {
        // The header opens every page; the first line follows in the same step, so a
        // sheet too short for the header alone still ends the text.
        if (lines.empty() && !input.header.isEmpty()) {
            lines.push_back({QPointF((page.printable.width() - measure.width(input.header)) / 2, top), input.header});
            y += kHeaderLines * measure.lineHeight;
        }
        QString line;
        if (!carry.isEmpty()) {
            line = std::exchange(carry, QString());
        } else {
            const qsizetype end = text.indexOf(QLatin1Char('\r'), pos);
            line = text.mid(pos, end - pos);
            pos = end + 1;
            if (pos < text.size() && text[pos] == QLatin1Char('\n'))
                ++pos;
        }
        while (line.endsWith(QLatin1Char(' ')))
            line.chop(1);
        const qsizetype fits = line.isEmpty() ? 0 : fittingLength(line, available, measure);
        if (fits < line.size()) {
            carry = line.mid(fits);
            line.truncate(fits);
            // Word wrap: the line ends after its last blank.
            const qsizetype blank = line.lastIndexOf(QLatin1Char(' '));
            if (blank >= 0) {
                carry.prepend(line.mid(blank + 1));
                line.truncate(blank + 1);
            }
        }
        lines.push_back({QPointF(left, top + y), line});
        y += measure.lineHeight;
        if (y >= pageEnd) {
            pages.push_back(std::move(lines));
            lines.clear();
            if (carry.isEmpty())
                while (pos < text.size() && (text[pos] == QLatin1Char('\r') || text[pos] == QLatin1Char('\n')))
                    ++pos;
            y = 0;
        }
    }
    if (!lines.empty())
        pages.push_back(std::move(lines));
    return pages;
}

}  // namespace commands
