/*
 * Finds files below the program's home folder. ResolvePath turns backslashes into '/', expands
 * "~/", keeps absolute paths and joins relative ones to the home. It then fixes letter case
 * against what exists on disk. locateHome chooses the home folder, and on first use seedHome fills
 * it from the first shipped data folder that shippedDataDir finds.
 */
#include "core/Paths.h"

#include "core/TextCodec.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace core {

namespace {

// Returns the entry's name as it is spelled on disk, or an empty string when there is no such
// entry or the folder cannot be read. An empty folder means the root, which is what splitting "/x"
// leaves.
QString findEntryCaseInsensitive(const QString& folder, const QString& name)
{
    QDir dir(folder.isEmpty() ? QStringLiteral("/") : folder);
    const QStringList entries = dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& entry : entries)
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return entry;
    return {};
}

}  // namespace

bool isAbsoluteProgramPath(const QString& path)
{
    // A colon anywhere counts as absolute, so drive-letter paths such as "C:/x" are not joined to
    // the home.
    return path.startsWith(QLatin1Char('/')) || path.startsWith(QLatin1Char('\\')) || path.startsWith(QStringLiteral("~/"))
        || path.startsWith(QStringLiteral("~\\")) || path.contains(QLatin1Char(':'));
}

QString ResolvePath(const QString& home, const QString& path)
{
    QString p = path;
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    QString full;
    if (p.startsWith(QStringLiteral("~/")))
        full = QDir::homePath() + p.mid(1);
    else if (isAbsoluteProgramPath(p))
        full = p;
    else
        full = home + (home.endsWith(QLatin1Char('/')) ? QString() : QStringLiteral("/")) + p;

    // Paths that do not start with '/', such as drive-letter paths, are returned without case
    // matching.
    if (QFileInfo::exists(full) || !full.startsWith(QLatin1Char('/')))
        return full;

    // Walk the components; the first one that exists neither as written nor in another
    // letter case ends the matching (the rest is kept as written).
    const QStringList parts = full.split(QLatin1Char('/'));
    QString built;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const QString& part = parts[i];
        if (i == 0) {
            built = part;  // "" before the leading "/"
            continue;
        }
        // Empty parts (from "//"), "." and ".." are kept as written and not looked up.
        if (part.isEmpty() || part == QLatin1String(".") || part == QLatin1String("..")) {
            built += QLatin1Char('/') + part;
            continue;
        }
        const QString candidate = built + QLatin1Char('/') + part;
        if (QFileInfo::exists(candidate)) {
            built = candidate;
            continue;
        }
        // Once a part has no match, the remaining parts are appended as written. The result still
        // names where a new file would go, with the existing part of the path in its real case.
        const QString match = findEntryCaseInsensitive(built, part);
        if (match.isEmpty()) {
            for (qsizetype j = i; j < parts.size(); ++j)
                built += QLatin1Char('/') + parts[j];
            return built;
        }
        built += QLatin1Char('/') + match;
    }
    return built;
}

QString profilesPath(const QString& home, const QString& fileName)
{
    return ResolvePath(home, QStringLiteral("Profiles/") + fileName);
}

// Returns the first candidate that has a Profiles subfolder, or an empty string when none does.
QString shippedDataDir(const QString& executableDir)
{
    // Beside the program first, so an installed tree works wherever it was put.
    QStringList candidates;
    if (!executableDir.isEmpty())
        candidates << QDir::cleanPath(executableDir + QStringLiteral("/" TIPPOMATIC_DATA_FROM_BINDIR));
    candidates << QStringLiteral(TIPPOMATIC_INSTALLED_DATA) << QStringLiteral(TIPPOMATIC_SOURCE_DATA);
    for (const QString& candidate : candidates)
        if (QFileInfo(candidate + QStringLiteral("/Profiles")).isDir())
            return candidate;
    return {};
}

bool seedHome(const QString& home, const QString& dataDir, QString* error)
{
    if (dataDir.isEmpty()) {
        if (error)
            *error = QStringLiteral("no shipped data found to set up %1").arg(home);
        return false;
    }
    // Copies only the files that are missing at the target, so a user's edited files are kept. On
    // the first failure it stops and leaves the files copied so far in place.
    QDirIterator it(dataDir, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        const QString relative = QDir(dataDir).relativeFilePath(source);
        const QString target = home + QLatin1Char('/') + relative;
        if (QFileInfo::exists(target))
            continue;
        // Whole or not at all: a start that was ended half-way must not leave a cut file
        // that the next start takes as present.
        QFile in(source);
        if (!QDir().mkpath(QFileInfo(target).absolutePath()) || !in.open(QIODevice::ReadOnly)
            || !writeFileAtomically(target, in.readAll(), nullptr)) {
            if (error)
                *error = QStringLiteral("cannot copy %1 to %2").arg(source, target);
            return false;
        }
        // Adds owner write permission so the copies can be edited even when the shipped files are
        // read-only.
        QFile::setPermissions(target, QFile::permissions(target) | QFile::WriteOwner);
    }
    return true;
}

QString locateHome(const QString& executableDir, QString* error)
{
    // Order of choice: TIPPOMATIC_HOME first. Next the program's own folder, when it holds a
    // Profiles folder in any letter case; that folder is used as it is, without creating or
    // seeding. Last XDG_DATA_HOME, or ~/.local/share, plus "tippomatic".
    QString home = qEnvironmentVariable("TIPPOMATIC_HOME");
    if (home.isEmpty() && !executableDir.isEmpty() && !findEntryCaseInsensitive(executableDir, QStringLiteral("Profiles")).isEmpty())
        return QDir(executableDir).absolutePath();
    if (home.isEmpty()) {
        QString base = qEnvironmentVariable("XDG_DATA_HOME");
        if (base.isEmpty())
            base = QDir::homePath() + QStringLiteral("/.local/share");
        home = base + QStringLiteral("/tippomatic");
    }
    home = QDir(home).absolutePath();
    if (!QDir().mkpath(home)) {
        if (error)
            *error = QStringLiteral("cannot create the home folder %1").arg(home);
        return {};
    }
    // Seeds only when Profiles is missing. On failure the result is empty and *error says why.
    if (findEntryCaseInsensitive(home, QStringLiteral("Profiles")).isEmpty() && !seedHome(home, shippedDataDir(executableDir), error))
        return {};
    return home;
}

}  // namespace core
