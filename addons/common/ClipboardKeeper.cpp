#include "common/ClipboardKeeper.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTimer>
#include <QWindow>

namespace addons {

ClipboardKeeper::ClipboardKeeper(QGuiApplication& app) : QObject(&app), app_(app)
{
    app.setQuitOnLastWindowClosed(false);
    connect(&app, &QGuiApplication::lastWindowClosed, this, &ClipboardKeeper::quitWhenDone);
    connect(app.clipboard(), &QClipboard::changed, this, [this](QClipboard::Mode mode) {
        if (mode == QClipboard::Clipboard)
            quitWhenDone();
    });
}

void ClipboardKeeper::quitWhenDone()
{
    // Queued: a window being hidden is still visible while its hide is handled.
    QTimer::singleShot(0, this, [this] {
        for (const QWindow* window : app_.topLevelWindows())
            if (window->isVisible())
                return;
        if (!app_.clipboard()->ownsClipboard())
            app_.quit();
    });
}

}  // namespace addons
