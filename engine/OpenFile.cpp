/*
 * Resolves the "file[,parameters]" texts and whole texts that buttons hand over, then gives each
 * to the desktop as a program to start or a document to open. fromHome and isAddress are the
 * shared tests. localFileOf decides whether the file part is a local path, and
 * OpenFileWithParameters uses it to change the current folder before starting. OpenWholeText never
 * splits at a comma.
 */
#include "engine/OpenFile.h"

#include "core/Paths.h"
#include "platform/Desktop.h"

#include <QDir>
#include <QFileInfo>

namespace engine {

namespace {

QString fromHome(const QString& home, const QString& text)
{
    // Only a leading backslash means the home: "\manual\index.txt" resolves "manual\index.txt"
    // against home, and any other text comes back unchanged.
    if (!text.startsWith(QLatin1Char('\\')))
        return text;
    return core::ResolvePath(home, text.mid(1));
}

// A "://" anywhere in the text counts, so both web and file addresses are left to the desktop.
bool isAddress(const QString& text) { return text.contains(QStringLiteral("://")); }

}  // namespace

std::optional<QString> localFileOf(const QString& home, const QString& fileAndParameters)
{
    const qsizetype comma = fileAndParameters.indexOf(QLatin1Char(','));
    // The file is everything before the first comma, or the whole text when there is no comma.
    const QString file = fromHome(home, comma < 0 ? fileAndParameters : fileAndParameters.left(comma));
    // Paths written the program's way ("C:\...", "~/...") are matched in any letter case;
    // bare program names and addresses are left to the desktop.
    if (file.isEmpty() || !core::isAbsoluteProgramPath(file) || isAddress(file))
        return std::nullopt;
    return core::ResolvePath(home, file);
}

bool OpenFileWithParameters(platform::Desktop& desktop, const QString& home, const QString& fileAndParameters)
{
    const qsizetype comma = fileAndParameters.indexOf(QLatin1Char(','));
    QString file = fromHome(home, comma < 0 ? fileAndParameters : fileAndParameters.left(comma));
    // Parameters get the same backslash rule, so in "prog,\doc.txt" the parameter becomes a path
    // under the home.
    const QString parameters = comma < 0 ? QString() : fromHome(home, fileAndParameters.mid(comma + 1));
    if (file.isEmpty())
        return false;
    // localFileOf splits and resolves the original text again, so file is replaced only for
    // absolute program paths; bare names keep what fromHome gave.
    if (const std::optional<QString> local = localFileOf(home, fileAndParameters)) {
        file = *local;
        const QString folder = QFileInfo(file).absolutePath();
        // The folder becomes current only when it exists, and the process-wide current folder
        // stays changed after this returns.
        if (QFileInfo(folder).isDir())
            QDir::setCurrent(folder);
    }
    return desktop.startProgram(file, parameters);
}

bool OpenWholeText(platform::Desktop& desktop, const QString& home, const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return false;
    QString target = trimmed;
    // Addresses go out untouched, before any path resolution.
    if (isAddress(trimmed))
        return desktop.openDocument(trimmed);
    if (core::isAbsoluteProgramPath(trimmed))
        target = core::ResolvePath(home, trimmed);
    const QFileInfo info(target);
    // Only an existing executable file is started; folders and other files go to the default
    // handler, and a text that names nothing reaches it as written or resolved.
    if (info.isFile() && info.isExecutable())
        return desktop.startProgram(info.absoluteFilePath());
    return desktop.openDocument(info.exists() ? info.absoluteFilePath() : target);
}

}  // namespace engine
