#include "panel/ProgramIcon.h"

#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

namespace panel {

const QIcon& programIcon()
{
    static const QIcon icon = [] {
        // Rendered here rather than through an icon-engine plugin, which a desktop may lack.
        QSvgRenderer renderer(QStringLiteral(":/icons/tippomatic.svg"));
        QIcon result;
        for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
            QPixmap pixmap(size, size);
            pixmap.fill(Qt::transparent);
            QPainter painter(&pixmap);
            renderer.render(&painter);
            painter.end();
            result.addPixmap(pixmap);
        }
        return result;
    }();
    return icon;
}

}  // namespace panel
