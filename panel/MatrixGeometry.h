#pragma once
// The layout of the button matrix as a pure function of the profile, its temporary
// overrides and the screen: button rectangles, separator lines, the client size and the
// window position, all in twips (15 per pixel). Drawing is separate.
#include "core/ProfileStore.h"

#include <QLine>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <array>
#include <optional>
#include <vector>

namespace panel {

constexpr int kTwipsPerPixel = 15;

struct MatrixInputs {
    QSize screenTwips;
    QSize frameTwips;                       // window size minus client size
    QSize menuBarTwips;                     // the menu bar above the buttons, when shown
    // The part of the screen windows may use (without docks and panels), in screen
    // twips; empty: the whole screen. The panel is kept inside it.
    QRect workAreaTwips;
    std::optional<QPoint> explicitPosition; // requested by a window command
    bool arrangeMode = false;
    bool borderless = false;
    // Whether button b shows a picture (decided by the caller, which owns the files).
    std::array<bool, core::kButtonCount> hasPicture{};
};

struct MatrixLayout {
    int columns = 0, rows = 0, widthStep = 0, heightStep = 0;
    QSize clientTwips;
    std::array<QRect, core::kButtonCount> buttons{};       // twips, client coordinates
    std::array<bool, core::kButtonCount> visible{};
    std::vector<int> paintOrder;                           // back to front
    size_t firstAboveLines = 0;                            // paintOrder from here lies over the lines
    std::vector<int> coveredByPictureSpan;                 // buttons under a spanning picture
    std::vector<QLine> lightLines, darkLines;              // twips
    QPoint windowTwips;                                    // top-left of the window
    bool positionSet = false;                              // false in arrange mode

    // The button under a client point (twips), front-most first; -1 when none.
    int buttonAt(const QPoint& twips) const;
};

MatrixLayout computeMatrix(const core::Profile& profile, const MatrixInputs& inputs);

}  // namespace panel
