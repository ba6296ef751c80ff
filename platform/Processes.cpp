#include "platform/Processes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <csignal>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

namespace platform {

namespace {

bool ownedByUs(int64_t pid)
{
    struct stat info {};
    const QByteArray path = QByteArrayLiteral("/proc/") + QByteArray::number(static_cast<qlonglong>(pid));
    // Never ourselves, never the first process of the system or container.
    return pid > 1 && pid != getpid() && ::stat(path.constData(), &info) == 0 && info.st_uid == getuid();
}

// The executable's file name; a process whose executable cannot be read (a kernel
// thread, a zombie) has none.
QString executableOf(int64_t pid)
{
    QString target = QFile::symLinkTarget(QStringLiteral("/proc/%1/exe").arg(pid));
    if (target.isEmpty())
        return {};
    static const QString deleted = QStringLiteral(" (deleted)");
    if (target.endsWith(deleted))
        target.chop(deleted.size());
    return QFileInfo(target).fileName();
}

}  // namespace

QString executableNameOf(const QString& name)
{
    QString base = name.trimmed();
    base.replace(QLatin1Char('\\'), QLatin1Char('/'));
    base = base.section(QLatin1Char('/'), -1);
    if (base.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive))
        base.chop(4);
    return base;
}

std::vector<int64_t> userProcessesNamed(const QString& name)
{
    std::vector<int64_t> found;
    const QString wanted = executableNameOf(name);
    if (wanted.isEmpty())
        return found;
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& entry : entries) {
        bool ok = false;
        const int64_t pid = entry.toLongLong(&ok);
        if (ok && ownedByUs(pid) && executableOf(pid) == wanted)
            found.push_back(pid);
    }
    return found;
}

bool signalUserProcess(int64_t pid, bool force)
{
    if (!ownedByUs(pid))
        return false;
    return ::kill(static_cast<pid_t>(pid), force ? SIGKILL : SIGTERM) == 0;
}

}  // namespace platform
