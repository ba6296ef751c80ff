/*
 * Builds FileError values: named factories for fixed error numbers, translations of errno and
 * QFileDevice codes into the same numbers and descriptions, and the error box text made from them.
 * fromQFile falls back to fromErrno where Qt's open error does not tell the causes apart.
 */
#include "core/FileError.h"

#include <QFileDevice>
#include <cerrno>

namespace core {

FileError FileError::fileNotFound() { return {53, QStringLiteral("File not found")}; }
FileError FileError::inputPastEnd() { return {62, QStringLiteral("Input past end of file")}; }
// Shares number 13 with typeMismatch; only the description tells the two apart.
FileError FileError::badFormat(const QString& what) { return {13, what}; }
FileError FileError::invalidArgument() { return {5, QStringLiteral("Invalid procedure call or argument")}; }
FileError FileError::overflow() { return {6, QStringLiteral("Overflow")}; }
FileError FileError::outOfMemory() { return {7, QStringLiteral("Out of memory")}; }
FileError FileError::subscriptOutOfRange() { return {9, QStringLiteral("Subscript out of range")}; }
FileError FileError::typeMismatch() { return {13, QStringLiteral("Type mismatch")}; }

FileError FileError::fromErrno(int err)
{
    switch (err) {
    // errno 0 yields the default FileError with number 0, so isError() is false.
    case 0: return {};
    case ENOENT: return fileNotFound();
    case ENOTDIR: return {76, QStringLiteral("Path not found")};
    case EACCES:
    case EPERM:
    case EROFS: return {70, QStringLiteral("Permission denied")};
    case ENOSPC: return {61, QStringLiteral("Disk full")};
    case EISDIR: return {75, QStringLiteral("Path/File access error")};
    case ENAMETOOLONG: return {52, QStringLiteral("Bad file name or number")};
    case EEXIST: return {58, QStringLiteral("File already exists")};
    // ENOTEMPTY shares 75 with EISDIR, EINVAL reuses invalidArgument's 5, and any errno not listed
    // becomes 57.
    case ENOTEMPTY: return {75, QStringLiteral("Path/File access error")};
    case EXDEV: return {74, QStringLiteral("Can't rename with different drive")};
    case EINVAL: return invalidArgument();
    default: return {57, QStringLiteral("Device I/O error")};
    }
}

FileError FileError::fromQFile(int qfileError, const QString& qtText)
{
    switch (qfileError) {
    case QFileDevice::NoError: return {};
    case QFileDevice::PermissionsError: return {70, QStringLiteral("Permission denied")};
    case QFileDevice::ResourceError: return {61, QStringLiteral("Disk full")};
    // errno is read as the failed open left it, so this must be called straight after the QFile
    // call, before anything else can change errno. ENOENT then gives 53 and EACCES gives 70.
    case QFileDevice::OpenError:
        // Qt folds "missing" and "not allowed" into one code; errno tells them apart.
        if (errno == ENOENT || errno == EACCES || errno == EPERM || errno == EROFS || errno == ENOTDIR || errno == EISDIR)
            return fromErrno(errno);
        // Any other open failure keeps Qt's own text, when there is one, under number 75.
        return {75, qtText.isEmpty() ? QStringLiteral("Path/File access error") : qtText};
    default: return {57, qtText.isEmpty() ? QStringLiteral("Device I/O error") : qtText};
    }
}

QString errorBoxText(const FileError& error, const QString& path)
{
    // Number 53 with path /a/b gives "File not found (53)", then CR LF and /a/b.
    QString text = error.description + QStringLiteral(" (") + QString::number(error.number) + QLatin1Char(')');
    if (!path.isEmpty())
        text += QStringLiteral("\r\n") + path;
    return text;
}

}  // namespace core
