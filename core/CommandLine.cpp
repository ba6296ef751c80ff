/*
 * Turns the command line into actions on a Session. parseCommandLine sorts the joined arguments
 * into empty, configuration path or start-click request. applyConfigPath then checks a path and
 * stores it in the run state, and resolveStartClick looks the requested button up with
 * findRequestedButton and arms the click through the stored settings. informationRequest answers
 * --version and --help before any of this, without a session.
 */
#include "core/CommandLine.h"

#include "core/ConfigFile.h"
#include "core/Paths.h"
#include "core/Pieces.h"
#include "core/RunState.h"
#include "core/Session.h"

namespace core {

QString joinArguments(const QStringList& arguments) { return arguments.join(QLatin1Char(' ')); }

CommandLine parseCommandLine(const QString& text)
{
    // The prefix test comes first and ignores case: "Button Work,Save" gives StartClick with
    // "Work,Save", since mid(7) skips the word and one separator character; "button" alone gives
    // an empty request.
    if (text.left(6).toLower() == QLatin1String("button"))
        return {CommandLine::Kind::StartClick, text.mid(7)};
    if (text.isEmpty())
        return {};
    // Anything else is taken as a path, however it looks, and is only checked later by
    // applyConfigPath.
    return {CommandLine::Kind::ConfigPath, text};
}

QString versionLine(const QString& program) { return program + QLatin1Char(' ') + kProgramVersion + QLatin1Char('\n'); }

std::optional<QString> informationRequest(const QString& program, const QStringList& arguments)
{
    // Only a lone argument qualifies: "--version x" falls through to the normal start.
    if (arguments.size() != 1)
        return std::nullopt;
    if (arguments[0] == QLatin1String("--version"))
        return versionLine(program);
    if (arguments[0] != QLatin1String("--help") && arguments[0] != QLatin1String("-h"))
        return std::nullopt;
    return QStringLiteral(
               "Usage: %1 [CONFIG-PATH]\n"
               "       %1 button PROFILE,CAPTION\n"
               "\n"
               "A small always-on-top panel of buttons: a click types the button's macro into\n"
               "the window you worked in before.\n"
               "\n"
               "  CONFIG-PATH             a configuration file to use instead of\n"
               "                          Profiles/Profiles.dat; it must exist and its name\n"
               "                          must end in profiles.dat (any case)\n"
               "  button PROFILE,CAPTION  click that button once after start\n"
               "  --version               print the name and version, then end\n"
               "  -h, --help              this text\n"
               "\n"
               "One panel runs per configuration file: a later start on the same file brings\n"
               "the running panel to the front (with button: has it click the button) and\n"
               "ends.\n"
               "\n"
               "The data lives in the home folder: $TIPPOMATIC_HOME, else the program's folder\n"
               "when it holds Profiles/, else $XDG_DATA_HOME/tippomatic. The panel needs an\n"
               "X11 display (under Wayland: XWayland).\n")
        .arg(program);
}

bool applyConfigPath(Session& session, const QString& path)
{
    const QString resolved = ResolvePath(session.home, path);
    if (!isAcceptableConfigPath(resolved)) {
        session.notifier().message(Notifier::Icon::Warning, kPathCheckTitle, pathCheckMessage(path, resolved));
        return false;
    }
    // The resolved form is what gets stored and later read by ReadConfiguration.
    session.run.ConfigPath = resolved;
    return true;
}

std::optional<ButtonPlace> findRequestedButton(const Store& store, const QString& request)
{
    const QString profileName = GetPiece(request, 1);
    const QString caption = GetPiece(request, 2);
    for (int p = 0; p < kProfileCount; ++p) {
        if (store.profiles[p].Name.compare(profileName, Qt::CaseInsensitive) != 0)
            continue;
        for (int b = 0; b < kButtonCount; ++b)
            if (store.profiles[p].Buttons[b].Caption.compare(caption, Qt::CaseInsensitive) == 0)
                return ButtonPlace{p, b};
        // The search ends at the first profile whose name matches, even when none of its buttons
        // has the caption; a later profile of the same name is never searched.
        break;
    }
    return std::nullopt;
}

bool resolveStartClick(Session& session, const QString& request)
{
    if (const auto place = findRequestedButton(session.store, request)) {
        // The settings hold 1-based numbers: place {2, 9} is stored as profile 3, button 10.
        session.store.settings.AutoClickProfile = static_cast<int16_t>(place->profile + 1);
        session.store.settings.AutoClickButton = static_cast<int16_t>(place->button + 1);
        session.run.startClickRequested = true;
        return true;
    }
    session.notifier().beep();
    // A failed lookup is remembered in startClickBeep besides the beep itself.
    session.run.startClickBeep = true;
    return false;
}

}  // namespace core
