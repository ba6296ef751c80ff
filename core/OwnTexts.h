#pragma once
// The program's own texts for captions the language table has no number for: English
// and German pairs in one table. The English caption is the key; the German one is shown
// while the language chosen is German.
#include <QString>
#include <span>

namespace core {

struct Session;

struct OwnTextPair {
    const char* english;
    const char* german;
};

// Every pair of the table.
std::span<const OwnTextPair> ownTextPairs();

// Whether a language column is German, by its own name (text 1, "Deutsch").
bool isGermanLanguage(const QString& languageName);

// `english` in German when `german` is set and the table knows the caption, else as
// given. A caption is matched as it stands, then without its '&' mark, then without a
// trailing " :", ":", " ..." or "..." (which is put back).
QString ownText(const QString& english, bool german);

// The same for the session's current language.
bool germanChosen(const Session& session);
QString OwnText(const Session& session, const QString& english);

}  // namespace core
