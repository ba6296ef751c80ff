/*
 * Reads the history file, decodes it and splits it into entries at the marker lines. readHistory
 * caps the bytes it reads and, when it had to stop early, drops the last entry it parsed.
 */
#include "pastelog/HistoryFile.h"

#include "core/TextCodec.h"

#include <QFile>

namespace pastelog {

QStringList parseHistory(const QString& text)
{
    QStringList entries;
    QStringList lines;
    bool inEntry = false;
    // Closes the entry being gathered. Lines before the first marker are never gathered. An entry
    // with no lines, or with one empty line only, joins to an empty string and is dropped.
    const auto finish = [&] {
        if (inEntry) {
            const QString entry = lines.join(QStringLiteral("\r\n"));
            if (!entry.isEmpty())
                entries.append(entry);
        }
        lines.clear();
    };
    core::LineReader reader(text);
    QString line;
    while (reader.next(line)) {
        if (line == kEntryMarker) {
            finish();
            inEntry = true;
        } else if (inEntry) {
            lines.append(line);
        }
    }
    finish();
    return entries;
}

HistoryLoad readHistory(const QString& path, qint64 maxBytes)
{
    HistoryLoad load;
    QFile file(path);
    if (!file.exists()) {
        load.status = HistoryLoad::Status::Missing;
        return load;
    }
    QByteArray bytes;
    if (file.open(QIODevice::ReadOnly))
        bytes = file.read(maxBytes);
    // isOpen catches a failed open; error catches a failed read.
    if (!file.isOpen() || file.error() != QFileDevice::NoError) {
        load.status = HistoryLoad::Status::Unreadable;
        load.detail = file.errorString();
        return load;
    }
    const bool truncated = !file.atEnd();
    if (truncated) {
        // Cut after the last whole line, so the bytes still decode as they were written.
        const qsizetype end = std::max(bytes.lastIndexOf('\n'), bytes.lastIndexOf('\r'));
        // With no line end in the bytes, nothing is kept.
        bytes.truncate(end < 0 ? 0 : end + 1);
    }
    load.entries = parseHistory(core::decodeText(bytes));
    if (truncated) {
        if (!load.entries.isEmpty())
            load.entries.removeLast();
        load.status = HistoryLoad::Status::Truncated;
    }
    return load;
}

}  // namespace pastelog
