/*
 * Decides which path a clipboard text names, picks a free numbered name for a copy, and copies a
 * file or a folder. copyEntry builds the copy under a hidden temporary name in the target's folder
 * and renames it at the end. On any failure it removes the partial copy, so the target appears
 * whole or not at all. nextFreeName and freeNameIn both go through numberedName, which strips an
 * existing number and tries counts from 2.
 */
#include "twinfile/TwinCopy.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>
#include <QUuid>

namespace twinfile {

namespace {

constexpr int kMostTries = 100000;  // "name (100001)" would mean something is badly wrong

// "report (3)" -> "report"; other names unchanged.
QString stemOf(const QString& name)
{
    // A non-blank must come right before the single blank, so "(3)" on its own stays as it is.
    static const QRegularExpression numbered(QStringLiteral("^(.*\\S) \\(\\d+\\)$"));
    const QRegularExpressionMatch match = numbered.match(name);
    return match.hasMatch() ? match.captured(1) : name;
}

// Name and extension (with its dot); a leading dot is part of the name (".profile").
std::pair<QString, QString> splitName(const QString& fileName, bool isFolder)
{
    // ".profile" has its dot at position 0 and keeps it in the name; "a.tar.gz" splits into
    // "a.tar" and ".gz".
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    if (isFolder || dot <= 0)
        return {fileName, QString()};
    return {fileName.left(dot), fileName.mid(dot)};
}

bool copyFolderContents(const QString& from, const QString& to, QString* error)
{
    const QDir source(from);
    // Hidden and system entries are included so the copy is complete.
    const QFileInfoList entries = source.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : entries) {
        const QString target = to + QLatin1Char('/') + entry.fileName();
        if (entry.isSymLink()) {
            if (!QFile::link(entry.symLinkTarget(), target)) {
                *error = QStringLiteral("cannot make the link %1").arg(target);
                return false;
            }
        } else if (entry.isDir()) {
            if (!QDir().mkdir(target)) {
                *error = QStringLiteral("cannot make the folder %1").arg(target);
                return false;
            }
            if (!copyFolderContents(entry.filePath(), target, error))
                return false;
            // Permissions are set after the contents, so a folder without write permission can
            // still be filled first.
            QFile::setPermissions(target, entry.permissions());
        } else if (entry.isFile()) {
            QFile file(entry.filePath());
            if (!file.copy(target)) {
                *error = QStringLiteral("%1: %2").arg(entry.filePath(), file.errorString());
                return false;
            }
        }
        // Sockets, pipes and devices are not something to duplicate.
    }
    return true;
}

// A dangling link does not exist as far as QFileInfo is concerned, but it still holds its name, so
// it is checked as well.
bool isFree(const QString& path) { return !QFileInfo::exists(path) && !QFileInfo(path).isSymLink(); }

QString numberedName(const QString& folder, const QString& fileName, bool isFolder)
{
    const auto [name, extension] = splitName(fileName, isFolder);
    const QString stem = stemOf(name);
    // For example, "report (3).txt" has the stem "report", so "report (2).txt" is tried first,
    // then (3), and so on. An empty string means every count was taken.
    for (int n = 2; n < kMostTries; ++n) {
        // Joined, not formatted: a name may hold "%1" itself.
        const QString candidate = folder + QLatin1Char('/') + stem + QStringLiteral(" (") + QString::number(n) + QLatin1Char(')') + extension;
        if (isFree(candidate))
            return candidate;
    }
    return {};
}

}  // namespace

std::optional<QString> pathFromClipboardText(const QString& text)
{
    // Only the first line counts, and matching quotes of either kind around it are dropped.
    QString line = text.section(QLatin1Char('\n'), 0, 0).trimmed();
    if (line.size() >= 2 && (line.front() == QLatin1Char('"') || line.front() == QLatin1Char('\''))
        && line.back() == line.front())
        line = line.mid(1, line.size() - 2).trimmed();
    if (line.startsWith(QLatin1String("file://"))) {
        const QUrl url(line);
        if (!url.isValid() || !url.isLocalFile())
            return std::nullopt;
        line = url.toLocalFile();
    } else if (line.startsWith(QLatin1String("~/"))) {
        // mid(1) keeps the slash, so "~/a" becomes the home path plus "/a".
        line = QDir::homePath() + line.mid(1);
    }
    if (!line.startsWith(QLatin1Char('/')) || line.contains(QChar(0)))
        return std::nullopt;
    // cleanPath folds "." and ".." steps, so "/a/.." becomes "/" and is refused next.
    const QString clean = QDir::cleanPath(line);
    if (clean == QLatin1String("/"))
        return std::nullopt;
    return clean;
}

QString nextFreeName(const QString& path)
{
    const QFileInfo info(path);
    return numberedName(info.absolutePath(), info.fileName(), info.isDir());
}

QString freeNameIn(const QString& folder, const QString& source)
{
    const QFileInfo from(source);
    const QString target = QDir(folder).filePath(from.fileName());
    if (isFree(target))
        return target;
    // The folder is made absolute so the numbered candidates are absolute paths too.
    return numberedName(QDir(folder).absolutePath(), from.fileName(), from.isDir());
}

CopyResult copyEntry(const QString& source, const QString& target)
{
    CopyResult result;
    const QFileInfo from(source);
    if (!from.exists()) {
        result.error = QStringLiteral("%1 does not exist").arg(source);
        return result;
    }
    if (!from.isReadable()) {
        result.error = QStringLiteral("%1 cannot be read").arg(source);
        return result;
    }
    if (target.isEmpty() || !isFree(target)) {
        result.error = QStringLiteral("%1 exists already").arg(target);
        return result;
    }
    const QString folder = QFileInfo(target).absolutePath();
    const QString temporary =
        QStringLiteral("%1/.%2.%3.part").arg(folder, QFileInfo(target).fileName(), QUuid::createUuid().toString(QUuid::Id128).left(8));
    if (from.isDir()) {
        // A folder copied into itself would never end.
        const QString sourcePath = from.canonicalFilePath() + QLatin1Char('/');
        if ((QFileInfo(folder).canonicalFilePath() + QLatin1Char('/')).startsWith(sourcePath)) {
            result.error = QStringLiteral("a folder cannot be copied into itself");
            return result;
        }
        QString error;
        if (!QDir().mkdir(temporary)) {
            result.error = QStringLiteral("cannot write into %1").arg(folder);
            return result;
        }
        if (!copyFolderContents(source, temporary, &error)) {
            // A partial folder copy is removed so nothing is left behind.
            QDir(temporary).removeRecursively();
            result.error = error;
            return result;
        }
        QFile::setPermissions(temporary, from.permissions());
    } else {
        QFile file(source);
        if (!file.copy(temporary)) {
            result.error = QStringLiteral("%1: %2").arg(source, file.errorString());
            QFile::remove(temporary);
            return result;
        }
    }
    // rename() of Qt never replaces an existing file; a name taken meanwhile fails here.
    const bool renamed = from.isDir() ? QDir().rename(temporary, target) : QFile::rename(temporary, target);
    if (!renamed) {
        if (from.isDir())
            QDir(temporary).removeRecursively();
        else
            QFile::remove(temporary);
        result.error = QStringLiteral("cannot name the copy %1").arg(target);
        return result;
    }
    result.ok = true;
    return result;
}

}  // namespace twinfile
