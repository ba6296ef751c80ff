// The program's own English/German captions: how a caption finds its German text.
#include "core/OwnTexts.h"

#include <QSet>
#include <gtest/gtest.h>

using core::ownText;

// Each case gives the English caption, whether German is chosen and the text expected. The
// mnemonic mark is dropped in German, a trailing " :" is put back after translation, and unknown
// or empty captions come back unchanged.
TEST(OwnTexts, GermanOnlyWhenChosenAndKnown)
{
    struct Case {
        const char* english;
        bool german;
        const char* shown;
    };
    const Case cases[] = {
        {"Font", true, "Schriftart"},
        {"Font", false, "Font"},
        {"&Cancel", true, "Abbrechen"},           // without its mark
        {"Window State :", true, "Fensterzustand :"},  // the suffix comes back
        {"Language", true, "Sprache"},
        {"no such caption", true, "no such caption"},
        {"", true, ""},
    };
    // The English caption is streamed along, so a failure names the case.
    for (const Case& c : cases)
        EXPECT_EQ(ownText(QString::fromUtf8(c.english), c.german), QString::fromUtf8(c.shown)) << c.english;
}

TEST(OwnTexts, GermanIsKnownByTheLanguagesOwnName)
{
    EXPECT_TRUE(core::isGermanLanguage(QStringLiteral("Deutsch")));
    EXPECT_TRUE(core::isGermanLanguage(QStringLiteral("German")));
    EXPECT_FALSE(core::isGermanLanguage(QStringLiteral("English")));
    EXPECT_FALSE(core::isGermanLanguage(QStringLiteral("Français")));
}

// The set catches any English caption listed twice. Every pair must also have a German text that
// is not blank after trimming.
TEST(OwnTexts, EveryCaptionIsListedOnceWithAGermanText)
{
    QSet<QString> seen;
    for (const core::OwnTextPair& pair : core::ownTextPairs()) {
        const QString english = QString::fromUtf8(pair.english);
        EXPECT_FALSE(seen.contains(english)) << pair.english;
        seen.insert(english);
        EXPECT_FALSE(QString::fromUtf8(pair.german).trimmed().isEmpty()) << pair.english;
    }
}
