/*
 * Reads picture files for commands through Qt's image reader and reports a failed read to the run,
 * telling a missing file apart from one that cannot be decoded. loadPictureToClipboard builds on
 * readPicture and keeps the picture in the engine state as well as on the clipboard.
 */
#include "engine/PictureFile.h"

#include "engine/MacroEngine.h"

#include <QFileInfo>
#include <QImageReader>

namespace engine {

QImage readPicture(RunContext& run, const QString& path)
{
    QImageReader reader(path);
    const QImage picture = reader.read();
    if (picture.isNull())
        run.fail(QFileInfo::exists(path) ? core::FileError::badFormat(QStringLiteral("Invalid picture"))
                                         : core::FileError::fileNotFound());
    return picture;
}

bool loadPictureToClipboard(RunContext& run, const QString& path)
{
    const QImage picture = readPicture(run, path);
    if (picture.isNull())
        return false;
    run.engine.state().pictureHolder = picture;
    run.engine.desktop().clearClipboard();
    run.engine.desktop().setClipboardImage(picture);
    return true;
}

}  // namespace engine
