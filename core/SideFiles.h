#pragma once
// The small files beside the configuration file that start-up reads.
#include "core/FileError.h"
#include "core/ProfileStore.h"

#include <QString>
#include <QStringList>

namespace core {

struct DateNames;
struct Session;

// User application list and user date names (Profiles/UserApp.dat). The list always
// ends with one empty entry. On error *error is set and *errorLine names the line.
struct UserAppContent {
    QStringList applications;
    QStringList userDateNames;  // up to 19: day names 1..7, then month names 1..12
};
bool parseUserApplications(const QString& text, UserAppContent& content, FileError* error);
// What a line of Profiles/UserApp.dat is (lineNumber counts from 1): the first four are
// not read, an empty one is an error, ";" starts a comment.
enum class UserAppLineKind { Header, Empty, Comment, UserDate, Application };
UserAppLineKind userAppLineKind(int lineNumber, QStringView line);
bool readUserApplications(Session& session);  // shows the error box; false = program ends

// One entry of the user application list: name "*" program, optionally "*" parameters.
struct UserAppEntry {
    QString name;
    QString program;
    QString parameters;
};
UserAppEntry parseUserAppEntry(const QString& line);

// Palette entries 1..14 from Profiles/Colors.dat; stops silently at the first problem.
// Returns the number of entries changed; *problem (when given) says why reading stopped early.
int parseColors(const QString& text, Palette& palette, QString* problem = nullptr);
int readColors(Session& session, QString* problem = nullptr);
// The file's text for entries 1..14 of the palette, after the given first line (which
// the reader skips), one decimal number a line.
QString formatColors(const Palette& palette, const QString& firstLine);

// End-user mode from the first line of Profiles/EndUserMode.dat.
bool parseEndUserMode(const QString& text);
bool readEndUserMode(Session& session);

}  // namespace core
