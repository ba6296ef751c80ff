#pragma once
// The desktop's installed applications, from the .desktop files of the XDG data folders,
// as entries for the user application list.
#include "exepicker/UserAppList.h"

#include <optional>

namespace exepicker {

// One .desktop file's text as an entry: its name (in the language given, "de" or "",
// when it has one), the program of its Exec line and the rest of that line as
// parameters, without the placeholders for files and addresses. Nothing for files that
// are no application, hidden ones, terminal programs and Exec lines the list cannot hold.
std::optional<Application> applicationOfDesktopFile(const QString& text, const QString& language);

// The folders searched, most important first: $XDG_DATA_HOME/applications, then those of
// $XDG_DATA_DIRS (default /usr/local/share and /usr/share).
QStringList applicationFolders();

// Every application of those folders (and their subfolders), by name; a file of the same
// id in an earlier folder hides the later one.
std::vector<Application> installedApplications(const QStringList& folders, const QString& language);

}  // namespace exepicker
