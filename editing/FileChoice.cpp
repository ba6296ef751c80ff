#include "editing/FileChoice.h"

#include "core/Paths.h"

#include <QDir>
#include <QFileDialog>

namespace editing {

QString imagesFolder(const QString& home) { return core::ResolvePath(home, QStringLiteral("Profiles/Images")); }

QString chooseFileDialog(QWidget* parent, const QString& home, FileMode mode)
{
    if (mode == FileMode::AnyFile)
        return QFileDialog::getOpenFileName(parent, QString(), QDir::homePath());
    const QString folder = imagesFolder(home);
    return QFileDialog::getOpenFileName(parent, QString(), QDir(folder).exists() ? folder : home,
                                        QStringLiteral("Pictures (*.bmp *.gif *.jpg *.jpeg *.png *.ico)"));
}

}  // namespace editing
