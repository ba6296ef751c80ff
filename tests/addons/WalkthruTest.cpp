/*
 * Checks the tour's page table and how it picks its language. Every page needs a title and a text
 * of more than 40 characters in both languages. Its picture under the documentation folder must
 * load, and a non-empty highlight rectangle must lie inside that picture. tourLanguage reads its
 * first argument as a number, where ' 1' with a blank is German and 0 is English. A word or no
 * argument falls back to systemLanguage().
 */
#include "walkthru/TourPages.h"

#include <QFileInfo>
#include <QImage>
#include <gtest/gtest.h>

namespace {

TEST(Walkthru, EveryPageHasItsTextsAndAPictureOfTheProgram)
{
    const auto& pages = walkthru::tourPages();
    ASSERT_GE(pages.size(), 3u);
    for (const walkthru::TourPage& page : pages) {
        for (addons::Language language : {addons::Language::English, addons::Language::German}) {
            EXPECT_FALSE(page.title.pick(language).isEmpty());
            EXPECT_GT(page.text.pick(language).size(), 40) << page.title.english;
        }
        const QString picture = QStringLiteral(TIPPOMATIC_DOCS "/") + QLatin1String(page.picture);
        const QImage image(picture);
        ASSERT_FALSE(image.isNull()) << picture.toStdString();
        EXPECT_TRUE(page.part.isEmpty() || image.rect().contains(page.part)) << page.picture;
    }
}

TEST(Walkthru, LanguageFromANumberElseTheDesktop)
{
    EXPECT_EQ(walkthru::tourLanguage({QStringLiteral(" 1")}), addons::Language::German);
    EXPECT_EQ(walkthru::tourLanguage({QStringLiteral("0")}), addons::Language::English);
    EXPECT_EQ(walkthru::tourLanguage({QStringLiteral("word")}), addons::systemLanguage());
    EXPECT_EQ(walkthru::tourLanguage({}), addons::systemLanguage());
}

}  // namespace
