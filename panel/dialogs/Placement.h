#pragma once
// Where the run's windows appear. Distances are kept in twips as the program states
// them; the screen is the available area, so nothing lands under a desktop panel.
#include <QPoint>

class QWidget;

namespace panel {

constexpr int kTwipsPerPixel = 15;
constexpr int twipsToPixels(int twips) { return twips / kTwipsPerPixel; }

// Centred on the window's screen.
void centerOnScreen(QWidget& window);
// Top-left corner `twips` right of and below `anchor`.
void placeBelowRightOf(QWidget& window, QPoint anchor, int twips);
// `twips` away from the right and bottom edges of the screen.
void placeFromBottomRight(QWidget& window, int twips);
// Centred horizontally, a little below the top of the screen.
void placeTopCenter(QWidget& window);

}  // namespace panel
