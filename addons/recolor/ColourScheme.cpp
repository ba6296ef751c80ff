/*
 * Reads a colour-scheme file into a Scheme and writes it back, and converts palette entries stored
 * as 0x00BBGGRR to colours and hex text. readScheme reads at most kMaxSchemeBytes and keeps the
 * first line for rewriting. It lets core::parseColors fill the palette, and marks the scheme
 * Partial unless the parser reports kLastEditable entries.
 */
#include "recolor/ColourScheme.h"

#include "core/SideFiles.h"
#include "core/TextCodec.h"

#include <QFile>
#include <QRegularExpression>

namespace recolor {

Scheme readScheme(const QString& path)
{
    Scheme scheme;
    QFile file(path);
    if (!file.exists())
        return scheme;
    QByteArray bytes;
    if (file.open(QIODevice::ReadOnly))
        bytes = file.read(kMaxSchemeBytes);
    if (!file.isOpen() || file.error() != QFileDevice::NoError) {
        scheme.status = Scheme::Status::Unreadable;
        scheme.detail = file.errorString();
        return scheme;
    }
    if (!file.atEnd()) {
        // Cut after the last whole line, so the bytes still decode as they were written.
        const qsizetype end = std::max(bytes.lastIndexOf('\n'), bytes.lastIndexOf('\r'));
        // A file longer than the limit is cut after its last CR or LF: a break at index 99 keeps
        // 100 bytes, and with no break at all nothing is kept.
        bytes.truncate(end < 0 ? 0 : end + 1);
    }
    const QString text = core::decodeText(bytes);
    core::LineReader(text).next(scheme.firstLine);
    if (scheme.firstLine.trimmed().isEmpty())
        scheme.firstLine = kDefaultFirstLine;
    const int read = core::parseColors(text, scheme.palette, &scheme.detail);
    scheme.status = read == kLastEditable ? Scheme::Status::Read : Scheme::Status::Partial;
    return scheme;
}

bool writeScheme(const QString& path, const Scheme& scheme, core::FileError* error)
{
    return core::writeTextFile(path, core::formatColors(scheme.palette, scheme.firstLine), error);
}

// Red sits in the low byte, so 0x0000FF00 gives green 255, shown as #00FF00.
QColor entryColour(uint32_t bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }

uint32_t entryValue(const QColor& colour)
{
    return static_cast<uint32_t>(colour.red()) | static_cast<uint32_t>(colour.green()) << 8 | static_cast<uint32_t>(colour.blue()) << 16;
}

QString hexText(uint32_t bgr) { return entryColour(bgr).name().toUpper(); }

std::optional<uint32_t> parseHex(const QString& text)
{
    static const QRegularExpression form(QStringLiteral("^#?([0-9A-Fa-f]{6})$"));
    const QRegularExpressionMatch match = form.match(text.trimmed());
    if (!match.hasMatch())
        return std::nullopt;
    return entryValue(QColor(QLatin1Char('#') + match.captured(1)));
}

}  // namespace recolor
