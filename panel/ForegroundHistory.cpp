/*
 * Tracks the foreground window per tick: the ten-slot trail shifts only when the window changes,
 * and the foreign pair moves only for a new positive id that is not our own. Also collects
 * clipboard texts under a total length limit.
 */
#include "panel/ForegroundHistory.h"

namespace panel {

void ForegroundHistory::observe(platform::WindowId foreground, const IsOwn& isOwn)
{
    if (foreground != recent_[0]) {
        for (size_t i = recent_.size() - 1; i > 0; --i)
            recent_[i] = recent_[i - 1];
        recent_[0] = foreground;
    }
    if (foreground > 0 && foreground != foreignPair_[0] && !(isOwn && isOwn(foreground))) {
        foreignPair_[1] = foreignPair_[0];
        foreignPair_[0] = foreground;
    }
}

platform::WindowId ForegroundHistory::target(const IsOwn& isOwn) const
{
    for (platform::WindowId w : recent_)
        if (w > 0 && !(isOwn && isOwn(w)))
            return w;
    return 0;
}

void ClipboardHistory::observe(const QString& text)
{
    if (text.size() > limit_ || text == lastSeen_)
        return;
    lastSeen_ = text;
    if (!entries_.contains(text))
        entries_.prepend(text);
    qsizetype total = 0;
    for (const QString& entry : entries_)
        total += entry.size();
    // Limit 10 with "abcdef" kept: a new "wxyz1" brings the total to 11, so "abcdef" is dropped;
    // the newest entry always stays.
    while (total > limit_ && entries_.size() > 1) {
        total -= entries_.last().size();
        entries_.removeLast();
    }
}

}  // namespace panel
