// The colour scheme file as the colour editor reads and writes it.
#include "recolor/ColourScheme.h"

#include "core/SideFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using recolor::Scheme;

// Always writes Colors.dat in the given folder, replacing its earlier content, and returns the
// file's path.
QString writeFile(const QTemporaryDir& dir, const QByteArray& bytes)
{
    QFile file(dir.filePath(QStringLiteral("Colors.dat")));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return file.fileName();
}

TEST(RecolorScheme, ReadingWhatThereIs)
{
    QTemporaryDir dir;
    // A missing file still gives a full palette, the built-in one.
    const Scheme missing = recolor::readScheme(dir.filePath(QStringLiteral("Colors.dat")));
    EXPECT_EQ(missing.status, Scheme::Status::Missing);
    EXPECT_EQ(missing.palette, core::kBuiltInPalette);

    // Five lines: entries 1..4 from the file, the rest built in (as the program reads it).
    const Scheme partial = recolor::readScheme(writeFile(dir, "my colours\r\n1\r\n2\r\n3\r\n4\r\n"));
    EXPECT_EQ(partial.status, Scheme::Status::Partial);
    EXPECT_EQ(partial.firstLine, QStringLiteral("my colours"));
    // Value line n lands in palette[n]: the fourth line, 4, is palette[4]. Entry 5 has no line and
    // keeps its built-in value.
    EXPECT_EQ(partial.palette[4], 4u);
    EXPECT_EQ(partial.palette[5], core::kBuiltInPalette[5]);

    // A huge file: its first lines are all that count.
    QByteArray huge = "big\r\n";
    // Fourteen value lines, 1000 to 14000, fill every entry, so the status is Read although the
    // file is over twice kMaxSchemeBytes.
    for (int i = 1; i <= 14; ++i)
        huge += QByteArray::number(i * 1000) + "\r\n";
    huge += QByteArray(2 * recolor::kMaxSchemeBytes, 'z');
    const Scheme big = recolor::readScheme(writeFile(dir, huge));
    EXPECT_EQ(big.status, Scheme::Status::Read);
    EXPECT_EQ(big.palette[14], 14000u);

    // A folder path cannot be read as a scheme file.
    EXPECT_EQ(recolor::readScheme(dir.path()).status, Scheme::Status::Unreadable);
}

TEST(RecolorScheme, WrittenForTheProgram)
{
    QTemporaryDir dir;
    // The file gives only two value lines, so the other entries come from the built-in palette.
    Scheme scheme = recolor::readScheme(writeFile(dir, "keep me\r\n1\r\n2\r\n"));
    // entryValue puts red in the lowest byte: 0x12, 0x34, 0x56 becomes 0x563412.
    scheme.palette[6] = recolor::entryValue(QColor(0x12, 0x34, 0x56));
    core::FileError error;
    ASSERT_TRUE(recolor::writeScheme(dir.filePath(QStringLiteral("Colors.dat")), scheme, &error));

    // The program's reader sees all fourteen entries; the first line stayed.
    QFile file(dir.filePath(QStringLiteral("Colors.dat")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    EXPECT_TRUE(text.startsWith(QStringLiteral("keep me\r\n1\r\n2\r\n")));
    core::Palette palette = core::kBuiltInPalette;
    // parseColors counts 14 values, so every entry was written, not only those that came from the
    // file.
    EXPECT_EQ(core::parseColors(text, palette), 14);
    EXPECT_EQ(palette[6], 0x563412u);  // 0x00BBGGRR
    EXPECT_EQ(palette[7], core::kBuiltInPalette[7]);
    // Only Colors.dat remains; no temporary file is left beside it.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("Colors.dat")});

    // A folder in the way: the write fails and says so.
    ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("blocked"))));
    // Writing to a path that is a folder fails and sets the error.
    EXPECT_FALSE(recolor::writeScheme(dir.filePath(QStringLiteral("blocked")), scheme, &error));
    EXPECT_TRUE(error.isError());
}

TEST(RecolorScheme, ColourTexts)
{
    // hexText prints #RRGGBB from a 0x00BBGGRR value, so 0x0000FF is pure red.
    EXPECT_EQ(recolor::hexText(0x0000FF), QStringLiteral("#FF0000"));
    EXPECT_EQ(recolor::hexText(0x563412), QStringLiteral("#123456"));
    // parseHex accepts exactly six hex digits, with or without '#', in either letter case and with
    // spaces around. Five or seven digits, a colour name or an empty text give nullopt.
    const struct {
        const char* text;
        std::optional<uint32_t> value;
    } cases[] = {
        {"#123456", 0x563412u}, {"abcdef", 0xEFCDABu}, {" #FFFFFF ", 0xFFFFFFu},
        {"#12345", std::nullopt}, {"red", std::nullopt}, {"", std::nullopt}, {"#1234567", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(recolor::parseHex(QString::fromUtf8(c.text)), c.value) << c.text;
}

}  // namespace
