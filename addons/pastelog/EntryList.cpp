/*
 * Builds the history list's one-line labels and its word search. Both work on plain entry strings,
 * and the search returns indexes into the list it was given.
 */
#include "pastelog/EntryList.h"

#include <QRegularExpression>

namespace pastelog {

namespace {

QStringList entryLines(const QString& entry)
{
    // CR LF from the file and LF from Linux texts both end a line here.
    QString text = entry;
    // CR LF goes first; otherwise its CR and its LF would each become a line break and add an
    // empty line.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text.split(QLatin1Char('\n'));
}

}  // namespace

QString entryLabel(const QString& entry, qsizetype width)
{
    const QStringList lines = entryLines(entry);
    qsizetype first = 0;
    // Stops at the last line, so an entry of blank lines only gets the last line, trimmed to
    // empty, as its label.
    while (first < lines.size() - 1 && lines[first].trimmed().isEmpty())
        ++first;
    QString label = lines.value(first).trimmed();
    label.replace(QLatin1Char('\t'), QLatin1Char(' '));
    if (label.size() > width)
        label = label.left(width - 1) + QChar(0x2026);
    qsizetype last = lines.size() - 1;
    while (last > first && lines[last].trimmed().isEmpty())
        --last;  // blank lines at the end add nothing to see
    if (last > first)
        label += QStringLiteral(" (+%1)").arg(last - first);
    return label;
}

QList<qsizetype> matchingEntries(const QStringList& entries, const QString& query)
{
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    const QStringList words = query.split(blanks, Qt::SkipEmptyParts);
    QList<qsizetype> found;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        bool all = true;
        for (const QString& word : words)
            all = all && entries[i].contains(word, Qt::CaseInsensitive);
        if (all)
            found.append(i);
    }
    return found;
}

}  // namespace pastelog
