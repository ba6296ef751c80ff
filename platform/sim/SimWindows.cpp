/*
 * Keeps the windows in creation order, plus a stacking vector (top first), the foreground id and a
 * log of program activations. Every raise moves a window to the front and then regroups the vector
 * so topmost windows come first. Closing, hiding or minimising the foreground window hands the
 * foreground to the highest visible window, or to 0 when none is visible. Ids count up from
 * kFirstId.
 */
#include "platform/sim/SimWindows.h"

#include <algorithm>
#include <utility>

namespace platform::sim {

namespace {
// Hidden and Minimised windows cannot hold the foreground.
bool isVisible(ShowState state) { return state == ShowState::Normal || state == ShowState::Maximised; }
}  // namespace

WindowId SimWindows::add(const QString& title, const QRect& rect)
{
    const WindowId id = nextId_++;
    windows_.push_back(SimWindow{id, title, rect});
    raise(id);
    return id;
}

bool SimWindows::close(WindowId id)
{
    const auto it = std::find_if(windows_.begin(), windows_.end(), [id](const SimWindow& w) { return w.id == id; });
    if (it == windows_.end())
        return false;
    windows_.erase(it);
    // The id leaves stacking_ before the hand-on, so the closed window cannot be picked again.
    std::erase(stacking_, id);
    if (foreground_ == id)
        handForegroundOn();
    return true;
}

const SimWindow* SimWindows::find(WindowId id) const
{
    for (const SimWindow& window : windows_)
        if (window.id == id)
            return &window;
    return nullptr;
}

SimWindow* SimWindows::find(WindowId id) { return const_cast<SimWindow*>(std::as_const(*this).find(id)); }

void SimWindows::setForeground(WindowId id)
{
    if (!find(id))
        return;
    foreground_ = id;
    raise(id);
}

bool SimWindows::activate(WindowId id)
{
    SimWindow* window = find(id);
    if (!window || window->state == ShowState::Hidden || window->refusesActivation)
        return false;
    if (window->state == ShowState::Minimised)
        window->state = ShowState::Normal;
    foreground_ = id;
    raise(id);
    activations_.push_back(id);
    return true;
}

bool SimWindows::setZOrder(WindowId id, ZOrder order)
{
    SimWindow* window = find(id);
    if (!window)
        return false;
    switch (order) {
    case ZOrder::Top:
        raise(id);
        break;
    case ZOrder::Topmost:
        window->topmost = true;
        raise(id);
        break;
    case ZOrder::NotTopmost:
        window->topmost = false;
        raise(id);
        break;
    case ZOrder::Bottom:
        // A window sent to the bottom loses its topmost place as well.
        window->topmost = false;
        std::erase(stacking_, id);
        // No regrouping is needed: the window is no longer topmost, and it goes below every other
        // window.
        stacking_.push_back(id);
        break;
    }
    return true;
}

bool SimWindows::setShowState(WindowId id, ShowState state)
{
    SimWindow* window = find(id);
    if (!window)
        return false;
    window->state = state;
    if (id == foreground_ && !isVisible(state))
        handForegroundOn();
    return true;
}

void SimWindows::raise(WindowId id)
{
    std::erase(stacking_, id);
    stacking_.insert(stacking_.begin(), id);
    keepTopmostAbove();
}

void SimWindows::keepTopmostAbove()
{
    // stable_partition keeps the order within each group; for example, [A, T, B] with T topmost
    // becomes [T, A, B]. Every id in stacking_ must still be in windows_, which add and close keep
    // true.
    std::stable_partition(stacking_.begin(), stacking_.end(), [this](WindowId id) { return find(id)->topmost; });
}

// As a window manager does: the highest visible window becomes active (none: 0).
void SimWindows::handForegroundOn()
{
    // Reset first, so that with no visible window the foreground ends as 0.
    foreground_ = 0;
    for (WindowId id : stacking_) {
        if (isVisible(find(id)->state)) {
            foreground_ = id;
            return;
        }
    }
}

}  // namespace platform::sim
