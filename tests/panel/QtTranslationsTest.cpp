// Qt's own dialogs follow the program's language: the language column's name finds the
// toolkit's translations, and switching back to English takes them away again.
#include "panel/QtTranslations.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <gtest/gtest.h>

// The name table takes native, English and lower-case spellings alike: "Deutsch", "German" and
// "deutsch" all give German. An empty name, a plain column title or an unknown language gives no
// locale at all.
TEST(QtTranslations, ALanguageColumnNameNamesItsLanguage)
{
    struct Case {
        const char* name;
        QLocale::Language language;
    };
    const Case cases[] = {
        {"Deutsch", QLocale::German}, {"German", QLocale::German},   {"deutsch", QLocale::German},
        {"English", QLocale::English}, {"Français", QLocale::French}, {"Español", QLocale::Spanish},
        {"Italiano", QLocale::Italian},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto locale = panel::localeOfLanguageName(QString::fromUtf8(c.name));
        ASSERT_TRUE(locale.has_value());
        EXPECT_EQ(locale->language(), c.language);
    }
    for (const char* unknown : {"", "Column 3", "Elbisch"})
        EXPECT_FALSE(panel::localeOfLanguageName(QString::fromUtf8(unknown)).has_value()) << unknown;
}

TEST(QtTranslations, TheStandardButtonsSpeakTheChosenLanguage)
{
    // Builds a fresh box on each call, so its text comes from whichever translation is installed
    // at that moment.
    const auto cancelText = [] {
        QDialogButtonBox box(QDialogButtonBox::Cancel);
        return box.button(QDialogButtonBox::Cancel)->text();
    };
    panel::QtTranslations translations;
    // apply installs the toolkit's German catalogue. A button box built afterwards then reads
    // "Abbrechen", and QCoreApplication::translate finds the file dialog's strings too.
    ASSERT_TRUE(translations.apply(QStringLiteral("Deutsch")))
        << "the toolkit's German translations are missing (qt6-translations-l10n, scripts/install-deps.sh)";
    EXPECT_EQ(cancelText(), QStringLiteral("Abbrechen"));
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Look in:"), QStringLiteral("Suchen in:"));

    // English makes apply return false, yet the German catalogue is still removed: the same box
    // built again reads "Cancel".
    EXPECT_FALSE(translations.apply(QStringLiteral("English")));
    EXPECT_EQ(cancelText(), QStringLiteral("Cancel"));
}
