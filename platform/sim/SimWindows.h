#pragma once
// The simulated desktop's top-level windows: titles, rectangles, show states, stacking
// order and the foreground window.
#include "platform/Desktop.h"

#include <vector>

namespace platform::sim {

struct SimWindow {
    WindowId id = 0;
    QString title;
    QRect rect;  // the normal (not maximised) rectangle
    ShowState state = ShowState::Normal;
    bool topmost = false;
    bool refusesActivation = false;  // stands for a window that never takes the focus
};

class SimWindows {
public:
    static constexpr WindowId kFirstId = 1000;

    // A new window goes on top of the other ordinary windows; it is not activated.
    WindowId add(const QString& title, const QRect& rect);
    // Closing the foreground window hands the foreground to the next visible window.
    bool close(WindowId id);
    const SimWindow* find(WindowId id) const;
    SimWindow* find(WindowId id);

    WindowId foreground() const { return foreground_; }
    // The user's doing (a click into the window): raises it, not counted as activation.
    void setForeground(WindowId id);
    // The program's doing: succeeds for windows that exist, are not hidden and do not
    // refuse; restores a minimised window, raises it and records the activation.
    bool activate(WindowId id);
    const std::vector<WindowId>& activations() const { return activations_; }

    // Top first; topmost windows stay above all others.
    const std::vector<WindowId>& stackingOrder() const { return stacking_; }
    bool setZOrder(WindowId id, ZOrder order);
    // Minimising or hiding the foreground window hands the foreground on.
    bool setShowState(WindowId id, ShowState state);

private:
    void raise(WindowId id);
    void keepTopmostAbove();
    void handForegroundOn();

    std::vector<SimWindow> windows_;
    std::vector<WindowId> stacking_;
    std::vector<WindowId> activations_;
    WindowId foreground_ = 0;
    WindowId nextId_ = kFirstId;
};

}  // namespace platform::sim
