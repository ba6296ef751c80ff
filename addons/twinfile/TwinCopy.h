#pragma once
// The file duplicator's rules: which path a clipboard text names, the name a copy gets
// beside its original ("name (2).ext", the next free number), and copying a file or a
// whole folder so that the copy appears complete or not at all.
#include <QString>
#include <optional>

namespace twinfile {

// A clipboard text as a path: its first line, blanks and quotes around it dropped, a
// "file://" address or "~/" taken as the file it means. Only absolute paths count; the
// root folder is never one to copy.
std::optional<QString> pathFromClipboardText(const QString& text);

// The first free "name (n).ext" beside `path`, n from 2; a name that already ends in
// " (n)" counts on from its stem. Folders and names without a dot get " (n)" at the end.
QString nextFreeName(const QString& path);
// The same for a copy of `source` into `folder`: its own name while that is free.
QString freeNameIn(const QString& folder, const QString& source);

struct CopyResult {
    bool ok = false;
    QString error;  // why not, for the user
};

// Copies a file or a folder with everything in it to `target`, which must not exist.
// The copy is made under a temporary name in the target's folder and renamed when it is
// complete, so a failure leaves nothing behind. Links inside a folder are copied as
// links; other special files are skipped.
CopyResult copyEntry(const QString& source, const QString& target);

}  // namespace twinfile
