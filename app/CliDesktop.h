#pragma once
// The simulated desktop of `tippomatic-cli run`: more windows from --window, and what the
// run did to the desktop as JSON (windows, pointer, mouse, started).
#include <QJsonObject>
#include <QRect>
#include <QString>
#include <optional>
#include <vector>

namespace platform::sim {
class SimDesktop;
}

namespace cli {

struct WindowOption {
    QString title;
    std::optional<QRect> rect;  // the simulated desktop's default when not given
};

// "TITLE" or "TITLE@X,Y,W,H". A text after the last "@" that holds only digits, signs,
// commas and blanks must be four whole numbers with a width and height above 0 (else
// nullopt); any other text after an "@" belongs to the title ("mail@example.org").
std::optional<WindowOption> parseWindowOption(const QString& value);

// Adds the windows in the given order, each behind the one before and behind every
// window added later: call it before the editor's window is added.
void addWindows(platform::sim::SimDesktop& desktop, const std::vector<WindowOption>& windows);

// Adds the keys "windows" (front first), "pointer", "mouse" and "started".
void addDesktopJson(QJsonObject& result, platform::sim::SimDesktop& desktop);

}  // namespace cli
