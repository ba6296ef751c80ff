#include "commands/FileSystemCalls.h"

#include "commands/DiskOperations.h"

#include <QFile>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

namespace commands::disk {

namespace {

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

}  // namespace

QByteArray encoded(const QString& path) { return QFile::encodeName(path); }
QString decoded(const std::string& name) { return QFile::decodeName(name.c_str()); }

Descriptor::~Descriptor()
{
    if (fd_ >= 0)
        ::close(fd_);
}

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

bool entryIsFolder(int dirFd, const Entry& entry)
{
    if (entry.type != DT_UNKNOWN)
        return entry.type == DT_DIR;
    struct stat st {};
    return ::fstatat(dirFd, entry.name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(st.st_mode);
}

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

}  // namespace commands::disk
