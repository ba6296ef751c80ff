#pragma once
// The image memory: ten pictures in the home's picmem folder, img01.bmp ... img10.bmp,
// the files CLIP.IMG.MEM puts on the clipboard.
#include "core/FileError.h"

#include <QImage>
#include <QString>

namespace picstash {

constexpr int kSlotCount = 10;
// No picture a user keeps here comes near this; a larger file is not read.
constexpr qint64 kMaxPictureBytes = 64 * 1024 * 1024;

// The file of slot 1..10 below the home, as the program resolves it.
QString slotPath(const QString& home, int slot);

struct Picture {
    enum class Status { Empty, Loaded, TooLarge, Unreadable };
    Status status = Status::Empty;
    QImage image;
    QString detail;  // why it could not be read
};

// Reads any picture file Qt knows (by its content, whatever its name says).
Picture readPicture(const QString& path, qint64 maxBytes = kMaxPictureBytes);

// Writes the picture as a bitmap into the slot, atomically: the old picture stays when
// the write fails. Transparent parts become white, as a bitmap has no transparency.
bool storePicture(const QString& home, int slot, const QImage& image, core::FileError* error);

// Removes the slot's file; an empty slot is no error.
bool clearSlot(const QString& home, int slot, QString* error);

}  // namespace picstash
