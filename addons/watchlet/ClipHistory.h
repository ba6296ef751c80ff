#pragma once
// The texts the clipboard monitor has seen, newest first, and how one is shown: a line
// of summary, its character codes.
#include "watchlet/WatchletOptions.h"

#include <QDateTime>
#include <QString>
#include <deque>
#include <optional>

namespace watchlet {

constexpr int kMostEntries = 200;
// Longer texts are not fetched from their owner at all.
constexpr qsizetype kMostTextBytes = 1024 * 1024;

struct ClipEntry {
    QDateTime time;
    std::optional<QString> text;  // nothing: too long or its owner did not answer
};

class ClipHistory {
public:
    // Adds a clipboard change; false (nothing added) for an empty text (a picture or
    // other data), for bytes that are no text (some programs hand a picture over as
    // "text") and for the text already newest (copied back from the list).
    bool add(const QDateTime& time, const std::optional<QString>& text);
    const std::deque<ClipEntry>& entries() const { return entries_; }
    void clear() { entries_.clear(); }

private:
    std::deque<ClipEntry> entries_;
};

// Bytes of a picture or a program read as text: a NUL, or more than one in twenty of
// the first characters unreadable (not UTF-8) or control characters.
bool looksBinary(const QString& text);

// One line for the list: the text's lines joined with " ⏎ ", cut to `maxChars` with "…".
QString summaryOf(const QString& text, int maxChars);
// The codes of the text's first `maxChars` characters (Unicode code points), separated by
// blanks; "…" when the text is longer.
QString codesOf(const QString& text, Codes codes, int maxChars);

}  // namespace watchlet
