#pragma once
// What the window commands leave for the next activation step: a placement of the target
// (one edge or one size, in pixels or in percent of the desktop) and a z-order change.
#include "platform/Desktop.h"

#include <QRect>
#include <QSize>
#include <optional>

namespace engine {

struct PlacementRequest {
    // 1 left, 2 width, 3 top, 4 height in pixels; 5 to 8 the same in percent of the
    // desktop's width or height; 0 none.
    int mode = 0;
    int value = 0;
    bool pending() const { return mode != 0; }
};

// The window's rectangle after the placement, from its rectangle now and the desktop's
// size (a percentage taken to the nearest pixel); nullopt for no mode or a window
// without area.
std::optional<QRect> placedRect(const PlacementRequest& request, const QRect& now, const QSize& desktop);

}  // namespace engine
