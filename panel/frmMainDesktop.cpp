// What the panel follows on the desktop: the window the user works in (the target of
// a click), the clipboard for its history, its own position, and the engine's timers.
// All of it is driven by changes; nothing runs while nothing happens.
#include "panel/frmMain.h"

#include "core/Session.h"
#include "engine/MacroEngine.h"
#include "panel/MatrixGeometry.h"

#include <QMoveEvent>
#include <QScreen>
#include <QTimer>
#include <utility>

namespace panel {

void frmMain::observeDesktop()
{
    // The clipboard is read only when it has changed, and without waiting for its owner
    // (a program that never answers must not hold the panel); a text too long for the
    // history is not even fetched.
    if (session_.store.settings.ClipboardHistoryScan == 1 && desktop_.clipboardSequence() != clipboardSeen_) {
        clipboardSeen_ = desktop_.clipboardSequence();
        desktop_.requestClipboardText(this, ClipboardHistory::maxEntryBytes(core::kClipboardHistoryLimit),
                                      [this](std::optional<QString> text) {
                                          if (text)
                                              clipboardHistory_.observe(*text);
                                      });
    }
    history_.observe(desktop_.foregroundWindow(), [this](platform::WindowId w) { return isOwnWindow(w); });
}

void frmMain::watchDesktop(bool on)
{
    if (!on) {
        desktopWatch_.reset();
        updateEdgeWatch();
        return;
    }
    observeDesktop();
    if (!desktopWatch_) {
        desktopWatch_ = desktop_.watchChanges([this](const platform::DesktopChange& change) {
            using Kind = platform::DesktopChange::Kind;
            if (change.kind == Kind::Foreground || change.kind == Kind::Clipboard)
                observeDesktop();
            if (change.kind == Kind::Foreground || change.kind == Kind::ForegroundTitle)
                foregroundChanged();
        });
    }
    updateEdgeWatch();
}

void frmMain::stopWindowCheck() { watchDesktop(false); }

void frmMain::restartWindowCheck() { watchDesktop(true); }

// A position of the panel is where its frame's corner goes. Until the window manager has
// framed the window, Qt can only place its inner area: the frame is placed again once it
// is known, so start-up and every later rebuild agree.
void frmMain::placeFrame(QPoint at)
{
    move(at);
    const bool framed = isVisible() && frameGeometry() != geometry();
    if (framed || session_.run.Borderless) {
        framePlacement_.reset();
        return;
    }
    // Qt tells no event when the frame arrives (the inner area does not move): look for
    // it a few times while the window manager takes the window in.
    framePlacement_ = at;
    framePlacementTries_ = 0;
    auto* check = new QTimer(this);
    check->setInterval(20);
    connect(check, &QTimer::timeout, this, [this, check] {
        constexpr int kTries = 100;  // two seconds
        const bool framed = isVisible() && frameGeometry() != geometry();
        if (framePlacement_ && framed && frameGeometry().topLeft() != *framePlacement_)
            move(*framePlacement_);
        if (!framePlacement_ || framed || ++framePlacementTries_ >= kTries) {
            framePlacement_.reset();
            check->deleteLater();
        }
    });
    check->start();
}

void frmMain::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    rememberPosition();
}

// Where the panel stands is the profile's last position (twips from the screen's corner),
// except while it is away for the recorder, below the screen or drawn by the borderless
// mirror.
void frmMain::rememberPosition()
{
    if (!isVisible() || isMinimized() || awayFrom_ || session_.run.Borderless || session_.run.BorderOffRequested
        || session_.store.settings.EdgeHideFollow)
        return;
    const QRect screenRect = screen() ? screen()->geometry() : QRect();
    if (!screenRect.isEmpty() && frameGeometry().top() > screenRect.bottom())
        return;
    const QPoint at = (frameGeometry().topLeft() - screenRect.topLeft()) * kTwipsPerPixel;
    auto& last = session_.store.profiles[session_.run.currentProfile].LastPosition;
    last = {at.y(), at.x()};
}

void frmMain::startEngineTimer()
{
    if (engine_.timersPending() && !engineTimer_.isActive() && !awayFrom_)
        engineTimer_.start();
}

void frmMain::tickEngine()
{
    engine_.tick();
    if (!engine_.timersPending())
        engineTimer_.stop();
}

}  // namespace panel
