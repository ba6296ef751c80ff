#pragma once
// Reading a picture file for a command: a missing file or one that is no picture is a
// failure of the command (skipped, or the error box in abort mode).
#include <QImage>
#include <QString>

namespace engine {

struct RunContext;

// The picture, or a null image after reporting the failure to the run.
QImage readPicture(RunContext& run, const QString& path);
// Loads the picture into the picture holder, clears the clipboard and puts the picture
// on it. Returns false (after reporting) when the file fails.
bool loadPictureToClipboard(RunContext& run, const QString& path);

}  // namespace engine
