/*
 * Builds a Yes/No question from three session texts, joined with " !", a carriage return and "?",
 * and returns whether the answer was Yes.
 */
#include "events/ui/FirstEntriesQuestion.h"

#include "core/Session.h"
#include "engine/RunUi.h"

namespace events {

namespace {
// Indices into the session's texts: the title and the question's two parts.
constexpr int kWarningTitle = 348, kFirstEntriesText = 356, kSureText = 336;
}

bool confirmFirstEntries(const core::Session& session, engine::RunUi& ui)
{
    const QString text =
        session.text(kFirstEntriesText) + QStringLiteral(" !\r") + session.text(kSureText) + QLatin1Char('?');
    return ui.messageBox(engine::RunUi::Icon::Question, session.text(kWarningTitle) + QStringLiteral(" !"), text,
                         engine::RunUi::Buttons::YesNo)
           == engine::RunUi::Answer::Yes;
}

}  // namespace events
