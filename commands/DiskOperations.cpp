#include "commands/DiskOperations.h"

#include <QFile>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace commands::disk {

namespace {

core::FileError pathNotFound() { return {76, QStringLiteral("Path not found")}; }
core::FileError badFileName() { return {52, QStringLiteral("Bad file name or number")}; }

QByteArray encoded(const QString& path) { return QFile::encodeName(path); }
QString decoded(const std::string& name) { return QFile::decodeName(name.c_str()); }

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

class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    int release() { return std::exchange(fd_, -1); }

private:
    int fd_;
};

struct Entry {
    std::string name;
    unsigned char type;  // DT_... as the folder reports it; DT_UNKNOWN on some file systems
};

// Every entry of an open folder but "." and "..", read before anything is changed.
// On failure returns false with errno set.
bool listFolder(int dirFd, std::vector<Entry>& entries)
{
    const int own = ::dup(dirFd);  // closedir closes what fdopendir was given
    if (own < 0)
        return false;
    DIR* dir = ::fdopendir(own);
    if (!dir) {
        const int err = errno;
        ::close(own);
        errno = err;
        return false;
    }
    errno = 0;
    while (const dirent* entry = ::readdir(dir)) {
        if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
            entries.push_back({entry->d_name, entry->d_type});
        errno = 0;
    }
    const int err = errno;
    ::closedir(dir);
    errno = err;
    return err == 0;
}

// Whether an entry is a folder (a link to one is not).
bool entryIsFolder(int dirFd, const Entry& entry)
{
    if (entry.type != DT_UNKNOWN)
        return entry.type == DT_DIR;
    struct stat st {};
    return ::fstatat(dirFd, entry.name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(st.st_mode);
}

// Puts from in place as to unless something is there already. Returns 0 or errno.
int placeNew(const QByteArray& from, const QByteArray& to)
{
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP)
        return errno;
    // A file system without that flag: look first (this leaves a small window).
    struct stat st {};
    if (::lstat(to.constData(), &st) == 0)
        return EEXIST;
    if (errno != ENOENT)
        return errno;
    return ::rename(from.constData(), to.constData()) == 0 ? 0 : errno;
}

int place(const QByteArray& from, const QByteArray& to, bool replace)
{
    if (!replace)
        return placeNew(from, to);
    return ::rename(from.constData(), to.constData()) == 0 ? 0 : errno;
}

// A free name for a file being made in the folder, hidden until it is complete.
QByteArray temporaryName(const QString& folder)
{
    return encoded(inFolder(folder, QStringLiteral(".tippomatic-")))
        + QByteArray::number(QRandomGenerator::global()->generate64(), 36);
}

// Returns 0 or errno. In the kernel where it can (file systems that share blocks make
// it a clone), else through a buffer from where that stopped.
int copyBytes(int in, int out)
{
    bool anyCopied = false;
    for (;;) {
        const ssize_t n = ::copy_file_range(in, nullptr, out, nullptr, size_t{1} << 30, 0);
        if (n > 0) {
            anyCopied = true;
            continue;
        }
        if (n == 0 && anyCopied)
            return 0;
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && errno != EXDEV && errno != ENOSYS && errno != EOPNOTSUPP && errno != EINVAL)
            return errno;
        break;  // not offered here, or a file that only reads as a stream
    }
    std::vector<char> buffer(1 << 20);
    for (;;) {
        const ssize_t got = ::read(in, buffer.data(), buffer.size());
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return errno;
        if (got == 0)
            return 0;
        for (ssize_t done = 0; done < got;) {
            const ssize_t put = ::write(out, buffer.data() + done, static_cast<size_t>(got - done));
            if (put < 0 && errno == EINTR)
                continue;
            if (put < 0)
                return errno;
            done += put;
        }
    }
}

// Copies an open regular file (bytes, permissions, times) into a hidden file beside
// target, then puts that in place: a failed copy never leaves a cut file, and a link at
// target is replaced rather than written through. Returns 0 or errno.
int copyOpenFile(int in, const struct stat& st, const QString& target, bool replace)
{
    QByteArray temp = encoded(inFolder(folderPart(target), QStringLiteral(".tippomatic-XXXXXX")));
    Descriptor out(::mkostemp(temp.data(), O_CLOEXEC));
    if (out.get() < 0)
        return errno;
    int err = copyBytes(in, out.get());
    const timespec times[2] = {st.st_atim, st.st_mtim};
    if (!err && ::fchmod(out.get(), st.st_mode & 0777) != 0)
        err = errno;
    if (!err && ::futimens(out.get(), times) != 0)
        err = errno;
    if (!err && ::fsync(out.get()) != 0)
        err = errno;
    if (!err && ::close(out.release()) != 0)
        err = errno;
    if (!err)
        err = place(temp, encoded(target), replace);
    if (err)
        ::unlink(temp.constData());
    return err;
}

// The text of a link. Returns 0 or errno.
int readLink(int dirFd, const char* name, QByteArray& text)
{
    for (qsizetype size = 256;; size *= 2) {
        text.resize(size);
        const ssize_t n = ::readlinkat(dirFd, name, text.data(), static_cast<size_t>(size));
        if (n < 0)
            return errno;
        if (n < size) {
            text.resize(n);
            return 0;
        }
    }
}

// Makes a link with the same text at target. Returns 0 or errno.
int copyLink(int dirFd, const char* name, const QString& target, bool replace)
{
    QByteArray text;
    if (const int err = readLink(dirFd, name, text))
        return err;
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QByteArray temp = temporaryName(folderPart(target));
        if (::symlink(text.constData(), temp.constData()) != 0) {
            if (errno == EEXIST)
                continue;
            return errno;
        }
        const int err = place(temp, encoded(target), replace);
        if (err)
            ::unlink(temp.constData());
        return err;
    }
    return EEXIST;
}

// A move between file systems: a file or link is copied, then the source is removed;
// when it cannot be removed the copy goes again, so nothing is left twice.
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

QString withSlashes(const QString& path)
{
    QString p = path;
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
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
    const QString p = withSlashes(path);
    return p == QLatin1String("/") ? QString() : p.mid(p.lastIndexOf(QLatin1Char('/')) + 1);
}

QString folderPart(const QString& path)
{
    const QString p = withSlashes(path);
    const qsizetype slash = p.lastIndexOf(QLatin1Char('/'));
    if (slash < 0)
        return {};
    return slash == 0 ? QStringLiteral("/") : p.left(slash);
}

QString inFolder(const QString& folder, const QString& name)
{
    if (folder.endsWith(QLatin1Char('/')) || folder.endsWith(QLatin1Char('\\')))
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
