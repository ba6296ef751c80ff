#pragma once
// A copy off the window thread: a large file or folder must not freeze the window or
// keep a later start waiting for its hand-over.
#include "twinfile/TwinCopy.h"

#include <QObject>
#include <functional>

namespace twinfile {

// Copies `source` to `target` on a thread of its own; `done` runs on the caller's thread
// afterwards, unless `context` is gone by then.
void startCopy(QObject* context, const QString& source, const QString& target, std::function<void(const CopyResult&)> done);

}  // namespace twinfile
