#pragma once
// The compact panel's rules without its window: which list entries a profile gives, in
// which order, the survey text, and the search walk across entries, texts and profiles.
// QtCore only, so the rules are tested as tables on a store.
#include "core/ProfileStore.h"

#include <QString>
#include <vector>

namespace panel::compact {

// One list entry: a button's name, or its name with "_R" for its right-click text.
struct Entry {
    QString name;
    int button = 0;
    bool right = false;
    bool operator==(const Entry&) const = default;
};

// The labels of buttons without a caption (language texts 274 and 276).
struct EntryTexts {
    QString pictureOnly;
    QString noCaption;
};

// Longest caption shown in the lists.
constexpr int kNameLength = 16;
// Width of the name column of the survey.
constexpr int kSurveyNameWidth = 15;
constexpr char kRightSuffix[] = "_R";

// The name a button is listed under: its caption on one line, trimmed and cut, or the
// label in parentheses when it has none.
QString entryName(const core::Button& button, const EntryTexts& texts);
// The entries of a profile, in button order or sorted by name (case ignored; equal names
// keep button order, so "_R" follows its base entry unless another name comes between).
std::vector<Entry> buildEntries(const core::Profile& profile, const EntryTexts& texts, bool byNumber);
// The macro text an entry shows and sends.
const QString& entryText(const core::Profile& profile, const Entry& entry);

// The survey: heading, an empty line, then each entry padded with dots, ": " and its
// text on one line (line breaks shown as a pilcrow). CR LF line ends.
QString surveyText(const QString& heading, const core::Profile& profile, const std::vector<Entry>& entries);

// Where a search stands: profile slot (0..9), entry of that profile's list, and the
// position in the entry's text (0 = the name is next, 1 = name tested, n > 1 = 1-based
// character after the last hit in the text).
struct SearchPoint {
    int profile = 0;
    int entry = 0;
    int position = 0;
};

struct SearchHit {
    bool found = false;
    SearchPoint at;         // where the walk stopped: the entry and the position after the hit
    bool inName = false;
    int textStart = 0;      // 0-based start of the hit in the entry's text
    int textLength = 0;
};

// Walks from `from` to the last entry of profile 10, testing each entry's name once
// (when its position is 0) and then its text from the position on, case ignored and the
// search text taken literally. Later profiles start at their first entry.
SearchHit searchWalk(const core::Store& store, const EntryTexts& texts, bool byNumber, const QString& searchText,
                     SearchPoint from);

// A request the compact panel leaves for the main window.
struct PanelRequest {
    enum Mode { Application = 0, Clipboard = 1, Editor = 2, Printer = 3 };
    int mode = Application;
    int profile = 0;   // slot 0..9
    int button = 0;
    bool right = false;
    bool edit = false;  // open the button editor on the button instead of running it
};

}  // namespace panel::compact
