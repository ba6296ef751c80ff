#pragma once
// The edge hide: touching a chosen screen edge with the pointer hides the panel, the
// next touch brings it back. Pure rules; the panel watches the pointer and acts.
#include <QPoint>
#include <QRect>
#include <QSize>
#include <array>
#include <cstdint>

namespace panel {

constexpr int kEdgeCount = 8;  // top, bottom, left, right, then the four corners
constexpr int kEdgeThresholdTwips = 50;

// The pointer's screen pixels in twips, as the edge test measures them.
QPoint pointerTwips(QPoint pixels);
// Whether the pointer (twips) touches edge `edge` of a screen of that size (twips).
bool edgeTouched(int edge, QPoint twips, QSize screenTwips);
// Whether it touches any edge switched on in `enabled` (one flag per edge).
bool anyEdgeTouched(QPoint twips, QSize screenTwips, const std::array<int16_t, kEdgeCount>& enabled);

// Lets a toggle through only when more than a second has passed since the last one, on
// the clock of seconds since midnight (which starts again at midnight).
class EdgeTrigger {
public:
    // True (and remembered) when the toggle may happen at `secondsSinceMidnight`.
    bool tryTrigger(double secondsSinceMidnight);

private:
    double last_ = 0;
};

// Top-left of a window of `size` centred on the pointer and kept inside `screen`.
QPoint followPosition(QPoint pointer, QSize size, const QRect& screen);

}  // namespace panel
