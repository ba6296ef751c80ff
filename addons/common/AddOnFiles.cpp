/*
 * Refuses a file by its size on disk before reading any of it; a missing file goes on to
 * core::readTextFile, whose error lands in TextFile::error.
 */
#include "common/AddOnFiles.h"

#include "core/TextCodec.h"

#include <QFileInfo>

namespace addons {

TextFile readTextFileUpTo(const QString& path, qint64 maxBytes)
{
    TextFile file;
    const QFileInfo info(path);
    if (info.exists() && info.isFile() && info.size() > maxBytes) {
        file.tooLarge = true;
        return file;
    }
    file.text = core::readTextFile(path, &file.error);
    return file;
}

}  // namespace addons
