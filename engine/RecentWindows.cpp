/*
 * Answers the window commands' questions about the foreground history, preferring the panel's
 * hooks and otherwise reading the desktop's top-level window list. foreignPair and
 * lastForeignWindow both filter the list from recentWindows, skipping zero entries and the
 * program's own windows.
 */
#include "engine/RecentWindows.h"

#include "engine/MacroEngine.h"

namespace engine {

namespace {

bool isOwn(MacroEngine& engine, platform::WindowId window)
{
    // Without an isOwnWindow hook, no window counts as our own.
    const auto& own = engine.panel().isOwnWindow;
    return own && own(window);
}

}  // namespace

std::array<platform::WindowId, 10> recentWindows(MacroEngine& engine)
{
    if (engine.panel().recentWindows)
        return engine.panel().recentWindows();
    // Zero-filled, so slots stay 0 when the desktop has fewer than ten windows.
    std::array<platform::WindowId, 10> recent{};
    size_t n = 0;
    for (const platform::WindowInfo& window : engine.desktop().topLevelWindows()) {
        if (n == recent.size())
            break;
        recent[n++] = window.id;
    }
    return recent;
}

std::array<platform::WindowId, 2> foreignPair(MacroEngine& engine)
{
    if (engine.panel().foreignPair)
        return engine.panel().foreignPair();
    std::array<platform::WindowId, 2> pair{};
    size_t n = 0;
    // Example: recent {5, own 7, 0, 9, ...} gives the pair {5, 9}; zeros are skipped and do not
    // end the scan.
    for (platform::WindowId window : recentWindows(engine)) {
        if (n == pair.size())
            break;
        if (window > 0 && !isOwn(engine, window))
            pair[n++] = window;
    }
    return pair;
}

platform::WindowId lastForeignWindow(MacroEngine& engine)
{
    // Unlike foreignPair, this never asks the panel's foreignPair hook.
    for (platform::WindowId window : recentWindows(engine))
        if (window > 0 && !isOwn(engine, window))
            return window;
    return 0;
}

}  // namespace engine
