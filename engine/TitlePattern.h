#pragma once
// Finding windows by a title pattern: without "*" the title must equal the pattern; a
// "*" at the end or the start stands for any text there, at both ends for any text
// around. Used by the window commands and the button editor's window-offset tool.
#include "engine/RunUi.h"
#include "platform/Desktop.h"

#include <QString>
#include <functional>

namespace engine {

bool titleMatches(const QString& title, const QString& pattern, bool caseInsensitive = false);

struct TitleSearch {
    int count = 0;
    QString matchList;           // each matching title followed by a carriage return
    platform::WindowId result = 0;  // the last match walking from the top (lowest in z-order)
};
// Walks the desktop's windows from the top; windows without a title are skipped.
TitleSearch findWindowsByTitle(platform::Desktop& desktop, const QString& pattern, bool caseInsensitive = false);

// When several windows match, a Yes/No warning lists them and asks whether to go on
// with the last one; true for Yes. languageText gives the user-interface text of a number.
bool goOnWithLastMatch(RunUi& ui, const std::function<QString(int)>& languageText, const QString& pattern,
                       const TitleSearch& search);

}  // namespace engine
