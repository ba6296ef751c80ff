#pragma once
// The system calls under the disk operations: open folders and their entries, putting a
// file in place with or without replacing, whole-file and link copies. Functions that
// return int give 0 or the errno of the failure.
#include <QByteArray>
#include <QString>

#include <string>
#include <sys/stat.h>
#include <utility>
#include <vector>

namespace commands::disk {

QByteArray encoded(const QString& path);
QString decoded(const std::string& name);

// Closes a file descriptor when it goes out of scope.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor();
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
bool listFolder(int dirFd, std::vector<Entry>& entries);
// Whether an entry is a folder (a link to one is not).
bool entryIsFolder(int dirFd, const Entry& entry);

// Puts from in place as to unless something is there already.
int placeNew(const QByteArray& from, const QByteArray& to);
int place(const QByteArray& from, const QByteArray& to, bool replace);

// Copies an open regular file (bytes, permissions, times) into a hidden file beside
// target, then puts that in place: a failed copy never leaves a cut file, and a link at
// target is replaced rather than written through.
int copyOpenFile(int in, const struct stat& st, const QString& target, bool replace);
// Makes a link with the same text as the link name in the open folder (AT_FDCWD: a path).
int copyLink(int dirFd, const char* name, const QString& target, bool replace);

}  // namespace commands::disk
