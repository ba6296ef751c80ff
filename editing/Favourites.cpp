#include "editing/Favourites.h"

#include "core/Paths.h"
#include "core/TextCodec.h"
#include "editing/CommandCatalogue.h"

#include <QFileInfo>

namespace editing {

namespace {

// The file's lines; none when it is missing. False when it exists but cannot be read.
bool fileLines(const QString& path, QStringList& lines)
{
    lines.clear();
    if (!QFileInfo::exists(path))
        return true;
    core::FileError error;
    const QString text = core::readTextFile(path, &error);
    if (error.isError())
        return false;
    // Entries hold no line breaks, so a file edited with LF line ends reads the same.
    QString normalised = text;
    normalised.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    lines = normalised.split(QLatin1Char('\n'));
    if (lines.constLast().isEmpty())
        lines.removeLast();
    return true;
}

bool writeLines(const QString& path, const QStringList& lines)
{
    core::LineWriter writer;
    for (const QString& line : lines)
        writer.line(line);
    core::FileError error;
    return core::writeTextFile(path, writer.text(), &error);
}

}  // namespace

QString Favourites::path() const { return core::ResolvePath(home_, QStringLiteral("profiles/favorite commands.dat")); }

bool Favourites::counts(const QString& line, const QStringList& userEntries) const
{
    return isCatalogueEntry(line) || userEntries.contains(line);
}

QStringList Favourites::read() const
{
    const QStringList userEntries = userApplicationEntries(userApplications_);
    QStringList lines;
    fileLines(path(), lines);
    QStringList favourites;
    for (const QString& line : lines)
        if (counts(line, userEntries) && !favourites.contains(line))
            favourites.append(line);
    return favourites;
}

bool Favourites::add(const QString& entry) const
{
    const QString file = path();
    QStringList lines;
    if (!fileLines(file, lines))
        return false;  // never overwrite a file we could not read
    if (read().contains(entry))
        return true;
    // Rewritten whole rather than appended: a file in the old code page stays readable
    // once it holds one more line, and a last line without a line end is not joined.
    lines.append(entry);
    return writeLines(file, lines);
}

bool Favourites::remove(const QString& entry) const
{
    QStringList lines;
    if (!fileLines(path(), lines))
        return false;
    QStringList kept = read();
    kept.removeAll(entry);
    return writeLines(path(), kept);
}

}  // namespace editing
