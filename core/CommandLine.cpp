#include "core/CommandLine.h"

#include "core/ConfigFile.h"
#include "core/Paths.h"
#include "core/Pieces.h"
#include "core/Session.h"

namespace core {

QString joinArguments(const QStringList& arguments) { return arguments.join(QLatin1Char(' ')); }

CommandLine parseCommandLine(const QString& text)
{
    if (text.left(6).toLower() == QLatin1String("button"))
        return {CommandLine::Kind::StartClick, text.mid(7)};
    if (text.isEmpty())
        return {};
    return {CommandLine::Kind::ConfigPath, text};
}

bool applyConfigPath(Session& session, const QString& path)
{
    const QString resolved = ResolvePath(session.home, path);
    if (!isAcceptableConfigPath(resolved)) {
        session.notifier().message(Notifier::Icon::Warning, kPathCheckTitle, pathCheckMessage(path));
        return false;
    }
    session.run.ConfigPath = resolved;
    return true;
}

bool resolveStartClick(Session& session, const QString& request)
{
    const QString profileName = GetPiece(request, 1);
    const QString caption = GetPiece(request, 2);
    const auto& profiles = session.store.profiles;
    for (int p = 0; p < kProfileCount; ++p) {
        if (profiles[p].Name.compare(profileName, Qt::CaseInsensitive) != 0)
            continue;
        for (int b = 0; b < kButtonCount; ++b) {
            if (profiles[p].Buttons[b].Caption.compare(caption, Qt::CaseInsensitive) != 0)
                continue;
            session.store.settings.AutoClickProfile = static_cast<int16_t>(p + 1);
            session.store.settings.AutoClickButton = static_cast<int16_t>(b + 1);
            session.run.startClickRequested = true;
            return true;
        }
        break;
    }
    session.notifier().beep();
    session.run.startClickBeep = true;
    return false;
}

}  // namespace core
