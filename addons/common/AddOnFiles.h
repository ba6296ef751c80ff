#pragma once
// Reading the program's text files from an add-on without being taken down by one that
// is far larger than such a file ever is (a user's mistake or a damaged disk).
#include "core/FileError.h"

#include <QString>

namespace addons {

// Larger than any help page or list the program writes, small enough to read at once.
constexpr qint64 kMostFileBytes = 4 * 1024 * 1024;

struct TextFile {
    QString text;
    core::FileError error;  // set when the file could not be read
    bool tooLarge = false;  // the file holds more than was asked for; nothing was read
    bool ok() const { return !error.isError() && !tooLarge; }
};

// The whole file as the program reads its text files (UTF-8, else Windows-1252).
TextFile readTextFileUpTo(const QString& path, qint64 maxBytes = kMostFileBytes);

}  // namespace addons
