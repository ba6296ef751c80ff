#include "common/ClipboardKeeper.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTimer>
#include <QWindow>

namespace addons {

namespace {

// A program that asked for our text just before another took the clipboard over still
// gets its answer (a refusal, from Qt) instead of waiting for one that never comes.
constexpr int kGraceMs = 300;

}  // namespace

ClipboardKeeper::ClipboardKeeper(QGuiApplication& app) : QObject(&app), app_(app)
{
    app.setQuitOnLastWindowClosed(false);
    connect(&app, &QGuiApplication::lastWindowClosed, this, &ClipboardKeeper::quitWhenDone);
    connect(app.clipboard(), &QClipboard::changed, this, [this](QClipboard::Mode mode) {
        if (mode == QClipboard::Clipboard)
            quitWhenDone();
    });
}

bool ClipboardKeeper::done() const
{
    for (const QWindow* window : app_.topLevelWindows())
        if (window->isVisible())
            return false;
    return !app_.clipboard()->ownsClipboard();
}

void ClipboardKeeper::quitWhenDone()
{
    // Queued: a window being hidden is still visible while its hide is handled.
    QTimer::singleShot(0, this, [this] {
        if (done())
            QTimer::singleShot(kGraceMs, this, [this] {
                if (done())
                    app_.quit();
            });
    });
}

}  // namespace addons
