/*
 * Converts between the compact panel's Settings and place and the nine-number layout array stored
 * in the configuration. The enum gives each value's index. A width of 0 or less marks a layout
 * that was never placed. keepInside brings a saved rectangle back onto the screen.
 */
#include "panel/CompactSettings.h"

#include <algorithm>
#include <cmath>

namespace panel::compact {

namespace {

enum Index { Left, Top, Width, Height, AutoMinimize, AutoCheckNames, SortByNumber, FixOnTop, SendMode };

// Flags are stored the way the program stores a checked mark: -1.
double flag(bool on) { return on ? -1.0 : 0.0; }
// Any nonzero value reads as on, not only -1.
bool isOn(double value) { return value != 0.0; }
// Non-finite values become 0. Values are clamped before rounding, so the conversion to int stays
// within its range.
int whole(double value) { return std::isfinite(value) ? static_cast<int>(std::lround(std::clamp(value, -1e9, 1e9))) : 0; }

}  // namespace

Settings settingsFromLayout(const Layout& layout, int presetSendMode)
{
    Settings s;
    s.sendMode = std::clamp(presetSendMode, 0, 3);
    // A never-placed layout ignores its stored flags and mode; only the clamped preset send mode
    // is used.
    if (whole(layout[Width]) <= 0)
        return s;
    s.autoMinimize = isOn(layout[AutoMinimize]);
    s.autoCheckNames = isOn(layout[AutoCheckNames]);
    s.sortByNumber = isOn(layout[SortByNumber]);
    s.fixOnTop = isOn(layout[FixOnTop]);
    const int mode = whole(layout[SendMode]);
    // A stored mode outside 0..3 keeps the preset.
    s.sendMode = mode >= 0 && mode <= 3 ? mode : s.sendMode;
    return s;
}

QRect placeFromLayout(const Layout& layout)
{
    const int width = whole(layout[Width]);
    if (width <= 0)
        return {};
    // The height is kept at least 1, so a placed layout never yields an empty rectangle.
    return QRect(whole(layout[Left]), whole(layout[Top]), width, std::max(1, whole(layout[Height])));
}

void storeInLayout(Layout& layout, const QRect& placeTwips, const Settings& s)
{
    layout[Left] = placeTwips.x();
    layout[Top] = placeTwips.y();
    layout[Width] = placeTwips.width();
    layout[Height] = placeTwips.height();
    layout[AutoMinimize] = flag(s.autoMinimize);
    layout[AutoCheckNames] = flag(s.autoCheckNames);
    layout[SortByNumber] = flag(s.sortByNumber);
    layout[FixOnTop] = flag(s.fixOnTop);
    layout[SendMode] = std::clamp(s.sendMode, 0, 3);
}

QRect keepInside(const QRect& window, const QRect& screen)
{
    QRect r = window;
    // Shrinking first ensures that the later moves cannot push an edge off the other side.
    r.setWidth(std::min(r.width(), screen.width()));
    r.setHeight(std::min(r.height(), screen.height()));
    // Example: screen x 0..999, window x 900 and width 300: right edge 1199 is moved to 999, so x
    // becomes 700.
    if (r.right() > screen.right())
        r.moveRight(screen.right());
    if (r.bottom() > screen.bottom())
        r.moveBottom(screen.bottom());
    if (r.left() < screen.left())
        r.moveLeft(screen.left());
    if (r.top() < screen.top())
        r.moveTop(screen.top());
    return r;
}

}  // namespace panel::compact
