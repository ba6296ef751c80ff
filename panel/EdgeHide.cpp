#include "panel/EdgeHide.h"

#include <algorithm>
#include <cmath>

namespace panel {

namespace {

// Twips per pixel of the pointer position (slightly above 15, as the program always measured).
constexpr double kPointerTwipsX = 15.013;
constexpr double kPointerTwipsY = 15.017;

// Which sides of the screen an edge needs: every side named must be touched.
struct EdgeSides {
    bool top, bottom, left, right;
};
constexpr EdgeSides kEdges[kEdgeCount] = {
    {true, false, false, false},  // top
    {false, true, false, false},  // bottom
    {false, false, true, false},  // left
    {false, false, false, true},  // right
    {true, false, true, false},   // top-left corner
    {true, false, false, true},   // top-right corner
    {false, true, true, false},   // bottom-left corner
    {false, true, false, true},   // bottom-right corner
};

}  // namespace

QPoint pointerTwips(QPoint pixels)
{
    return {static_cast<int>(std::lround(pixels.x() * kPointerTwipsX)),
            static_cast<int>(std::lround(pixels.y() * kPointerTwipsY))};
}

bool edgeTouched(int edge, QPoint twips, QSize screenTwips)
{
    if (edge < 0 || edge >= kEdgeCount)
        return false;
    const EdgeSides& sides = kEdges[edge];
    const bool top = twips.y() < kEdgeThresholdTwips;
    const bool bottom = twips.y() > screenTwips.height() - kEdgeThresholdTwips;
    const bool left = twips.x() < kEdgeThresholdTwips;
    const bool right = twips.x() > screenTwips.width() - kEdgeThresholdTwips;
    return (!sides.top || top) && (!sides.bottom || bottom) && (!sides.left || left) && (!sides.right || right);
}

bool anyEdgeTouched(QPoint twips, QSize screenTwips, const std::array<int16_t, kEdgeCount>& enabled)
{
    for (int e = 0; e < kEdgeCount; ++e)
        if (enabled[e] && edgeTouched(e, twips, screenTwips))
            return true;
    return false;
}

bool EdgeTrigger::tryTrigger(double secondsSinceMidnight)
{
    if (secondsSinceMidnight < last_)
        last_ = 0;  // the clock passed midnight
    if (secondsSinceMidnight - last_ <= 1.0)
        return false;
    last_ = secondsSinceMidnight;
    return true;
}

QPoint followPosition(QPoint pointer, QSize size, const QRect& screen)
{
    const QPoint centred = pointer - QPoint(size.width() / 2, size.height() / 2);
    // A window larger than the screen keeps its top-left corner on it.
    const int x = std::max(screen.left(), std::min(centred.x(), screen.right() + 1 - size.width()));
    const int y = std::max(screen.top(), std::min(centred.y(), screen.bottom() + 1 - size.height()));
    return {x, y};
}

}  // namespace panel
