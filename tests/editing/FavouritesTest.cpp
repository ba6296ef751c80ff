// The favourites file: what counts, what is kept, what is written.
#include "editing/Favourites.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using editing::Favourites;

// Lets gtest show QString values in failed expectations as quoted text rather than raw bytes.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

// Each test gets a fresh temporary directory; dir is declared before favourites, and members are
// built in declaration order, so its path exists when favourites is built from it.
struct FavouritesFile : ::testing::Test {
    QTemporaryDir dir;
    QStringList userApplications{QStringLiteral("Calc*/usr/bin/calc"), QStringLiteral("Éditeur*/usr/bin/ed"), QString()};
    Favourites favourites{dir.path(), userApplications};

    // The folder is made only after favourites was constructed, so Favourites must find it when
    // used, not when built.
    FavouritesFile() { QDir(dir.path()).mkpath(QStringLiteral("Profiles")); }
    QString path() const { return dir.path() + QStringLiteral("/Profiles/favorite commands.dat"); }
    // A failed ASSERT_TRUE here returns from this helper only.
    void write(const QByteArray& bytes) const
    {
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }
    // A file that cannot be opened reads as empty bytes, the same as an empty file.
    QByteArray bytes() const
    {
        QFile file(path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

}  // namespace

TEST_F(FavouritesFile, MissingFileIsEmptyAndAddCreatesIt)
{
    EXPECT_TRUE(favourites.read().isEmpty());
    EXPECT_EQ(favourites.path(), path());  // "profiles" found as "Profiles"
    ASSERT_TRUE(favourites.add(QStringLiteral("KEY.ENTER")));
    ASSERT_TRUE(favourites.add(QStringLiteral("/APP.OPEN file[,par]")));
    // Adding a favourite already present still succeeds but writes no second line.
    ASSERT_TRUE(favourites.add(QStringLiteral("KEY.ENTER")));
    EXPECT_EQ(bytes(), QByteArray("KEY.ENTER\r\n/APP.OPEN file[,par]\r\n"));
}

TEST_F(FavouritesFile, OnlyKnownLinesCountEachOnceInFileOrder)
{
    // Dropped: the unknown command, Gone (not among userApplications), the repeated KEY.TAB and
    // the blank line; the last line counts without a line end.
    write("KEY.TAB\r\nno such command\r\n/UserApp Calc\r\nKEY.TAB\r\n/UserApp Gone\r\n\r\n/ME.QUIT");
    EXPECT_EQ(favourites.read(), (QStringList{QStringLiteral("KEY.TAB"), QStringLiteral("/UserApp Calc"), QStringLiteral("/ME.QUIT")}));
}

TEST_F(FavouritesFile, OldCodePageAndLineFeedFilesRead)
{
    // Byte 0xC9 followed by 'd' is not valid UTF-8, and read takes it as the old code page's É.
    write("/UserApp \xc9" "diteur\nKEY.ESC\n");  // Windows-1252, LF line ends
    EXPECT_EQ(favourites.read(), (QStringList{QStringLiteral("/UserApp Éditeur"), QStringLiteral("KEY.ESC")}));
}

TEST_F(FavouritesFile, AddKeepsUnknownLinesAndWritesUtf8)
{
    write("/UserApp \xc9" "diteur\r\nnote to self");
    ASSERT_TRUE(favourites.add(QStringLiteral("KEY.ESC")));
    // The whole file is rewritten in UTF-8 (É as C3 89), each line ending in CRLF; the uncounted
    // note is kept, so read still gives 2.
    EXPECT_EQ(bytes(), QByteArray("/UserApp \xc3\x89" "diteur\r\nnote to self\r\nKEY.ESC\r\n"));
    EXPECT_EQ(favourites.read().size(), 2);
}

TEST_F(FavouritesFile, RemoveRewritesTheRemainingFavouritesOnly)
{
    write("KEY.TAB\r\nno such command\r\n/UserApp Gone\r\n/ME.QUIT\r\nKEY.TAB\r\n");
    ASSERT_TRUE(favourites.remove(QStringLiteral("/ME.QUIT")));
    // Unlike add, remove keeps neither unknown lines nor duplicates.
    EXPECT_EQ(bytes(), QByteArray("KEY.TAB\r\n"));
}

TEST_F(FavouritesFile, UnreadableFileIsNeverOverwritten)
{
    // A folder in the file's place cannot be read, also not by root.
    ASSERT_TRUE(QDir().mkpath(path() + QStringLiteral("/inside")));
    EXPECT_TRUE(favourites.read().isEmpty());
    EXPECT_FALSE(favourites.add(QStringLiteral("KEY.ESC")));
    EXPECT_FALSE(favourites.remove(QStringLiteral("KEY.TAB")));
    EXPECT_TRUE(QDir(path() + QStringLiteral("/inside")).exists());
}
