#pragma once
// What every add-on needs to know about where and for whom it runs: the program's home
// folder (its profiles and data files) and the language the panel speaks.
#include <QString>

namespace addons {

// The home: $TIPPOMATIC_HOME, else the nearest folder at or above this executable's
// folder that holds Profiles/ (the program copies its add-ons into its home), else the
// standard data folder.
QString homeFolder();

// The language column for a language number given on the command line (0 English,
// 1 German as in the language table); anything else falls back to English.
enum class Language { English, German };
Language languageFromNumber(const QString& number);
// For add-ons the program starts without a language number: the desktop's language.
Language systemLanguage();

// One user-interface text in both languages; pick() chooses.
struct Text {
    const char* english;
    const char* german;
    QString pick(Language language) const;
};

}  // namespace addons
