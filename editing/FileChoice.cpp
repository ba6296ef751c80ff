/*
 * Routes both chooser modes through openFileChooser. The any-file mode wraps the call in the
 * any-file flag, and the image mode turns the bare name it gets back into a path below
 * Profiles/Images.
 */
#include "editing/FileChoice.h"

#include "core/Paths.h"
#include "core/Session.h"
#include "editing/frmImport.h"

namespace editing {

QString imagesFolder(const QString& home) { return core::ResolvePath(home, QStringLiteral("Profiles/Images")); }

QString chooseFileDialog(QWidget* parent, core::Session& session, FileMode mode)
{
    if (mode == FileMode::AnyFile) {
        setAnyFileFlag(true);
        const QString path = openFileChooser(session, ChooserMode::AnyFile, parent);
        setAnyFileFlag(false);
        return path;
    }
    const QString name = openFileChooser(session, ChooserMode::Image, parent);
    // An empty name means nothing was chosen, so an empty path is returned rather than the bare
    // folder.
    if (name.isEmpty())
        return QString();
    return imagesFolder(session.home) + QLatin1Char('/') + name;
}

}  // namespace editing
