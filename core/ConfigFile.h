#pragma once
// The configuration file: the whole profile store as numbered lines that have grown
// block by block; the version in the header tells which blocks a file holds.
#include "core/FileError.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace core {

struct Session;
struct Store;

inline const QString kConfigHeaderText = QStringLiteral("Tippomatic Confdat V");
constexpr int kConfigLineCount = 38049;  // lines of a file in the current layout

// 10 x major + minor of the version after the header text ("8.7.3" gives 87.3);
// nothing when the version holds no ".".
std::optional<double> configVersionNumber(const QString& headerLine);

// The pure reader: fills `store` from the file text. Blocks 1..9 must be complete and
// well-formed (else false with *error set); from block 10 on a failing line keeps the old
// value and is noted in *problems when given.
bool parseConfiguration(const QString& text, Store& store, int highestLanguage, bool keepOverrides, FileError* error,
                        QStringList* problems = nullptr);
// The pure writer: the whole store in the current layout, CR LF after every line.
QString serializeConfiguration(const Store& store);

// A redirection: the default file's first line names another configuration file.
bool isRedirectionLine(const QString& firstLine);
// A configuration path given on the command line or by a redirection must name an
// existing file whose name ends in "profiles.dat" (any case).
bool isAcceptableConfigPath(const QString& resolvedPath);
// The built-in two-language message for a path that fails that check: the path as
// given, then what is wrong with the file it resolves to and the rule its name follows.
QString pathCheckMessage(const QString& path, const QString& resolvedPath);
inline const QString kPathCheckTitle = QStringLiteral("Error Message / Fehler Meldung");

// Reads the configuration file of the session into its store (the file named by
// ConfigPath, else Profiles/Profiles.dat with its redirection). On a fatal error the
// error box or the path-check message is shown and false returned: the caller ends the
// program. The store is only changed when the read succeeds.
bool ReadConfiguration(Session& session, bool keepOverrides, QStringList* problems = nullptr);
// Writes the whole store; false (with the message shown) when refused or failed.
bool WriteConfiguration(Session& session);

}  // namespace core
