/*
 * Finds a catalogue entry's description by scanning the reference text for the first line that
 * starts with the entry, then cutting that line at the description column.
 */
#include "editing/CommandDescription.h"

#include "core/TextCodec.h"

#include <algorithm>

namespace editing {

namespace {
constexpr qsizetype kComparedCharacters = 21;
constexpr qsizetype kDescriptionColumn = 26;
}  // namespace

QString describeEntry(const QString& referenceText, const QString& entry)
{
    if (entry.isEmpty() || entry.contains(QLatin1String("SHIFT/CONTROL")))
        return {};
    // Only the first 21 characters are compared, so "/CLIP.TXT.REPLACE.TXT txt,txt" is looked up
    // as "/CLIP.TXT.REPLACE.TXT". A matching line shorter than 25 characters yields an empty
    // description.
    const QStringView key = QStringView(entry).left(std::min(kComparedCharacters, entry.size()));
    core::LineReader reader(referenceText);
    QStringView line;
    while (reader.next(line)) {
        if (line.startsWith(key, Qt::CaseInsensitive))
            return line.mid(std::min(kDescriptionColumn - 1, line.size())).toString();
    }
    return {};
}

std::optional<QString> describeEntryFromFile(const QString& path, const QString& entry)
{
    core::FileError error;
    const QString text = core::readTextFile(path, &error);
    if (error.isError())
        return std::nullopt;
    return describeEntry(text, entry);
}

}  // namespace editing
