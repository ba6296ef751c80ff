#include "app/TimerWiring.h"

#include "commands/DateFormat.h"
#include "core/Session.h"
#include "engine/MacroEngine.h"
#include "engine/PanelControl.h"
#include "platform/Desktop.h"

namespace app {

namespace {

const QString kCr = QStringLiteral("\r");

}  // namespace

TimerWiring::TimerWiring(core::Session& session, engine::MacroEngine& engine, platform::Desktop& desktop, EventRuns& runs)
    : session_(session), engine_(engine), desktop_(desktop), runs_(runs)
{
    // Silent: a missing or foreign file leaves the defaults, with timer events off.
    events::readTimerEvents(events::timerEventsPath(session.home), events_);
    timer_.setInterval(events::kTimerPollInterval);
    QObject::connect(&timer_, &QTimer::timeout, [this] { tick(); });
    timer_.start();
}

void TimerWiring::restart()
{
    poll_.restart();
    timer_.start();
}

bool TimerWiring::blocked()
{
    const engine::PanelControl& control = engine_.control();
    return engine_.state().dialogOpen || (control.editorOpen && control.editorOpen());
}

void TimerWiring::tick()
{
    // Boxes and runs let the timer fire again meanwhile; the open tick finishes first.
    if (ticking_)
        return;
    ticking_ = true;
    const events::TimerPollResult result = poll_.poll(desktop_.currentDateTime(), events_, blocked());
    if (result.stopTimer)
        timer_.stop();
    // The poll changed the memories whatever the answers will be; the file follows at
    // once, so a long run cannot leave a done once-memory armed in it.
    if (result.memoriesChanged)
        write();
    // One after the other: each box ends before the next memory is handled; the runs
    // follow in the shared queue.
    for (const events::TimerFiring& firing : result.firings)
        handle(firing);
    ticking_ = false;
}

void TimerWiring::handle(const events::TimerFiring& firing)
{
    using Prompt = events::TimerFiring::Prompt;
    using Icon = engine::RunUi::Icon;
    using Buttons = engine::RunUi::Buttons;
    using Answer = engine::RunUi::Answer;
    const events::TimerMemory& memory = events_.memories.at(firing.memory);
    engine::RunUi& ui = engine_.ui();
    const QLocale locale = desktop_.timeLocale();
    const QString title = QStringLiteral("Tippomatic, ");
    const QString passedLine = session_.text(340) + QLatin1Char(' ') + QString::number(firing.memory + 1) +
                               QLatin1Char(' ') + session_.text(341) + QStringLiteral(" !");

    if (firing.prompt == Prompt::PassedMessage) {
        ui.messageBox(Icon::Information, title + session_.text(339), passedLine + kCr + kCr + memory.MessageText,
                      Buttons::Ok);
        return;
    }
    if (firing.prompt != Prompt::None) {
        const QString first = firing.prompt == Prompt::Passed
                                  ? passedLine
                                  : commands::formatNamed(desktop_.currentDateTime(), commands::NamedFormat::GeneralDate,
                                                          locale);
        const QString text = first + kCr + session_.text(235) + QStringLiteral(" / ") + session_.text(236) +
                             QStringLiteral(" : ") + memory.ProfileName + QStringLiteral(" / ") +
                             memory.ButtonCaption + kCr + session_.text(343) + QLatin1Char('?');
        if (ui.messageBox(Icon::Question, title + session_.text(342), text, Buttons::YesNo) != Answer::Yes)
            return;
    }
    if (firing.quickMessage) {
        const QDateTime now = desktop_.currentDateTime();
        // QDate::weekNumber is ISO 8601: weeks begin on Monday, week 1 has four days.
        const QString text = commands::formatNamed(now, commands::NamedFormat::LongDate, locale) + QStringLiteral(" (") +
                             QString::number(now.date().weekNumber()) + QStringLiteral(". ") + session_.text(389) +
                             QStringLiteral(") - ") +
                             commands::formatNamed(now, commands::NamedFormat::ShortTime, locale) + QLatin1Char(' ') +
                             session_.text(331) + kCr + kCr + memory.MessageText;
        ui.messageBox(Icon::Information, title + session_.text(339), text, Buttons::Ok);
        return;
    }
    runs_.queue(EventRuns::Source::Timer, firing.memory, memory.ProfileName, memory.ButtonCaption);
}

void TimerWiring::write()
{
    const QString path = events::timerEventsPath(session_.home);
    core::FileError error;
    // A failed write keeps the memories and the poll: the panel stays usable and the
    // next change tries the file again.
    if (!events::writeTimerEvents(path, events_, &error))
        engine_.ui().messageBox(engine::RunUi::Icon::Critical, QString::fromLatin1(core::kErrorBoxTitle),
                                core::errorBoxText(error, path) + QStringLiteral("\r\n"), engine::RunUi::Buttons::Ok);
}

}  // namespace app
