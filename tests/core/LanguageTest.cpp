/*
 * Tests how the language table parses tab-separated rows into numbered language columns, loading a
 * Windows-1252 file, and the applier that pushes texts into registered forms when the language
 * changes. Also tests the help lookup that reads the manual page a text names. Tests that use
 * TestSession get a temporary home and a notifier that records every box.
 */
#include "TestSupport.h"
#include "core/HelpText.h"
#include "core/LanguageTable.h"
#include "core/Startup.h"

#include <gtest/gtest.h>

using namespace core;
using namespace testing_support;

TEST(LanguageTable, ColumnsHighestLanguageAndFallback)
{
    LanguageTable table;
    // Each row holds a number, two note columns, then one column per language starting with column
    // 0; row 1 names the languages.
    table.parse(QStringLiteral("title line is ignored\r\n"
                               "1\tnote\tnote\tEnglish\tDeutsch\tFree\tFrancais\tfree column\r\n"
                               "2\t\t\tOpen\t \t\tOuvrir\r\n"
                               "x5\t\t\tNot a number\tKeine Zahl\r\n"
                               "; 6\t\t\tcomment\r\n"
                               "\r\n"
                               "7\t\t\tLast\r\n"
                               "8 trailing\t\t\tEight\tAcht"));
    EXPECT_EQ(table.highestLanguage(), 3);  // "Free" between languages is offered, the last one is not
    EXPECT_EQ(table.text(1, 1), QStringLiteral("Deutsch"));
    EXPECT_EQ(table.text(1, 2), QStringLiteral("Open"));  // single blank falls back
    EXPECT_EQ(table.text(3, 2), QStringLiteral("Ouvrir"));
    EXPECT_EQ(table.text(2, 2), QStringLiteral("Open"));  // missing in column 2
    EXPECT_EQ(table.text(1, 7), QStringLiteral("Last"));
    EXPECT_EQ(table.text(1, 8), QStringLiteral("Acht"));
    // Rows x5 and "; 6" are dropped, so texts 5 and 6 are empty, while "8 trailing" still counts
    // as row 8.
    EXPECT_EQ(table.text(0, 5), QString());
    EXPECT_EQ(table.text(0, 6), QString());
    // Column 9 does not exist, so the English text is returned.
    EXPECT_EQ(table.text(9, 8), QStringLiteral("Eight"));
}

TEST(LanguageTable, Windows1252File)
{
    TempHome home;
    // The byte 0xDF followed by "en" is not valid UTF-8, so the file is taken as Windows-1252.
    home.write(QStringLiteral("Profiles/Language.txt"), QByteArray("t\r\n1\t\t\tEnglish\tDeutsch\r\n2\t\t\tClose\tSchlie\xdf" "en\r\n"));
    LanguageTable table;
    FileError error;
    ASSERT_TRUE(table.load(home.path(QStringLiteral("Profiles/Language.txt")), &error));
    EXPECT_EQ(table.text(1, 2), QString::fromUtf8("Schlie\u00dfen"));
}

TEST(LanguageApplier, AppliesRegisteredFormsAndSwitchesLanguage)
{
    TestSession t;
    Session& session = t.session;
    QString menuText, caption;
    int shownPanel = 0, checked = -1;
    session.languageApplier.setBeforeApply([&] { ++shownPanel; });
    session.languageApplier.setLanguageMenuHook([&](int language) { checked = language; });
    // Each entry names a text number and a setter; the last field is appended to the text, as
    // "Message..." below shows.
    session.languageApplier.registerForm(0, {{273, [&](const QString& s) { menuText = s; }, {}, {}}});
    session.languageApplier.registerForm(1, {{330, [&](const QString& s) { caption = s; }, QString(), QStringLiteral("...")}});

    EXPECT_EQ(ApplyLanguage(session, 1), 1);
    EXPECT_EQ(caption, QStringLiteral("Message..."));
    // Applying form 1 ran the before-apply hook once.
    EXPECT_EQ(shownPanel, 1);

    // Switching checks the language in the menu, reapplies form 0 in German and writes the
    // configuration, but form 1 keeps its English text.
    SwitchLanguage(session, 1);
    EXPECT_EQ(checked, 1);
    EXPECT_EQ(menuText, QStringLiteral("Optionen"));
    EXPECT_EQ(caption, QStringLiteral("Message..."));  // an open window keeps its texts
    // The configuration file was written, starting with its header line.
    EXPECT_TRUE(t.home.read(QStringLiteral("Profiles/Profiles.dat")).startsWith("Tippomatic Confdat V8.7.3"));

    session.languageApplier.registerForm(-1, {{1, [&](const QString& s) { caption = s; }, {}, {}}});
    ApplyLanguage(session, -1);
    EXPECT_EQ(caption, QStringLiteral("Deutsch"));
    EXPECT_EQ(shownPanel, 2);  // form -1 does not bring the panel back
}

TEST(HelpText, ReadsTheNamedManualPage)
{
    TestSession t;
    t.home.writeLines(QStringLiteral("Profiles/Language.txt"), {"t", "1\t\t\tEnglish\tDeutsch", "74\t\t\tswap.txt\tswap-de.txt"});
    ASSERT_TRUE(LoadLanguageTable(t.session));
    t.home.write(QStringLiteral("manual/swap.txt"), "first\nline\r\nsecond\r\n");
    // The page comes back with only its final line break removed; the line ends inside it stay as
    // they are.
    EXPECT_EQ(ShowHelpText(t.session, 74).value_or("?"), QStringLiteral("first\nline\r\nsecond"));

    t.session.store.settings.Language = 1;  // the German page is missing
    // With language 1 the page named in column 1 is missing: no value comes back, and exactly one
    // box shows the error text.
    EXPECT_FALSE(ShowHelpText(t.session, 74).has_value());
    ASSERT_EQ(t.notifier.shown.size(), 1);
    EXPECT_EQ(t.notifier.shown[0].text, QStringLiteral("File not found (53)"));
}
