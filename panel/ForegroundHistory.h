#pragma once
// The windows that were in front, newest first: the target of a click is the newest
// one that is not one of the program's own panels.
#include "platform/Desktop.h"

#include <QString>
#include <QStringList>
#include <array>
#include <functional>

namespace panel {

class ForegroundHistory {
public:
    using IsOwn = std::function<bool(platform::WindowId)>;

    // One tick of the tracking: remembers the foreground window.
    void observe(platform::WindowId foreground, const IsOwn& isOwn);
    // The newest window that is not ours, or 0.
    platform::WindowId target(const IsOwn& isOwn) const;
    const std::array<platform::WindowId, 10>& recent() const { return recent_; }
    const std::array<platform::WindowId, 2>& foreignPair() const { return foreignPair_; }

private:
    std::array<platform::WindowId, 10> recent_{};
    std::array<platform::WindowId, 2> foreignPair_{};
};

// Clipboard texts seen, newest first, within a total length limit (the newest stays).
// A text longer than the whole limit is not kept at all: it would push out every other
// entry and hold a large copy of the clipboard for nothing.
class ClipboardHistory {
public:
    explicit ClipboardHistory(int limit) : limit_(limit) {}
    void observe(const QString& clipboardText);
    // The longest UTF-8 form of a text the history keeps: larger ones need not be read.
    static qsizetype maxEntryBytes(int limit) { return 3 * static_cast<qsizetype>(limit); }
    const QStringList& entries() const { return entries_; }

private:
    int limit_;
    QStringList entries_;
    QString lastSeen_;
};

}  // namespace panel
