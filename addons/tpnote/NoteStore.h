#pragma once
// The memo pad's notes: one text file per profile and button in the home's
// Profiles/Notes folder ("p01-b013.txt" for profile slot 0, button index 12), and one
// general note ("general.txt") for the memo pad started by hand.
#include "core/FileError.h"
#include "tpnote/HandOver.h"

#include <QString>

#include <optional>

namespace tpnote {

// The note of a button, or the general note (nullopt).
using NoteKey = std::optional<ButtonRef>;

// A note is typed by hand; a file beyond this size is not one and is left untouched.
constexpr qint64 kMaxNoteBytes = 1024 * 1024;

QString notePath(const QString& home, const NoteKey& key);

struct Note {
    enum class Status { Read, Missing, TooLarge, Unreadable };
    Status status = Status::Missing;
    QString text;  // lines end with LF
    QString detail;
};

Note readNote(const QString& home, const NoteKey& key, qint64 maxBytes = kMaxNoteBytes);

// Writes the note atomically with CR LF line ends; an empty note removes its file.
bool writeNote(const QString& home, const NoteKey& key, const QString& text, core::FileError* error);

}  // namespace tpnote
