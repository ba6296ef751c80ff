#pragma once
// The home folder (where Profiles, manual, picmem and app live) and path resolution.
#include <QString>

namespace core {

// The home: $TIPPOMATIC_HOME if set; else the executable's folder when it holds a
// Profiles folder (portable install); else $XDG_DATA_HOME/tippomatic
// (~/.local/share/tippomatic). A home without a Profiles folder is created and seeded
// from the shipped defaults. On failure returns "" and sets *error.
QString locateHome(const QString& executableDir, QString* error = nullptr);

// Folder the shipped defaults are copied from: the installed copy beside the program
// (<prefix>/share/tippomatic for <prefix>/bin), the configured installation, else the
// source tree.
QString shippedDataDir(const QString& executableDir = {});

// Copies every shipped file that the home does not have yet. Returns false when a copy failed.
bool seedHome(const QString& home, const QString& dataDir, QString* error = nullptr);

// A path as the program's texts and files write it: "\" becomes "/"; a path starting
// with "/" or "~/", or holding ":", is absolute; anything else is relative to home. Each
// component that does not exist as written is matched case-insensitively in its folder.
QString ResolvePath(const QString& home, const QString& path);

// True for the forms ResolvePath takes as absolute.
bool isAbsoluteProgramPath(const QString& path);

// Standard locations below the home.
QString profilesPath(const QString& home, const QString& fileName);

}  // namespace core
