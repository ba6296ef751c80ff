// The image memory's slot files: where they are, storing, reading back and deleting.
#include "picstash/PictureSlots.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using picstash::Picture;

TEST(PicstashSlots, TheFilesClipImgMemLoads)
{
    EXPECT_EQ(picstash::slotPath(QStringLiteral("/h"), 1), QStringLiteral("/h/picmem/img01.bmp"));
    EXPECT_EQ(picstash::slotPath(QStringLiteral("/h"), 10), QStringLiteral("/h/picmem/img10.bmp"));
}

TEST(PicstashSlots, StoredAsBitmapAndReadBack)
{
    QTemporaryDir home;
    QImage image(40, 30, QImage::Format_ARGB32);
    image.fill(QColor(10, 20, 30));
    image.setPixelColor(0, 0, QColor(0, 0, 0, 0));  // transparent: white in a bitmap
    core::FileError error;
    ASSERT_TRUE(picstash::storePicture(home.path(), 3, image, &error)) << error.description.toStdString();

    const QString path = picstash::slotPath(home.path(), 3);
    EXPECT_EQ(QImageReader(path).format(), QByteArray("bmp"));
    const Picture read = picstash::readPicture(path);
    ASSERT_EQ(read.status, Picture::Status::Loaded);
    EXPECT_EQ(read.image.size(), QSize(40, 30));
    EXPECT_EQ(read.image.pixelColor(5, 5), QColor(10, 20, 30));
    EXPECT_EQ(read.image.pixelColor(0, 0), QColor(Qt::white));
    // No temporary file is left beside it.
    EXPECT_EQ(QDir(home.filePath(QStringLiteral("picmem"))).entryList(QDir::Files), QStringList{QStringLiteral("img03.bmp")});

    ASSERT_TRUE(picstash::clearSlot(home.path(), 3, nullptr));
    EXPECT_EQ(picstash::readPicture(path).status, Picture::Status::Empty);
    EXPECT_TRUE(picstash::clearSlot(home.path(), 3, nullptr));  // an empty slot is no error
}

TEST(PicstashSlots, BadFiles)
{
    QTemporaryDir home;
    const auto write = [&](const QString& name, const QByteArray& bytes) {
        QFile file(home.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    };
    EXPECT_EQ(picstash::readPicture(home.filePath(QStringLiteral("missing.bmp"))).status, Picture::Status::Empty);
    EXPECT_EQ(picstash::readPicture(write(QStringLiteral("text.bmp"), "not a picture")).status, Picture::Status::Unreadable);
    EXPECT_EQ(picstash::readPicture(write(QStringLiteral("big.bmp"), QByteArray(2048, 'x')), 1024).status, Picture::Status::TooLarge);

    // A PNG under a .bmp name is read by its content.
    QImage png(4, 4, QImage::Format_RGB32);
    png.fill(Qt::red);
    ASSERT_TRUE(png.save(home.filePath(QStringLiteral("png.bmp")), "png"));
    EXPECT_EQ(picstash::readPicture(home.filePath(QStringLiteral("png.bmp"))).status, Picture::Status::Loaded);

    // A home whose picmem is a file: storing fails and says so.
    write(QStringLiteral("picmem"), "in the way");
    core::FileError error;
    EXPECT_FALSE(picstash::storePicture(home.path(), 1, png, &error));
    EXPECT_TRUE(error.isError());
}

}  // namespace
