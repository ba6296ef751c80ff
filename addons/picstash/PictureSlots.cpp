/*
 * Maps each of the ten slots to a bitmap file below the home, and reads, stores and removes those
 * files. readPicture reports an absent file as Empty, an oversized one as TooLarge before any
 * decoding, and a decoding failure as Unreadable with the reader's message. storePicture flattens
 * the picture onto white and encodes it into memory first, and only then creates the folder and
 * writes the file, so a failed encoding leaves the disk untouched.
 */
#include "picstash/PictureSlots.h"

#include "core/Paths.h"
#include "core/TextCodec.h"

#include <QBuffer>
#include <cerrno>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>

namespace picstash {

QString slotPath(const QString& home, int slot)
{
    // The slot number is padded to two digits, so slot 3 becomes picmem/img03.bmp and slot 10
    // becomes picmem/img10.bmp.
    return core::ResolvePath(home, QStringLiteral("picmem/img%1.bmp").arg(slot, 2, 10, QLatin1Char('0')));
}

Picture readPicture(const QString& path, qint64 maxBytes)
{
    Picture picture;
    const QFileInfo info(path);
    if (!info.exists())
        return picture;
    // The size comes from the file's metadata, so an oversized file is refused without being
    // opened.
    if (info.size() > maxBytes) {
        picture.status = Picture::Status::TooLarge;
        return picture;
    }
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(true);
    if (!reader.read(&picture.image)) {
        picture.status = Picture::Status::Unreadable;
        picture.detail = reader.errorString();
        return picture;
    }
    picture.status = Picture::Status::Loaded;
    return picture;
}

bool storePicture(const QString& home, int slot, const QImage& image, core::FileError* error)
{
    QImage opaque(image.size(), QImage::Format_RGB32);
    opaque.fill(Qt::white);
    {
        QPainter painter(&opaque);
        painter.drawImage(0, 0, image);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "bmp");
    if (image.isNull() || !writer.write(opaque)) {
        if (error)
            *error = core::FileError::badFormat(writer.errorString());
        return false;
    }
    const QString path = slotPath(home, slot);
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        if (error) {
            *error = core::FileError::fromErrno(errno);
            // When errno holds no error, EACCES is reported instead, so a failed folder creation
            // never reads as success.
            if (!error->isError())
                *error = core::FileError::fromErrno(EACCES);
        }
        return false;
    }
    return core::writeFileAtomically(path, bytes, error);
}

bool clearSlot(const QString& home, int slot, QString* error)
{
    QFile file(slotPath(home, slot));
    if (!file.exists() || file.remove())
        return true;
    if (error)
        *error = file.errorString();
    return false;
}

}  // namespace picstash
