#include "engine/WindowRequests.h"

#include <cmath>
#include <iterator>

namespace engine {

namespace {

struct PlacementMode {
    bool vertical;  // top or height, else left or width
    bool size;      // width or height (the opposite edge moves), else left or top (the size stays)
    bool percent;   // of the desktop's width or height, else pixels
};

constexpr PlacementMode kModes[] = {
    {false, false, false}, {false, true, false}, {true, false, false}, {true, true, false},
    {false, false, true},  {false, true, true},  {true, false, true},  {true, true, true},
};

}  // namespace

std::optional<QRect> placedRect(const PlacementRequest& request, const QRect& now, const QSize& desktop)
{
    if (request.mode < 1 || request.mode > static_cast<int>(std::size(kModes)))
        return std::nullopt;
    const PlacementMode& mode = kModes[request.mode - 1];
    int value = request.value;
    if (mode.percent) {
        const int whole = mode.vertical ? desktop.height() : desktop.width();
        value = static_cast<int>(std::lround(static_cast<double>(whole) * request.value / 100.0));
    }
    QRect placed = now;
    if (mode.size && mode.vertical)
        placed.setHeight(value);
    else if (mode.size)
        placed.setWidth(value);
    else if (mode.vertical)
        placed.moveTop(value);
    else
        placed.moveLeft(value);
    if (placed.width() < 1 || placed.height() < 1)
        return std::nullopt;
    return placed;
}

}  // namespace engine
