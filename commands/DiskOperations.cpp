#include "commands/DiskOperations.h"

#include "commands/FileSystemCalls.h"

#include <QList>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace commands::disk {

namespace {

core::FileError pathNotFound() { return {76, QStringLiteral("Path not found")}; }
core::FileError badFileName() { return {52, QStringLiteral("Bad file name or number")}; }

bool reportErrno(const FailureSink& failed, int err, const QString& path)
{
    return failed({core::FileError::fromErrno(err), path});
}

// A folder that cannot be opened: missing is "Path not found", whatever else it was.
bool reportFolder(const FailureSink& failed, int err, const QString& folder)
{
    if (err == ENOENT || err == ENOTDIR)
        return failed({pathNotFound(), folder});
    return reportErrno(failed, err, folder);
}

bool isFolder(const QString& path)
{
    struct stat st {};
    return ::stat(encoded(path).constData(), &st) == 0 && S_ISDIR(st.st_mode);
}

// A folder itself, not a link to one.
bool isRealFolder(const QString& path)
{
    struct stat st {};
    return ::lstat(encoded(path).constData(), &st) == 0 && S_ISDIR(st.st_mode);
}

// A move between file systems: a file or link is copied, then the source is removed;
// when it cannot be removed, the copy is removed again, so nothing is left twice.
int moveAcross(const QString& source, const struct stat& st, const QString& target)
{
    const QByteArray from = encoded(source);
    int err = 0;
    if (S_ISREG(st.st_mode)) {
        Descriptor in(::open(from.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        if (in.get() < 0)
            return errno;
        err = copyOpenFile(in.get(), st, target, false);
    } else if (S_ISLNK(st.st_mode)) {
        err = copyLink(AT_FDCWD, from.constData(), target, false);
    } else {
        return EXDEV;  // folders move within one file system only
    }
    if (err)
        return err;
    if (::unlink(from.constData()) != 0) {
        err = errno;
        ::unlink(encoded(target).constData());
    }
    return err;
}

// Deletes every entry of the folder that is not a folder and whose name the filter
// takes. Returns how many entries the filter took; -1 when the folder failed.
template <typename Filter>
int removeEntries(const QString& folder, const FailureSink& failed, Filter takes)
{
    Descriptor dir(::open(encoded(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    std::vector<Entry> entries;
    if (dir.get() < 0 || !listFolder(dir.get(), entries)) {
        reportFolder(failed, errno, folder);
        return -1;
    }
    int taken = 0;
    for (const Entry& entry : entries) {
        if (entryIsFolder(dir.get(), entry) || !takes(entry))
            continue;
        ++taken;
        // EISDIR: a folder that the listing did not show as one.
        if (::unlinkat(dir.get(), entry.name.c_str(), 0) == 0 || errno == ENOENT || errno == EISDIR)
            continue;
        if (!reportErrno(failed, errno, inFolder(folder, decoded(entry.name))))
            break;
    }
    return taken;
}

// Separators at the end dropped (not the root's).
QString trimmedPath(const QString& path)
{
    QString p = path;
    while (p.size() > 1 && p.endsWith(QLatin1Char('/')))
        p.chop(1);
    return p;
}

bool matchesFolded(const QList<uint>& name, const QList<uint>& pattern)
{
    qsizetype n = 0, p = 0, star = -1, resume = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
            ++n;
            ++p;
        } else if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            resume = n;
        } else if (star >= 0) {
            p = star + 1;
            n = ++resume;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*')
        ++p;
    return p == pattern.size();
}

}  // namespace

QString namePart(const QString& path)
{
    const QString p = trimmedPath(path);
    return p == QLatin1String("/") ? QString() : p.mid(p.lastIndexOf(QLatin1Char('/')) + 1);
}

QString folderPart(const QString& path)
{
    const QString p = trimmedPath(path);
    const qsizetype slash = p.lastIndexOf(QLatin1Char('/'));
    if (slash < 0)
        return {};
    return slash == 0 ? QStringLiteral("/") : p.left(slash);
}

QString inFolder(const QString& folder, const QString& name)
{
    if (folder.endsWith(QLatin1Char('/')))
        return folder + name;
    return folder + QLatin1Char('/') + name;
}

bool hasWildcards(const QString& name)
{
    return name.contains(QLatin1Char('*')) || name.contains(QLatin1Char('?'));
}

bool matchesPattern(const QString& name, const QString& pattern)
{
    const QList<uint> folded = name.toCaseFolded().toUcs4();
    if (matchesFolded(folded, pattern.toCaseFolded().toUcs4()))
        return true;
    return pattern.endsWith(QLatin1String(".*")) && matchesFolded(folded, pattern.chopped(2).toCaseFolded().toUcs4());
}

void copyFile(const QString& source, const QString& folder, const FailureSink& failed)
{
    const QByteArray from = encoded(source);
    struct stat st {};
    if (::stat(from.constData(), &st) != 0) {
        reportErrno(failed, errno, source);
        return;
    }
    if (!S_ISREG(st.st_mode)) {  // a folder, or a device or pipe that a copy would hang on
        reportErrno(failed, EISDIR, source);
        return;
    }
    if (!isFolder(folder)) {
        failed({pathNotFound(), folder});
        return;
    }
    Descriptor in(::open(from.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (in.get() < 0 || ::fstat(in.get(), &st) != 0) {
        reportErrno(failed, errno, source);
        return;
    }
    if (!S_ISREG(st.st_mode)) {  // replaced since it was looked at
        reportErrno(failed, EISDIR, source);
        return;
    }
    const QString target = inFolder(folder, namePart(source));
    if (const int err = copyOpenFile(in.get(), st, target, true))
        reportErrno(failed, err, target);
}

void copyFolderFiles(const QString& source, const QString& folder, const FailureSink& failed)
{
    Descriptor dir(::open(encoded(source).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() < 0) {
        reportFolder(failed, errno, source);
        return;
    }
    if (!isFolder(folder)) {
        failed({pathNotFound(), folder});
        return;
    }
    const QString target = inFolder(folder, namePart(source));
    // Going on after a failure (ignore mode) copies into a folder that was there, never
    // through a link.
    if (::mkdir(encoded(target).constData(), 0777) != 0 && (!reportErrno(failed, errno, target) || !isRealFolder(target)))
        return;
    std::vector<Entry> entries;
    if (!listFolder(dir.get(), entries)) {
        reportFolder(failed, errno, source);
        return;
    }
    for (const Entry& entry : entries) {
        if (entry.name.front() == '.')
            continue;  // hidden
        struct stat st {};
        const char* name = entry.name.c_str();
        const QString copy = inFolder(target, decoded(entry.name));
        int err = 0;
        if (::fstatat(dir.get(), name, &st, AT_SYMLINK_NOFOLLOW) != 0) {
            err = errno;
        } else if (S_ISLNK(st.st_mode)) {
            err = copyLink(dir.get(), name, copy, true);
        } else if (S_ISREG(st.st_mode)) {
            Descriptor in(::openat(dir.get(), name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
            err = in.get() < 0 ? errno : copyOpenFile(in.get(), st, copy, true);
        }
        if (err && !reportErrno(failed, err, copy))
            return;
    }
}

void move(const QString& source, const QString& folder, const FailureSink& failed)
{
    const QByteArray from = encoded(source);
    struct stat st {};
    if (::lstat(from.constData(), &st) != 0) {
        reportErrno(failed, errno, source);
        return;
    }
    if (!isFolder(folder)) {
        failed({pathNotFound(), folder});
        return;
    }
    const QString target = inFolder(folder, namePart(source));
    int err = placeNew(from, encoded(target));
    if (err == EXDEV)
        err = moveAcross(source, st, target);
    if (err)
        reportErrno(failed, err, err == EEXIST ? target : source);
}

void rename(const QString& path, const QString& newName, const FailureSink& failed)
{
    if (newName.isEmpty() || newName == QLatin1String(".") || newName == QLatin1String("..")
        || newName.contains(QLatin1Char('/')) || newName.contains(QLatin1Char('\\'))) {
        failed({badFileName(), newName});
        return;
    }
    const QByteArray from = encoded(path);
    struct stat st {};
    if (::lstat(from.constData(), &st) != 0) {
        reportErrno(failed, errno, path);
        return;
    }
    const QString target = inFolder(folderPart(path), newName);
    if (const int err = placeNew(from, encoded(target)))
        reportErrno(failed, err, err == EEXIST ? target : path);
}

void remove(const QString& path, const FailureSink& failed)
{
    const QString name = namePart(path);
    if (hasWildcards(name)) {
        const int taken = removeEntries(folderPart(path), failed,
                                        [&name](const Entry& entry) { return matchesPattern(decoded(entry.name), name); });
        if (taken == 0)
            failed({core::FileError::fileNotFound(), path});
        return;
    }
    const QByteArray p = encoded(path);
    struct stat st {};
    if (::lstat(p.constData(), &st) != 0) {
        reportErrno(failed, errno, path);
        return;
    }
    if ((S_ISDIR(st.st_mode) ? ::rmdir(p.constData()) : ::unlink(p.constData())) != 0)
        reportErrno(failed, errno, path);
}

void makeFolder(const QString& path, const FailureSink& failed)
{
    if (::mkdir(encoded(path).constData(), 0777) == 0)
        return;
    if (errno == ENOENT)
        failed({pathNotFound(), folderPart(path)});
    else
        reportErrno(failed, errno, path);
}

void clearFolder(const QString& folder, const FailureSink& failed)
{
    removeEntries(folder, failed, [](const Entry&) { return true; });
}

}  // namespace commands::disk
