/*
 * Tests the duplicating helpers: reading a path from clipboard text, picking the next free ' (n)'
 * name beside the original or in another folder, and copying a file or a whole tree. A failed copy
 * must leave the folder as it was. Each test builds its files in a QTemporaryDir, which removes
 * itself with its contents when the test ends. writeFile, contentOf and entriesOf are the small
 * helpers the checks share. entriesOf also lists hidden entries, so a temporary file left behind
 * by a failed copy would make the comparisons fail.
 */
#include "twinfile/TwinCopy.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

void writeFile(const QString& path, const QByteArray& content)
{
    // Parent folders are made first, because QFile::open does not create them. A failed ASSERT
    // here only ends this helper; the calling test is marked failed but carries on.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened reads as '(missing)', so a failed comparison prints a clear
    // value instead of an empty array.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

// Only what a user made; a failed copy must leave no temporary part behind.
QStringList entriesOf(const QString& folder)
{
    // Sorted by name, so two listings compare equal whatever order the file system returns.
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

TEST(Twinfile, PathsOnTheClipboard)
{
    const struct {
        const char* text;
        // Quotes, surrounding white space and the file URL form are removed, '..' is resolved and
        // a trailing slash is dropped. For a list of several lines, only the first line is used.
        // Only absolute local paths count, so a relative path, a drive-letter path, a web URL, the
        // root alone and an empty text give no path.
        const char* path;  // nullptr: not a path
    } cases[] = {
        {"/home/u/report.txt", "/home/u/report.txt"},
        {"  /home/u/report.txt \r\n", "/home/u/report.txt"},
        {"\"/home/u/my file.txt\"", "/home/u/my file.txt"},
        {"file:///home/u/my%20file.txt", "/home/u/my file.txt"},
        {"/home/u/a\n/home/u/b", "/home/u/a"},  // a file manager's list: the first
        {"/home/u/folder/", "/home/u/folder"},
        {"/home/u/../u/x", "/home/u/x"},
        {"relative/path.txt", nullptr},
        {"C:\\Users\\u\\x.txt", nullptr},
        {"https://example.org/x.txt", nullptr},
        {"/", nullptr},
        {"", nullptr},
    };
    for (const auto& c : cases) {
        const std::optional<QString> path = twinfile::pathFromClipboardText(QString::fromUtf8(c.text));
        if (c.path)
            EXPECT_EQ(path.value_or(QStringLiteral("(none)")).toStdString(), c.path) << c.text;
        else
            EXPECT_FALSE(path.has_value()) << c.text;
    }
    // A leading '~' becomes the home folder. This row is outside the table because the expected
    // value depends on the account running the test.
    EXPECT_EQ(twinfile::pathFromClipboardText(QStringLiteral("~/x.txt")), QDir::homePath() + QStringLiteral("/x.txt"));
}

TEST(Twinfile, TheNextFreeNameBesideTheOriginal)
{
    QTemporaryDir dir;
    const auto at = [&](const char* name) { return dir.filePath(QString::fromUtf8(name)); };
    // '%1 50%.txt' checks that percent signs in a name come through unchanged.
    for (const char* name : {"report.txt", "report (2).txt", "archive.tar.gz", ".profile", "notes", "%1 50%.txt"})
        writeFile(at(name), "x");
    // v1.2 is made as a folder, so the dot in its name must not be taken as an extension.
    QDir().mkdir(at("v1.2"));

    // The number goes before the last extension only, so archive.tar.gz becomes 'archive.tar
    // (2).gz'. A name that starts with a dot has no extension. An existing ' (2)' is replaced, not
    // stacked: report (2).txt becomes report (3).txt.
    const struct {
        const char* original;
        const char* copy;
    } cases[] = {
        {"report.txt", "report (3).txt"},  // (2) is taken
        {"report (2).txt", "report (3).txt"},
        {"archive.tar.gz", "archive.tar (2).gz"},
        {".profile", ".profile (2)"},
        {"notes", "notes (2)"},
        {"v1.2", "v1.2 (2)"},  // a folder has no extension
        {"%1 50%.txt", "%1 50% (2).txt"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(twinfile::nextFreeName(at(c.original)).toStdString(), at(c.copy).toStdString());

    QTemporaryDir other;
    // In another folder the original name is kept until it is taken there; after that, the same
    // numbering applies.
    EXPECT_EQ(twinfile::freeNameIn(other.path(), at("report.txt")), other.filePath(QStringLiteral("report.txt")));
    writeFile(other.filePath(QStringLiteral("report.txt")), "y");
    EXPECT_EQ(twinfile::freeNameIn(other.path(), at("report.txt")), other.filePath(QStringLiteral("report (2).txt")));
}

TEST(Twinfile, CopiesAFileOrAWholeFolder)
{
    QTemporaryDir dir;
    writeFile(dir.filePath(QStringLiteral("a.txt")), "alpha");
    EXPECT_TRUE(twinfile::copyEntry(dir.filePath(QStringLiteral("a.txt")), dir.filePath(QStringLiteral("a (2).txt"))).ok);
    EXPECT_EQ(contentOf(dir.filePath(QStringLiteral("a (2).txt"))), QByteArray("alpha"));

    const QString folder = dir.filePath(QStringLiteral("tree"));
    writeFile(folder + QStringLiteral("/top.txt"), "top");
    writeFile(folder + QStringLiteral("/sub/deep.txt"), "deep");
    writeFile(folder + QStringLiteral("/.hidden"), "h");
    // A relative symbolic link inside the tree. The copy must reproduce it as a link, not as a
    // copy of top.txt.
    ASSERT_TRUE(QFile::link(QStringLiteral("top.txt"), folder + QStringLiteral("/link")));
    const QString copy = dir.filePath(QStringLiteral("tree (2)"));
    ASSERT_TRUE(twinfile::copyEntry(folder, copy).ok);
    EXPECT_EQ(contentOf(copy + QStringLiteral("/sub/deep.txt")), QByteArray("deep"));
    EXPECT_EQ(contentOf(copy + QStringLiteral("/.hidden")), QByteArray("h"));
    EXPECT_TRUE(QFileInfo(copy + QStringLiteral("/link")).isSymLink());
    // The parent holds only the two originals and the two copies, so neither copy left a temporary
    // entry beside it.
    EXPECT_EQ(entriesOf(dir.path()), QStringList({QStringLiteral("a (2).txt"), QStringLiteral("a.txt"), QStringLiteral("tree"), QStringLiteral("tree (2)")}));
}

TEST(Twinfile, AFailedCopyLeavesNothingBehind)
{
    QTemporaryDir dir;
    writeFile(dir.filePath(QStringLiteral("a.txt")), "alpha");
    writeFile(dir.filePath(QStringLiteral("b.txt")), "beta");
    QDir().mkdir(dir.filePath(QStringLiteral("tree")));
    // A snapshot of the folder's entries. After every failed copy the listing must be the same
    // again.
    const QStringList before = entriesOf(dir.path());

    // Each row fails for a different reason: a missing source, an existing target, a folder copied
    // into itself, and a target whose parent folder does not exist.
    const struct {
        const char* source;
        const char* target;
    } cases[] = {
        {"missing.txt", "missing (2).txt"},
        {"a.txt", "b.txt"},                   // the target exists: never replaced
        {"tree", "tree/inner"},               // a folder into itself
        {"a.txt", "no/such/folder/a.txt"},
    };
    for (const auto& c : cases) {
        const twinfile::CopyResult result = twinfile::copyEntry(dir.filePath(QString::fromUtf8(c.source)), dir.filePath(QString::fromUtf8(c.target)));
        EXPECT_FALSE(result.ok) << c.source << " -> " << c.target;
        // A failure must carry an error text for the user, not only ok set to false.
        EXPECT_FALSE(result.error.isEmpty());
    }
    EXPECT_EQ(contentOf(dir.filePath(QStringLiteral("b.txt"))), QByteArray("beta"));
    EXPECT_EQ(entriesOf(dir.path()), before);
    // The folder-into-itself case must not have left tree/inner, or anything else, inside tree.
    EXPECT_TRUE(entriesOf(dir.filePath(QStringLiteral("tree"))).isEmpty());

    if (geteuid() != 0) {  // root reads every file
        // Only the owner's write bit is left, so the source cannot be opened for reading. The copy
        // must fail without leaving a partial a (2).txt.
        QFile::setPermissions(dir.filePath(QStringLiteral("a.txt")), QFileDevice::WriteOwner);
        EXPECT_FALSE(twinfile::copyEntry(dir.filePath(QStringLiteral("a.txt")), dir.filePath(QStringLiteral("a (2).txt"))).ok);
        EXPECT_EQ(entriesOf(dir.path()), before);
    }
}

}  // namespace
