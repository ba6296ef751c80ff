/*
 * Runs copyEntry on a new thread and delivers its result back through the context's event loop.
 */
#include "twinfile/CopyJob.h"

#include <QPointer>
#include <QThread>
#include <memory>

namespace twinfile {

void startCopy(QObject* context, const QString& source, const QString& target, std::function<void(const CopyResult&)> done)
{
    // Shared so the worker can fill the result and the finish handler can read it, whichever
    // outlives the other.
    auto result = std::make_shared<CopyResult>();
    QThread* thread = QThread::create([source, target, result] { *result = copyEntry(source, target); });
    QObject::connect(thread, &QThread::finished, context, [thread, result, done = std::move(done)] {
        thread->deleteLater();
        done(*result);
    });
    // Without its context the thread still ends and frees itself.
    QObject::connect(thread, &QThread::finished, thread, [thread, guard = QPointer<QObject>(context)] {
        if (!guard)
            thread->deleteLater();
    });
    thread->start();
}

}  // namespace twinfile
