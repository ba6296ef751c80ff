/*
 * Turns a profile and screen inputs into a matrix layout in stages: grid rectangles from the
 * effective size, separator lines, enlarged spanning buttons with the neighbours they cover, a
 * back-to-front paint order, and finally the window position, which arrange mode skips. buttonAt
 * reads the paint order from its end, so a spanning button wins over the neighbour beneath it.
 */
#include "panel/MatrixGeometry.h"

#include <algorithm>
#include <cmath>

namespace panel {

int MatrixLayout::buttonAt(const QPoint& twips) const
{
    // Hidden buttons keep their rectangles, so only the visible check excludes them.
    for (auto it = paintOrder.rbegin(); it != paintOrder.rend(); ++it)
        if (visible[*it] && buttons[*it].contains(twips))
            return *it;
    return -1;
}

MatrixLayout computeMatrix(const core::Profile& profile, const MatrixInputs& in)
{
    MatrixLayout m;
    const auto [columns, rows, w, h] = core::effectiveMatrix(profile);
    m.columns = columns;
    m.rows = rows;
    m.widthStep = w;
    m.heightStep = h;
    // Buttons are 15 twips wider and taller than their pitch, so neighbours overlap by one pixel:
    // with steps 0, the pitch is 360 by 240 and a button is 375 by 255.
    const int pitchX = w * 60 + 360, pitchY = h * 60 + 240;
    const int buttonW = w * 60 + 375, buttonH = h * 60 + 255;
    m.clientTwips = QSize(columns * pitchX, rows * (h * 60 + 241));

    // Every slot of the full matrix gets a rectangle; only slots within the effective rows and
    // columns are visible.
    for (int r = 0; r < core::kMatrixRows; ++r)
        for (int c = 0; c < core::kMatrixColumns; ++c) {
            const int b = core::buttonIndex(r, c);
            m.buttons[b] = QRect(c * pitchX, r * pitchY, buttonW, buttonH);
            m.visible[b] = r < rows && c < columns;
        }

    // Separator lines: light along the lower/right edge of each row/column, dark beside.
    for (int r = 0; r < rows; ++r) {
        // With height step 0, row 0 gets its light line at 225 and its dark line at 205.
        const int y = r * pitchY + buttonH - 30;
        m.lightLines.emplace_back(0, y, m.clientTwips.width(), y);
        m.darkLines.emplace_back(0, y - 20, m.clientTwips.width(), y - 20);
    }
    for (int c = 0; c < columns; ++c) {
        const int x = c * pitchX + buttonW - 20;
        m.lightLines.emplace_back(x, 0, x, m.clientTwips.height());
        m.darkLines.emplace_back(x - 10, 0, x - 10, m.clientTwips.height());
    }
    m.lightLines.emplace_back(0, 0, m.clientTwips.width(), 0);
    m.lightLines.emplace_back(0, 0, 0, m.clientTwips.height());

    // Spanning buttons lie over the neighbour they cover, visited from the last one.
    std::vector<int> front, covered;
    // Borderless panels skip spanning, so front and covered stay empty and every button is painted
    // as a plain one.
    if (!in.borderless) {
        for (int b = core::kButtonCount - 1; b >= 0; --b) {
            const core::Button& button = profile.Buttons[b];
            if (!m.visible[b] || (!button.DoubleWidth && !button.DoubleHeight))
                continue;
            QRect& rect = m.buttons[b];
            rect.translate(10, 0);
            rect.setWidth(rect.width() - 30);
            // The covered neighbour takes the spanning rectangle as it stands at this moment,
            // shrunk by 20 in each direction.
            const auto cover = [&](int under) {
                m.buttons[under] = QRect(rect.left(), rect.top(), rect.width() - 20, rect.height() - 20);
                covered.push_back(under);
            };
            if (button.DoubleWidth) {
                rect.setWidth(rect.width() * 2);
                rect.setHeight(rect.height() - 50);
                // The code treats b + 1 as the right neighbour; a button in the last column covers
                // nothing, and one in the last row has nothing below it.
                if (b < core::kButtonCount - 1 && (b + 1) % core::kMatrixColumns != 0)
                    cover(b + 1);
            }
            if (button.DoubleHeight) {
                rect.setHeight(rect.height() * 2 - 60);
                rect.setWidth(rect.width() - 10);
                if (b < core::kButtonCount - core::kMatrixColumns) {
                    cover(b + core::kMatrixColumns);
                    // Only the button below a tall picture takes the panel colour.
                    if (in.hasPicture[b])
                        m.coveredByPictureSpan.push_back(b + core::kMatrixColumns);
                }
            }
            if (button.DoubleWidth && button.DoubleHeight) {
                rect.setHeight(rect.height() + 100);
                rect.setWidth(rect.width() + 10);
            }
            front.push_back(b);
        }
    }
    // Plain buttons lie under the separator lines; covered and spanning buttons over them,
    // each spanning button over the neighbour it covers.
    std::vector<bool> placed(core::kButtonCount, false);
    for (int b = 0; b < core::kButtonCount; ++b)
        if (std::find(covered.begin(), covered.end(), b) == covered.end()
            && std::find(front.begin(), front.end(), b) == front.end()) {
            m.paintOrder.push_back(b);
            placed[b] = true;
        }
    // Covered buttons come next, then spanning ones in ascending index order, since front was
    // filled from the last. placed keeps a spanning button that is also covered from appearing
    // twice.
    m.firstAboveLines = m.paintOrder.size();
    for (int b : covered)
        if (!placed[b]) {
            m.paintOrder.push_back(b);
            placed[b] = true;
        }
    for (auto it = front.rbegin(); it != front.rend(); ++it)
        if (!placed[*it]) {
            m.paintOrder.push_back(*it);
            placed[*it] = true;
        }

    // Arrange mode leaves windowTwips at its default and positionSet false.
    if (in.arrangeMode)
        return m;

    // Position: an explicit request, else where the profile was last shown, else its anchors.
    const QSize window = QSize(std::max(m.clientTwips.width(), in.menuBarTwips.width()),
                               m.clientTwips.height() + in.menuBarTwips.height())
        + in.frameTwips;
    const QSize screen = in.screenTwips;
    QPoint position;
    // An explicit or remembered position skips the screen clamp below; only the work-area clamp
    // applies to it, and not for borderless panels.
    if (in.explicitPosition) {
        position = *in.explicitPosition;
    } else if (profile.LastPosition[0] >= 1 || profile.LastPosition[1] >= 1) {
        position = QPoint(profile.LastPosition[1], profile.LastPosition[0]);
    } else {
        int top = 0, left = 0;
        if (profile.PlacementMode == 0) {
            top = screen.height() - profile.anchorTop();
            left = profile.anchorLeft();
        } else {
            // A negative value is a distance from the top or left, a positive one from the bottom
            // or right: screen height 12000 and PlacementTop 3000 give top 9000.
            top = profile.PlacementTop < 0 ? static_cast<int>(std::abs(profile.PlacementTop))
                                           : static_cast<int>(screen.height() - profile.PlacementTop);
            if (profile.PlacementLeft < 0)
                left = static_cast<int>(std::abs(profile.PlacementLeft));
            else if (profile.PlacementLeft != 1)
                left = static_cast<int>(screen.width() - profile.PlacementLeft);
            else
                left = screen.width() / 2 - window.width() / 2;  // exactly 1: centred
        }
        // The upper bound is held at 0 or more, so a window larger than the screen lands at 0 and
        // std::clamp keeps its order.
        top = std::clamp(top, 0, std::max(0, screen.height() - window.height()));
        left = std::clamp(left, 0, std::max(0, screen.width() - window.width()));
        position = QPoint(left, top);
    }
    if (!in.borderless) {
        // The whole window stays where the user can reach it: inside the work area, its
        // top-left corner first when it is larger.
        const QRect area = in.workAreaTwips.isEmpty() ? QRect(QPoint(0, 0), screen) : in.workAreaTwips;
        // max is applied last, so when the window is wider or taller than the area, its left or
        // top edge sits on the area's edge.
        position.setX(std::max(area.left(), std::min(position.x(), area.left() + area.width() - window.width())));
        position.setY(std::max(area.top(), std::min(position.y(), area.top() + area.height() - window.height())));
    }
    m.windowTwips = position;
    m.positionSet = true;
    return m;
}

}  // namespace panel
