// Every add-on's file reader on a 100 MB file (sparse: no disk is spent): each reads at
// most its own limit and says what it found, instead of loading it all.
#include "pastelog/HistoryFile.h"
#include "picstash/PictureSlots.h"
#include "recolor/ColourScheme.h"
#include "tpnote/NoteStore.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

constexpr qint64 kHundredMegabytes = 100LL * 1024 * 1024;

void makeHugeFile(const QString& path)
{
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_TRUE(file.resize(kHundredMegabytes));
}

TEST(AddOnBadInput, HundredMegabyteFiles)
{
    QTemporaryDir home;
    const QString history = home.filePath(QStringLiteral("app/pastelog.dat"));
    const QString picture = picstash::slotPath(home.path(), 1);
    const QString note = tpnote::notePath(home.path(), tpnote::ButtonRef{0, 0});
    const QString colours = home.filePath(QStringLiteral("Profiles/Colors.dat"));
    for (const QString& path : {history, picture, note, colours})
        makeHugeFile(path);

    const pastelog::HistoryLoad load = pastelog::readHistory(history);
    EXPECT_EQ(load.status, pastelog::HistoryLoad::Status::Truncated);
    EXPECT_TRUE(load.entries.isEmpty());
    EXPECT_EQ(picstash::readPicture(picture).status, picstash::Picture::Status::TooLarge);
    EXPECT_EQ(tpnote::readNote(home.path(), tpnote::ButtonRef{0, 0}).status, tpnote::Note::Status::TooLarge);
    const recolor::Scheme scheme = recolor::readScheme(colours);
    EXPECT_EQ(scheme.status, recolor::Scheme::Status::Partial);
    EXPECT_EQ(scheme.palette, core::kBuiltInPalette);
}

}  // namespace
