/*
 * Drives the CD caption from the engine's media state. A callback from the engine starts the check
 * timer when a counter request appears. Each check compares the display state before and after
 * cdDisplayCheck: when the display starts it shows the position at once, and when it ends the
 * caption goes back. While the display is on, the caption timer chains itself at each change of
 * the position.
 */
#include "panel/CdDisplay.h"

#include "commands/Media.h"
#include "commands/Stopwatch.h"

namespace panel {

CdDisplay::CdDisplay(engine::MacroEngine& engine, std::function<void(const QString&)> write, std::function<void()> restore,
                     QObject* parent)
    : QObject(parent), engine_(engine), write_(std::move(write)), restore_(std::move(restore))
{
    checkTimer_.setInterval(kCheckMs);
    connect(&checkTimer_, &QTimer::timeout, this, &CdDisplay::check);
    captionTimer_.setSingleShot(true);
    connect(&captionTimer_, &QTimer::timeout, this, &CdDisplay::showPosition);
    // The engine calls back whenever the counter request changes; the destructor removes this
    // callback before the object goes away.
    commands::mediaOf(engine_).counterChanged = [this] { requestChanged(); };
    requestChanged();
}

CdDisplay::~CdDisplay() { commands::mediaOf(engine_).counterChanged = nullptr; }

bool CdDisplay::showing() const { return commands::mediaOf(engine_).cdDisplay; }

void CdDisplay::requestChanged()
{
    const engine::MediaState& media = commands::mediaOf(engine_);
    // The timer is started only when it is idle, so repeated requests do not reset its interval.
    if ((media.counterRequest == 1 || media.cdDisplay) && !checkTimer_.isActive())
        checkTimer_.start();
}

void CdDisplay::check()
{
    const bool wasShowing = showing();
    commands::cdDisplayCheck(engine_);
    const engine::MediaState& media = commands::mediaOf(engine_);
    if (media.cdDisplay && !wasShowing) {
        showPosition();
    } else if (!media.cdDisplay && wasShowing) {
        captionTimer_.stop();
        restore_();
    }
    // Checks stop only when nothing asks for the counter and nothing is shown; a later request
    // restarts them through the callback.
    if (media.counterRequest == 0 && !media.cdDisplay)
        checkTimer_.stop();
}

void CdDisplay::showPosition()
{
    const std::optional<commands::CdCaption> caption = commands::cdDisplayCaption(engine_);
    // Without a caption the caption timer is not restarted, so the chain of updates stops until
    // the next check starts the display.
    if (!caption)
        return;
    // A running stopwatch keeps the caption, but the timer is still rescheduled so the display
    // resumes when the stopwatch stops.
    if (!commands::stopwatchCaption(engine_))
        write_(caption->text);
    captionTimer_.start(caption->nextChangeMs);
}

}  // namespace panel
