/*
 * Finds the home folder for a CLI command and reads a --now time. resolveHome either checks and
 * makes absolute a folder it is given, or asks core::locateHome starting from the executable's
 * folder; when its result is empty, it prints the reason on stderr first.
 */
#include "app/CliShared.h"

#include "core/Paths.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <cstdio>

namespace cli {

QString resolveHome(const QString& home, const char* command)
{
    const QString who = command ? QStringLiteral("tippomatic-cli %1").arg(QLatin1String(command)) : QStringLiteral("tippomatic-cli");
    if (!home.isEmpty()) {
        if (!QFileInfo(home).isDir()) {
            std::fprintf(stderr, "%s: the home folder %s does not exist\n", qPrintable(who), qPrintable(home));
            return QString();
        }
        return QFileInfo(home).absoluteFilePath();
    }
    QString error;
    const QString located = core::locateHome(QCoreApplication::applicationDirPath(), &error);
    if (located.isEmpty())
        std::fprintf(stderr, "%s: %s\n", qPrintable(who), qPrintable(error));
    return located;
}

std::optional<QDateTime> parseNow(const QString& text)
{
    // The text is trimmed, so surrounding spaces pass; a text with seconds only matches the first
    // format, and one without them only the second.
    for (const QString& format : {QStringLiteral("yyyy-MM-dd HH:mm:ss"), QStringLiteral("yyyy-MM-dd HH:mm")}) {
        const QDateTime now = QDateTime::fromString(text.trimmed(), format);
        if (now.isValid())
            return now;
    }
    return std::nullopt;
}

}  // namespace cli
