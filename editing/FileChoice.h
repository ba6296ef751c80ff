#pragma once
// The file choosers of the button editor: a picture from the home's Profiles/Images
// folder, or any file.
#include <QString>

class QWidget;

namespace editing {

enum class FileMode { Image, AnyFile };

// The chosen file's full path; "" when none was chosen.
QString chooseFileDialog(QWidget* parent, const QString& home, FileMode mode);
// The folder button pictures are taken from.
QString imagesFolder(const QString& home);

}  // namespace editing
