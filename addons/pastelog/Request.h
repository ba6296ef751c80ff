#pragma once
// What pastelog was started for: its parameter is the panel's language number, for the
// clipboard edits followed by "|1" (remove a text) or "|2" (replace a text).
#include <QString>

namespace pastelog {

enum class Mode { History, Remove, Replace };

struct Request {
    QString languageNumber;  // the text before "|", as the program wrote it
    Mode mode = Mode::History;
};

// Anything else after "|" shows the history, as no parameter does.
Request parseRequest(const QString& parameter);

}  // namespace pastelog
