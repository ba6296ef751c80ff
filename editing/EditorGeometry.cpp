/*
 * Computes the editor's opening rectangle and the pixel places of its size-following parts,
 * converting between pixels and the program's twips at 15 per pixel.
 */
#include "editing/EditorGeometry.h"

#include <algorithm>

namespace editing {

namespace {
constexpr int kGapTwips = 300;
// The distances were measured on the outer window, title bar and border included.
constexpr int kFrameTwips = 450;
int twips(int pixelCount) { return pixelCount * kTwipsPerPixel; }
}  // namespace

QRect editorPlacement(const QRect& screen, const QRect& panel, const QSize& inner, const QRect& remembered,
                      const QMargins& frame)
{
    if (remembered.width() > 0 || remembered.height() > 0)
        return remembered;
    const int gap = pixels(kGapTwips);
    const QSize outer = inner.grownBy(frame);
    QRect placed(QPoint(screen.x() + (screen.width() - outer.width()) / 2, panel.top() - outer.height() - gap), outer);
    // QRect's bottom is inclusive, hence the +1: the editor's frame starts gap pixels below the
    // panel's last row, where pixels(300) is 20.
    if (placed.top() < screen.top())
        placed.moveTop(panel.bottom() + 1 + gap);
    if (placed.bottom() > screen.bottom())
        placed.moveTop(screen.bottom() + 1 - outer.height());
    return placed.marginsRemoved(frame);
}

EditorLayout editorLayout(const QSize& client, bool longList)
{
    // For example, a 560 x 440 client is 8400 x 7050 twips once the frame is added, giving
    // leftWidth 328, macroBoxHeight 194 and mainButtonsY 411. The Y values are not clamped at
    // zero.
    const int height = twips(client.height()) + kFrameTwips;
    const int width = twips(client.width());
    EditorLayout layout;
    layout.leftWidth = std::max(0, (width - 3480) / kTwipsPerPixel);
    layout.macroBoxHeight = std::max(0, (height - 4135) / kTwipsPerPixel);
    layout.commandListHeight = std::max(0, (height - 4075 + (longList ? 1000 : 0)) / kTwipsPerPixel);
    layout.toggleRowY = (height - 1760) / kTwipsPerPixel;
    layout.richRowY = (height - 1325) / kTwipsPerPixel;
    layout.descriptionY = (height - 1425) / kTwipsPerPixel;
    layout.mainButtonsY = (height - 885) / kTwipsPerPixel;
    return layout;
}

}  // namespace editing
