#pragma once
// The description of a catalogue entry from the command reference in the manual folder:
// each line begins with an entry (cut to the column width) and holds its description
// from column 26 on.
#include <QString>
#include <optional>

namespace editing {

// The description of `entry` in the reference text; "" when no line names it. Entries
// naming "SHIFT/CONTROL" have none.
QString describeEntry(const QString& referenceText, const QString& entry);
// Reads the reference file and describes the entry; nothing when the file cannot be read.
std::optional<QString> describeEntryFromFile(const QString& path, const QString& entry);

}  // namespace editing
