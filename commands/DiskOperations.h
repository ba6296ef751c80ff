#pragma once
// Copying, moving, renaming and deleting files and folders for the disk commands, on
// the real file system. Paths come in resolved (absolute, "/" separated; a "\" is part
// of a name). Nothing is asked before a file is deleted or overwritten; every failure
// goes to a sink that decides whether the operation goes on with its next step.
// Symbolic links are removed, moved and copied as links: no operation follows one out
// of the folder it names.
#include "core/FileError.h"

#include <QString>
#include <functional>

namespace commands::disk {

struct Failure {
    core::FileError error;
    QString path;  // the file or folder that failed
};
// Returns true when the operation goes on with its next step (the run's ignore mode).
using FailureSink = std::function<bool(const Failure&)>;

// The last part of a path (separators at the end ignored).
QString namePart(const QString& path);
// The path without its last part and separator ("/" for a name at the root).
QString folderPart(const QString& path);
// folder, one "/" unless it ends with one, name.
QString inFolder(const QString& folder, const QString& name);
bool hasWildcards(const QString& name);
// "*" any text, "?" one character, in any letter case; a pattern ending in ".*" also
// takes names without that extension ("*.*" takes every name).
bool matchesPattern(const QString& name, const QString& pattern);

// The file source to folder/name of source. An existing file there is replaced whole,
// and only once the copy is complete; a link standing there is replaced, not written
// through.
void copyFile(const QString& source, const QString& folder, const FailureSink& failed);
// Makes folder/name of source and copies the plain files directly in source into it
// (names starting with "." count as hidden and stay; links are copied as links).
void copyFolderFiles(const QString& source, const QString& folder, const FailureSink& failed);
// Moves source to folder/name of source; never replaces what is there. Files and links
// also move to another file system (copied, then removed), folders only within one.
void move(const QString& source, const QString& folder, const FailureSink& failed);
// Renames path to newName in its own folder; never replaces what is there.
void rename(const QString& path, const QString& newName, const FailureSink& failed);
// With wildcards in the last part: deletes every matching entry of the folder that is
// not a folder. Without: deletes the file or link, or removes the folder (which must
// be empty).
void remove(const QString& path, const FailureSink& failed);
void makeFolder(const QString& path, const FailureSink& failed);
// Deletes every entry of the folder that is not a folder (files, links, whatever their
// names); subfolders and what they hold stay. One pass over the folder.
void clearFolder(const QString& folder, const FailureSink& failed);

}  // namespace commands::disk
