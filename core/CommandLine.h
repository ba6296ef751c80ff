#pragma once
// The program's command line: a configuration file path, or a start-click request
// "button" + one separator + profile name + "," + button caption.
#include <QString>
#include <QStringList>
#include <optional>

namespace core {

struct Session;
struct Store;

struct CommandLine {
    enum class Kind { Empty, ConfigPath, StartClick };
    Kind kind = Kind::Empty;
    QString text;     // the path, or the request after "button" and its separator
};

// The whole text after the program name (arguments joined by one blank).
QString joinArguments(const QStringList& arguments);
CommandLine parseCommandLine(const QString& text);

// "tippomatic 8.7.3": the program's name and version.
QString versionLine(const QString& program);
// For "--version", "--help" or "-h" as the whole command line of a GUI build: the text
// to print on standard output, the program then ends at once (no display needed).
// Nothing for any other command line.
std::optional<QString> informationRequest(const QString& program, const QStringList& arguments);

// Takes the path as the configuration file (ConfigPath). When it does not name an
// existing file ending in "profiles.dat" the path-check message is shown and false
// returned: the program ends.
bool applyConfigPath(Session& session, const QString& path);

// A button of the store, by index (profile 0..9, button 0..249).
struct ButtonPlace {
    int profile = 0;
    int button = 0;
};
// The button a request "PROFILE,CAPTION" names: the first profile of that name and in it
// the first button of that caption, both compared without regard to case.
std::optional<ButtonPlace> findRequestedButton(const Store& store, const QString& request);

// Finds the profile and the button (case-insensitively) and arms the start click;
// beeps and arms nothing when either is missing. Returns whether it was armed.
bool resolveStartClick(Session& session, const QString& request);

}  // namespace core
