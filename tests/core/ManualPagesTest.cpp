// Every help page the program can open is shipped, in every language of the shipped
// language table, and the pages of different languages are different files.
#include "core/LanguageTable.h"
#include "core/ManualPages.h"

#include <QFileInfo>
#include <QSet>
#include <gtest/gtest.h>

namespace {

const QString kData = QStringLiteral(TIPPOMATIC_SOURCE_DATA);

core::LanguageTable shippedTable()
{
    core::LanguageTable table;
    core::FileError error;
    EXPECT_TRUE(table.load(kData + QStringLiteral("/Profiles/Language.txt"), &error)) << error.description.toStdString();
    return table;
}

bool nonEmptyFile(const QString& path)
{
    const QFileInfo file(path);
    return file.isFile() && file.size() > 0;
}

}  // namespace

TEST(ManualPages, EveryPageTheProgramOpensIsShippedInEveryLanguage)
{
    const core::LanguageTable table = shippedTable();
    ASSERT_GE(table.highestLanguage(), 1) << "English and German";
    for (int column = 0; column <= table.highestLanguage(); ++column) {
        const QString language = table.languageName(column);
        for (int page : core::manual::kPages) {
            const QString name = table.text(column, page);
            ASSERT_FALSE(name.trimmed().isEmpty()) << "text " << page << " of " << language.toStdString();
            EXPECT_TRUE(nonEmptyFile(kData + QLatin1Char('/') + core::manual::kFolder + name))
                << "manual/" << name.toStdString() << " (text " << page << ", " << language.toStdString() << ")";
        }
        // ME.README reads the readme beside the program, the control ID table the copy in manual/.
        EXPECT_TRUE(nonEmptyFile(kData + QLatin1Char('/') + table.text(column, core::manual::kReadme))) << language.toStdString();
    }
    EXPECT_TRUE(nonEmptyFile(kData + QLatin1Char('/') + core::manual::kFolder + core::manual::kPicture));
}

TEST(ManualPages, EachLanguageHasItsOwnPages)
{
    const core::LanguageTable table = shippedTable();
    for (int page : core::manual::kPages) {
        QSet<QString> names;
        for (int column = 0; column <= table.highestLanguage(); ++column)
            names.insert(table.text(column, page));
        EXPECT_EQ(names.size(), table.highestLanguage() + 1) << "text " << page;
    }
}
