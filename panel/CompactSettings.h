#pragma once
// The compact panel's settings and place as the configuration keeps them
// (CompactPanelLayout: left, top, width, height in twips, four flags, the send mode),
// and the rule that brings a saved place back onto the screen. QtCore only.
#include <QRect>
#include <array>

namespace panel::compact {

constexpr int kLayoutSize = 9;
using Layout = std::array<double, kLayoutSize>;

// Smallest window, in twips.
constexpr int kMinimumTwips = 5000;

struct Settings {
    bool autoSync = false;  // never saved: off at each program start
    bool autoMinimize = false;
    bool autoCheckNames = false;
    bool sortByNumber = false;
    bool fixOnTop = false;
    int sendMode = 1;  // 0 application, 1 clipboard, 2 editor, 3 printer
};

// The settings of a layout; one never placed (width 0) keeps the defaults and
// `presetSendMode`.
Settings settingsFromLayout(const Layout& layout, int presetSendMode);
// The place of a layout in twips; empty when never placed.
QRect placeFromLayout(const Layout& layout);
// Writes place and settings (all but auto-sync) into the layout.
void storeInLayout(Layout& layout, const QRect& placeTwips, const Settings& settings);

// A window rectangle moved (and if need be shrunk) so that it lies inside `screen`.
QRect keepInside(const QRect& window, const QRect& screen);

}  // namespace panel::compact
