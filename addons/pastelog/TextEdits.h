#pragma once
// What the history's two editing dialogs do to the clipboard text: remove every
// occurrence of a text, or replace every occurrence by another.
#include <QString>

namespace pastelog {

struct EditResult {
    QString text;
    qsizetype count = 0;  // occurrences changed
};

// Every occurrence of `find`, left to right without overlaps, replaced by `replacement`
// (removed when it is empty). An empty `find` changes nothing.
EditResult replaceEvery(const QString& text, const QString& find, const QString& replacement, bool matchCase);

}  // namespace pastelog
