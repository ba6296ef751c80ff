#pragma once
// The file choosers of the button editor, through the program's file chooser
// (frmImport): a picture from the home's Profiles/Images folder, or any file.
#include <QString>

class QWidget;

namespace core {
struct Session;
}

namespace editing {

enum class FileMode { Image, AnyFile };

// The chosen file's full path; "" when none was chosen. The image mode shows the
// pictures of Profiles/Images only (the chooser returns the bare name, made a path
// here); the any-file mode sets the any-file flag for the call.
QString chooseFileDialog(QWidget* parent, core::Session& session, FileMode mode);
// The folder button pictures are taken from.
QString imagesFolder(const QString& home);

}  // namespace editing
