/*
 * Runs start-up in a fixed order: the built-in palette and date names, an optional configuration
 * path from the command line, the language table and configuration, then the side files and the
 * start profile. Each fatal step shows its message itself, so RunStartup only returns false and
 * stops there.
 */
#include "core/Startup.h"

#include "core/CommandLine.h"
#include "core/ConfigFile.h"
#include "core/FunctionKeys.h"
#include "core/Session.h"
#include "core/SideFiles.h"

#include <QFileInfo>

namespace core {

bool LoadLanguageTable(Session& session)
{
    const QString path = session.profilesFile(QStringLiteral("Language.txt"));
    FileError error;
    if (!session.languageTable.load(path, &error)) {
        session.errorBox(error, QFileInfo(path).absoluteFilePath());
        return false;
    }
    return true;
}

void ChooseStartProfile(Session& session)
{
    auto& store = session.store;
    // The first profile with a nonzero start mark wins and its mark is cleared; with none, the
    // saved StartProfile stays.
    for (int p = 0; p < kProfileCount; ++p) {
        if (store.profiles[p].startHere() != 0) {
            store.settings.StartProfile = static_cast<int16_t>(p);
            store.profiles[p].StartHere = QStringLiteral("0");
            break;
        }
    }
    session.run.currentProfile = store.settings.StartProfile;
}

bool startClickDue(const Session& session)
{
    const Settings& s = session.store.settings;
    // The command line can force the click with AutoClickOn off, but only when profile and button
    // both lie within 1 to their counts.
    return (s.AutoClickOn == 1 || session.run.startClickRequested) && s.AutoClickProfile > 0
        && s.AutoClickProfile <= kProfileCount && s.AutoClickButton > 0 && s.AutoClickButton <= kButtonCount;
}

bool RunStartup(Session& session, const QString& commandLine)
{
    // Step 1: the fixed tables.
    session.store.palette = kBuiltInPalette;
    session.dateNames.fillBuiltIn();

    // Step 2: a configuration path.
    const CommandLine line = parseCommandLine(commandLine);
    if (line.kind == CommandLine::Kind::ConfigPath && !applyConfigPath(session, line.text))
        return false;

    // Steps 3 and 4.
    if (!LoadLanguageTable(session) || !ReadConfiguration(session, false))
        return false;

    // Step 5.
    session.run.appliedTaskbarButton = session.store.settings.TaskbarButton;

    // Step 6.
    if (line.kind == CommandLine::Kind::StartClick)
        resolveStartClick(session, line.text);

    // Step 7: the timer events follow the function keys once they exist.
    if (!readUserApplications(session))
        return false;
    // Unlike the user application list, these three reads cannot stop start-up; their results are
    // not checked.
    ReadUserKeys(session);
    readColors(session);
    readEndUserMode(session);

    // Step 8.
    ChooseStartProfile(session);

    // Step 9.
    session.run.compactPanelSendMode = 1;
    return true;
}

}  // namespace core
