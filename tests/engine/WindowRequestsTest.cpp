// The placement the activation step carries out, as a table.
#include "engine/WindowRequests.h"

#include <gtest/gtest.h>

using engine::PlacementRequest;
using engine::placedRect;

// Each row starts from the 400 x 300 window at (100, 50) on a 1024 x 768 desktop. Modes 1 to 4 set
// left, width, top or height in pixels. Modes 5 to 8 set the same edge as a percentage of the
// desktop, so mode 5 at 50 gives left 1024 * 50 / 100 = 512.
TEST(WindowRequests, EachModeChangesOneEdgeOrOneSize)
{
    const QRect now(100, 50, 400, 300);
    const QSize desktop(1024, 768);
    const struct {
        PlacementRequest request;
        std::optional<QRect> placed;
    } cases[] = {
        {{1, 10}, QRect(10, 50, 400, 300)},   {{2, 200}, QRect(100, 50, 200, 300)},
        {{3, -20}, QRect(100, -20, 400, 300)}, {{4, 90}, QRect(100, 50, 400, 90)},
        {{5, 50}, QRect(512, 50, 400, 300)},  {{6, 50}, QRect(100, 50, 512, 300)},
        {{7, 10}, QRect(100, 77, 400, 300)},  {{8, 33}, QRect(100, 50, 400, 253)},  // 76.8 and 253.44 rounded
        {{6, 0}, std::nullopt},               {{4, 0}, std::nullopt},
        {{0, 10}, std::nullopt},              {{9, 10}, std::nullopt},
    };
    // A zero size and modes 0 or 9 give no rect. The mode and value are streamed so that a failing
    // row names itself.
    for (const auto& c : cases)
        EXPECT_EQ(placedRect(c.request, now, desktop), c.placed) << c.request.mode << " " << c.request.value;
}
