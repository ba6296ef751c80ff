#pragma once
// The history list as the window shows it: one line per entry and a search over all.
#include <QList>
#include <QString>
#include <QStringList>

namespace pastelog {

// One line for the list: the entry's first non-blank line (tabs as blanks), cut to
// `width` characters with "…", followed by the count of further lines as " (+n)".
QString entryLabel(const QString& entry, qsizetype width = 80);

// Indexes of the entries that contain every blank-separated word of `query`, letter case
// aside; all entries for an empty query.
QList<qsizetype> matchingEntries(const QStringList& entries, const QString& query);

}  // namespace pastelog
