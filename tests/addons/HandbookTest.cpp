/*
 * Tests handbook::Manual, which lists the text pages of a manual folder for one language column of
 * a LanguageTable. It reads pages under a size limit, turns them into HTML with page and web
 * links, and searches them. The fixture writes eight small pages. The expected contents start at
 * the index, follow its file-name links, then add pages the table names, leaving out pages that
 * are neither linked nor named. pageHtml receives the manual's pageFiles, so only names of pages
 * that exist become links.
 */
#include "handbook/Manual.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A failed open stops only this helper, and SetUp goes on with the next page.
void writePage(const QDir& dir, const char* name, const char* text)
{
    QFile file(dir.filePath(QString::fromUtf8(name)));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}

QStringList fileNames(const QList<handbook::Page>& pages)
{
    QStringList names;
    for (const handbook::Page& page : pages)
        names << page.fileName;
    return names;
}

// A language table naming the index (text 4) and one page (text 458) in two languages.
core::LanguageTable twoLanguages()
{
    core::LanguageTable table;
    // Tab-separated, CR LF ended rows. Row 1 names the languages, and rows 4 and 458 give one file
    // name per language, English first, then German.
    table.parse(QStringLiteral("title\r\n1\t\t\tEnglish\tDeutsch\r\n4\tmanual/\t\tindex.txt\tindex_de.txt\r\n"
                               "458\tmanual/\t\teditor.txt\teditor_de.txt\r\n"));
    return table;
}

// The pages cover these cases: a link in another letter case (Profile.txt), a title after an empty
// line with padding, a page only the table names, an orphan, and a German index that links a
// missing page.
class HandbookManual : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir_ = QDir(folder_.path());
        writePage(dir_, "index.txt", "Help Index\n==========\nMore: macros.txt and Profile.txt.\nSee https://example.org/x.\n");
        writePage(dir_, "macros.txt", "Writing macros\n\nKeys in braces: {ENTER}. Back: index.txt\n");
        writePage(dir_, "profile.txt", "\n  Profiles  \nTen profiles; also macros.txt. Macros macros.\n");
        writePage(dir_, "editor.txt", "The Button Editor\nNamed by the table, linked from nowhere.\n");
        writePage(dir_, "orphan.txt", "Orphan\nNot named, not linked.\n");
        writePage(dir_, "index_de.txt", "Hilfe-Index\nMehr: macros_de.txt <und> missing.txt\n");
        writePage(dir_, "macros_de.txt", "Makros schreiben\n");
        writePage(dir_, "editor_de.txt", "Der Tasten-Editor\n");
    }
    QTemporaryDir folder_;
    QDir dir_;
};

TEST_F(HandbookManual, ContentsFromTheIndexByLinksThenTheNamedPages)
{
    // Language 0 follows index.txt's links to macros.txt and Profile.txt, matched as profile.txt.
    // It then adds editor.txt because the table names it. orphan.txt is neither linked nor named.
    const handbook::Manual english(folder_.path(), twoLanguages(), 0);
    EXPECT_EQ(fileNames(english.contents()), QStringList({"index.txt", "macros.txt", "profile.txt", "editor.txt"}));
    EXPECT_EQ(english.contents()[0].title, QStringLiteral("Help Index"));
    EXPECT_EQ(english.contents()[2].title, QStringLiteral("Profiles"));  // the first line with text

    const handbook::Manual german(folder_.path(), twoLanguages(), 1);
    // The German column uses the _de files. missing.txt is linked but has no file, so it is not
    // listed.
    EXPECT_EQ(fileNames(german.contents()), QStringList({"index_de.txt", "macros_de.txt", "editor_de.txt"}));
}

TEST_F(HandbookManual, WithoutALanguageTableTheIndexStillLeads)
{
    const handbook::Manual manual(folder_.path(), core::LanguageTable(), 0);
    // Without a table the index is still index.txt, but editor.txt is no longer named, so only
    // linked pages remain.
    EXPECT_EQ(fileNames(manual.contents()), QStringList({"index.txt", "macros.txt", "profile.txt"}));
    QFile::remove(dir_.filePath(QStringLiteral("index.txt")));
    // No index at all: every page, by name.
    const handbook::Manual noIndex(folder_.path(), core::LanguageTable(), 0);
    // All seven remaining .txt files are listed, the orphan included.
    EXPECT_EQ(noIndex.contents().size(), 7);
    // A folder that does not exist gives an empty manual rather than a failure.
    EXPECT_TRUE(handbook::Manual(QStringLiteral("/nonexistent/manual"), twoLanguages(), 0).isEmpty());
}

TEST_F(HandbookManual, PagesAsHtmlWithLinks)
{
    const handbook::Manual manual(folder_.path(), twoLanguages(), 1);
    const QString html = handbook::pageHtml(manual.read(QStringLiteral("index_de.txt")).text, manual.pageFiles());
    EXPECT_TRUE(html.contains(QStringLiteral("<a href=\"page:macros_de.txt\">macros_de.txt</a>")));
    // The angle brackets are escaped, and missing.txt stays plain text because pageFiles does not
    // hold it.
    EXPECT_TRUE(html.contains(QStringLiteral("&lt;und&gt; missing.txt")));  // no such page: plain text
    const QString english = handbook::pageHtml(manual.read(QStringLiteral("index.txt")).text, manual.pageFiles());
    // The link target uses the file's real name, while the visible text keeps the case written in
    // the page.
    EXPECT_TRUE(english.contains(QStringLiteral("<a href=\"page:profile.txt\">Profile.txt</a>")));  // any letter case
    // The full stop after the address stays outside the link.
    EXPECT_TRUE(english.contains(QStringLiteral("<a href=\"https://example.org/x\">https://example.org/x</a>.")));
}

TEST_F(HandbookManual, SearchFindsPagesWithEveryWordMostHitsFirst)
{
    const handbook::Manual manual(folder_.path(), twoLanguages(), 0);
    // Case is ignored. profile.txt holds "macros" three times and ranks first. index.txt and
    // macros.txt, with one hit each, follow in contents order.
    EXPECT_EQ(fileNames(manual.search(QStringLiteral("MACROS"))), QStringList({"profile.txt", "index.txt", "macros.txt"}));
    // Every word must occur, and repeated spaces between words do not matter; only profile.txt has
    // both "macros" and "ten".
    EXPECT_EQ(fileNames(manual.search(QStringLiteral("macros  ten"))), QStringList({"profile.txt"}));
    EXPECT_TRUE(manual.search(QStringLiteral("nowhere-to-be-found")).isEmpty());
    // A blank query returns every listed page.
    EXPECT_EQ(manual.search(QStringLiteral("  ")).size(), manual.contents().size());
}

TEST_F(HandbookManual, AHugeOrUnreadablePageIsNotShown)
{
    QFile huge(dir_.filePath(QStringLiteral("macros.txt")));
    ASSERT_TRUE(huge.open(QIODevice::ReadWrite));
    // One byte over kMostPageBytes; the resize adds zero bytes.
    ASSERT_TRUE(huge.resize(handbook::kMostPageBytes + 1));
    huge.close();
    const handbook::Manual manual(folder_.path(), twoLanguages(), 0);
    // Listed (the index links it), but its text is not read.
    EXPECT_TRUE(fileNames(manual.contents()).contains(QStringLiteral("macros.txt")));
    // Over the limit, read gives a problem text instead of the page. A name with no file does the
    // same.
    EXPECT_FALSE(manual.read(QStringLiteral("macros.txt")).problem.isEmpty());
    EXPECT_FALSE(manual.read(QStringLiteral("gone.txt")).problem.isEmpty());
}

}  // namespace
