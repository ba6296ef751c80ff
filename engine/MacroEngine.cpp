/*
 * Builds the macro engine and the small helpers that runs share. The constructor ties the key
 * sender and the text scrambler back to the engine's own event processing and language texts. It
 * then lets each command family register its handlers and adds two panel style tests. RunContext's
 * failure helpers decide whether a failed operation lets the run go on. Registering a handler
 * empties both dispatch caches.
 */
#include "engine/MacroEngine.h"

#include "core/Session.h"
#include "engine/KeyText.h"
#include "engine/PanelControl.h"
#include "engine/Params.h"
#include "engine/TextScrambler.h"

#include <utility>

namespace engine {

bool RunContext::fail(const core::FileError& error)
{
    if (errorMode == ErrorMode::Ignore)
        return true;
    // Only the first error is kept, so the error box names the failure that stopped the run.
    if (!abortError)
        abortError = error;
    return false;
}

bool RunContext::fail(const core::FileError& error, const QString& path)
{
    // The path is taken only for the first failure in abort mode, so it matches the error that
    // fail() keeps.
    if (errorMode == ErrorMode::Abort && !abortError)
        abortPath = path;
    return fail(error);
}

int RunContext::numberOrVariable(int from) const
{
    const QString p = param(from);
    // An empty parameter falls back to the current variable, whose index currentVariable() clamps
    // to 1..10.
    return p.isEmpty() ? roundedInt(engine.currentVariable()) : wholeInt(lenientNumber(p));
}

void RunContext::dropCommandKeepBrace()
{
    const qsizetype close = commandEnd(restText);
    // Keeping the brace lets the step loop drop it as the end of the command: a close of 5 in
    // "{/ABC}xyz" leaves "}xyz". With no brace, the rest becomes just "}".
    restText = close < 0 ? QStringLiteral("}") : restText.mid(close);
}

MacroEngine::MacroEngine(core::Session& session, platform::Desktop& desktop, RunUi& ui, SenderKind sender)
    : session_(session), desktop_(desktop), ui_(ui), sender_(desktop, sender, [this] { processEvents(); }),
      scrambler_(std::make_unique<TextScrambler>(ui, [this](int n) { return text(n); })),
      control_(std::make_unique<PanelControl>())
{
    registerBatchFlowCommands(*this);
    registerBatchDialogCommands(*this);
    registerVariableCommands(*this);
    registerVariableDialogCommands(*this);
    registerClipboardCommands(*this);
    registerKeyCommands(*this);
    // Panel style tests: only where a panel exists.
    registerHandler(QStringLiteral("TEST1"), [this](RunContext&) {
        if (panel_.taskbarStyle)
            panel_.taskbarStyle(1);
    });
    registerHandler(QStringLiteral("TEST2"), [this](RunContext&) {
        if (panel_.taskbarStyle)
            panel_.taskbarStyle(2);
    });
}

MacroEngine::~MacroEngine() = default;

QString MacroEngine::text(int number) const { return session_.text(number); }

void MacroEngine::showViewer(const QImage& picture)
{
    ui_.showViewer(state_.viewerText, picture, state_.viewerOptions);
    state_.viewerText.clear();
    Pause(0.1);
}

void MacroEngine::setClip(const QString& text)
{
    desktop_.clearClipboard();
    desktop_.setClipboardText(text);
}

void MacroEngine::startAddOn(core::AddOn addOn, const QString& parameters)
{
    desktop_.startProgram(core::addOnPath(session_.home, addOn), parameters);
}

void MacroEngine::registerHandler(const QString& name, Handler handler)
{
    handlers_.insert(name, std::move(handler));
    for (auto& cache : dispatchCache_)
        cache.clear();  // it holds pointers into the handler table
}

}  // namespace engine
