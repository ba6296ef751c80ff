#include "engine/OpenFile.h"

#include "core/Paths.h"
#include "platform/Desktop.h"

namespace engine {

namespace {

QString fromHome(const QString& home, const QString& text)
{
    if (!text.startsWith(QLatin1Char('\\')))
        return text;
    return core::ResolvePath(home, text.mid(1));
}

}  // namespace

bool OpenFileWithParameters(platform::Desktop& desktop, const QString& home, const QString& fileAndParameters)
{
    const qsizetype comma = fileAndParameters.indexOf(QLatin1Char(','));
    QString file = fromHome(home, comma < 0 ? fileAndParameters : fileAndParameters.left(comma));
    const QString parameters = comma < 0 ? QString() : fromHome(home, fileAndParameters.mid(comma + 1));
    if (file.isEmpty())
        return false;
    // Paths written the program's way ("C:\...", "~/...") are matched in any letter case;
    // bare program names and addresses are left to the desktop.
    if (core::isAbsoluteProgramPath(file) && !file.contains(QStringLiteral("://")))
        file = core::ResolvePath(home, file);
    return desktop.startProgram(file, parameters);
}

}  // namespace engine
