#pragma once
// Qt's own dialogs (files, colours, fonts, printing) and standard buttons in the language
// the program shows: the toolkit's translations for the chosen language column.
#include <QLocale>
#include <QString>
#include <QTranslator>
#include <memory>
#include <optional>

namespace panel {

// The language a language column's name ("Deutsch", "German", "Français") stands for: the
// one whose own or English name it is, in any letter case. Nothing for other names.
std::optional<QLocale> localeOfLanguageName(const QString& name);

class QtTranslations {
public:
    ~QtTranslations();
    // Installs the toolkit's translations for the named language in place of those of
    // the language before. False when there are none for it (English needs none).
    bool apply(const QString& languageName);

private:
    std::unique_ptr<QTranslator> translator_;
};

}  // namespace panel
