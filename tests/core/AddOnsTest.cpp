/*
 * Checks the add-on helpers: where each add-on executable lives under a home folder, how numbers
 * and texts are formatted as command-line arguments, and how installAddOns copies executables from
 * build folders into the home. The argument test passes the formatted number plus text through
 * QProcess::splitCommand to confirm that a text arrives as one argument joined to the number. The
 * install tests call installAddOns repeatedly on the same temporary home. Each call is expected to
 * return only the names it copied, so an unchanged file yields an empty list.
 */
#include "core/AddOns.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Writes the content and then adds the owner execute bit to the existing permissions. An
// ASSERT_TRUE inside a void helper only returns from this helper on failure, so the calling test
// carries on.
void writeExecutable(const QString& path, const QByteArray& content)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
    file.close();
    // The execute bit is what the install tests vary: the plain readme.txt written beside sumbox
    // is expected not to be copied.
    file.setPermissions(file.permissions() | QFile::ExeOwner);
}

}  // namespace

TEST(AddOns, PathsAndNumbers)
{
    // The calculator sits in the app subfolder, while the colour-scheme add-on sits directly in
    // the home.
    EXPECT_EQ(core::addOnPath(QStringLiteral("/h"), core::AddOn::Calculator), QStringLiteral("/h/app/sumbox"));
    EXPECT_EQ(core::addOnPath(QStringLiteral("/h"), core::AddOn::ColourScheme), QStringLiteral("/h/recolor"));
    // A non-negative number gets a leading blank in the place a minus sign takes, so 3 gives " 3"
    // and 0 gives " 0", while -1 stays "-1".
    EXPECT_EQ(core::addOnNumber(3), QStringLiteral(" 3"));
    EXPECT_EQ(core::addOnNumber(0), QStringLiteral(" 0"));
    EXPECT_EQ(core::addOnNumber(-1), QStringLiteral("-1"));
}

TEST(AddOns, TextsArriveWholeThroughTheArgumentSplit)
{
    // Each case pairs a text with the argument form expected for it: ",;" and the empty text pass
    // unchanged, while a text with a blank or a quote is wrapped in quotes with each inner quote
    // doubled, so a lone quote becomes five quotes.
    const struct {
        const char* text;
        const char* passed;
    } cases[] = {
        {",;", ",;"},
        {",> ", "\",> \""},
        {",\"quoted\" text", "\",\"\"\"quoted\"\"\" text\""},
        {"\"", "\"\"\"\"\""},
        {"", ""},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(core::addOnText(text), QString::fromUtf8(c.passed)) << c.text;
        // After a leading number, as the formatter gets it: one argument, blanks and quotes kept.
        const QStringList split = QProcess::splitCommand(core::addOnNumber(7) + core::addOnText(text));
        // addOnNumber(7) gives " 7". splitCommand drops that leading blank and joins the number to
        // the quoted text, so a correctly formatted text yields exactly one argument. The empty
        // text leaves just "7".
        EXPECT_EQ(split, QStringList{QStringLiteral("7") + text}) << c.text;
    }
}

TEST(AddOns, InstalledIntoTheHomeWhenMissingOrChanged)
{
    QTemporaryDir built, home;
    writeExecutable(built.filePath(QStringLiteral("sumbox")), "v1");
    QFile notExecutable(built.filePath(QStringLiteral("readme.txt")));
    ASSERT_TRUE(notExecutable.open(QIODevice::WriteOnly));
    notExecutable.close();

    // The second source folder does not exist and is expected to be skipped without failing. Only
    // the executable sumbox is reported, and it lands in the home's app folder.
    EXPECT_EQ(core::installAddOns(home.path(), {built.path(), QStringLiteral("/nonexistent")}), QStringList{QStringLiteral("sumbox")});
    EXPECT_TRUE(QFileInfo(home.filePath(QStringLiteral("app/sumbox"))).isExecutable());
    EXPECT_FALSE(QFile::exists(home.filePath(QStringLiteral("app/readme.txt"))));
    EXPECT_TRUE(core::installAddOns(home.path(), {built.path()}).isEmpty());  // up to date

    // New content of a different length makes the installed copy stale, so the next call must
    // reinstall it and the installed file must hold the new bytes.
    writeExecutable(built.filePath(QStringLiteral("sumbox")), "version 2");
    EXPECT_EQ(core::installAddOns(home.path(), {built.path()}), QStringList{QStringLiteral("sumbox")});
    QFile installed(home.filePath(QStringLiteral("app/sumbox")));
    ASSERT_TRUE(installed.open(QIODevice::ReadOnly));
    EXPECT_EQ(installed.readAll(), QByteArray("version 2"));
}

TEST(AddOns, InstalledWhereTheProgramStartsThem)
{
    QTemporaryDir built, home;
    for (const char* name : {"recolor", "exepicker", "pastelog"})
        writeExecutable(built.filePath(QString::fromLatin1(name)), name);
    // Checking each enum value's addOnPath after installing ties the install location to the place
    // the program looks for the add-on.
    EXPECT_EQ(core::installAddOns(home.path(), {built.path()}).size(), 3);
    for (core::AddOn addOn : {core::AddOn::ColourScheme, core::AddOn::ApplicationBrowser, core::AddOn::ClipboardHistory})
        EXPECT_TRUE(QFileInfo(core::addOnPath(home.path(), addOn)).isExecutable()) << core::addOnPath(home.path(), addOn).toStdString();
}
