#pragma once
// The program's command line: a configuration file path, or a start-click request
// "button" + one separator + profile name + "," + button caption.
#include <QString>
#include <QStringList>

namespace core {

struct Session;

struct CommandLine {
    enum class Kind { Empty, ConfigPath, StartClick };
    Kind kind = Kind::Empty;
    QString text;     // the path, or the request after "button" and its separator
};

// The whole text after the program name (arguments joined by one blank).
QString joinArguments(const QStringList& arguments);
CommandLine parseCommandLine(const QString& text);

// Takes the path as the configuration file (ConfigPath). When it does not name an
// existing file ending in "profiles.dat" the path-check message is shown and false
// returned: the program ends.
bool applyConfigPath(Session& session, const QString& path);

// Finds the profile and the button (case-insensitively) and arms the start click;
// beeps and arms nothing when either is missing. Returns whether it was armed.
bool resolveStartClick(Session& session, const QString& request);

}  // namespace core
