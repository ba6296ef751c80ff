/*
 * Measures the window's frame from its two geometries and passes it, with the current size, to
 * editorPlacement, whose rectangle is then applied.
 */
#include "editing/WindowPlacement.h"

#include "editing/EditorGeometry.h"

#include <QWidget>

namespace editing {

QMargins frameMargins(const QWidget& window)
{
    const QRect inner = window.geometry();
    const QRect frame = window.frameGeometry();
    // QRect's right and bottom are inclusive on both sides, so the differences are still the edge
    // widths.
    return QMargins(inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
                    frame.bottom() - inner.bottom());
}

void placeNearPanel(QWidget& window, const QRect& screen, const QRect& panelFrame, const QRect& remembered)
{
    window.setGeometry(editorPlacement(screen, panelFrame, window.size(), remembered, frameMargins(window)));
}

}  // namespace editing
