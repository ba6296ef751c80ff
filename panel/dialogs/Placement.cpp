/*
 * Places windows inside the available area of their screen; settledSize fixes a hidden window's
 * size before the position is worked out. Offsets in twips are divided by 15, so 200 twips give 13
 * pixels.
 */
#include "panel/dialogs/Placement.h"

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>

namespace panel {

namespace {
// The window's size must be known before it is placed; a window not yet shown has
// none until its layout has been asked.
QSize settledSize(QWidget& window)
{
    // A visible window keeps the size it has; only a hidden one is laid out first.
    if (!window.isVisible())
        window.adjustSize();
    return window.frameGeometry().size();
}

QRect screenArea(const QWidget& window)
{
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    // Without any screen a fixed 1024 by 768 area stands in.
    return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}
}  // namespace

void centerOnScreen(QWidget& window)
{
    const QSize size = settledSize(window);
    const QRect area = screenArea(window);
    // frameGeometry includes the frame: a 400-pixel-wide window on a 1920-pixel area starting at 0
    // gets x = 760.
    window.move(area.x() + (area.width() - size.width()) / 2, area.y() + (area.height() - size.height()) / 2);
}

void placeBelowRightOf(QWidget& window, QPoint anchor, int twips)
{
    const int offset = twipsToPixels(twips);
    window.move(anchor + QPoint(offset, offset));
}

void placeFromBottomRight(QWidget& window, int twips)
{
    const QSize size = settledSize(window);
    const QRect area = screenArea(window);
    const int offset = twipsToPixels(twips);
    window.move(area.x() + area.width() - offset - size.width(), area.y() + area.height() - offset - size.height());
}

void placeTopCenter(QWidget& window)
{
    const QSize size = settledSize(window);
    const QRect area = screenArea(window);
    // The top edge sits a tenth of the area's height down, for example 108 pixels on a 1080-pixel
    // area.
    window.move(area.x() + (area.width() - size.width()) / 2, area.y() + area.height() / 10);
}

}  // namespace panel
