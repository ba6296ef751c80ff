#pragma once
// Puts the editing windows beside the panel by one rule, their frames counted.
#include <QMargins>
#include <QRect>

class QWidget;

namespace editing {

// How far the window manager's frame reaches beyond the window's inner rectangle; zero
// while the window has no frame yet.
QMargins frameMargins(const QWidget& window);

// Places the window as editorPlacement says (a non-empty `remembered` inner rectangle
// wins). Until the window is framed its inner rectangle is placed, so the title bar grows
// above it, away from the panel; placed again once shown, the real frame is counted.
void placeNearPanel(QWidget& window, const QRect& screen, const QRect& panelFrame, const QRect& remembered = {});

}  // namespace editing
