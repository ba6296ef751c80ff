// Starting programs, documents and addresses, the application browser add-on, and
// ending the user's programs by name.
#include "commands/AddressOpening.h"
#include "commands/WindowCommands.h"

#include "core/AddOns.h"
#include "core/FileError.h"
#include "core/Session.h"
#include "engine/KeySender.h"
#include "engine/MacroEngine.h"
#include "engine/OpenFile.h"

#include <algorithm>

namespace commands {

namespace {

using engine::MacroEngine;
using engine::RunContext;

// APP.OPEN.URL: its copy step runs this much later, and the copy gets this long.
constexpr int kAddressDelayMs = 100;
constexpr double kCopyWaitSeconds = 0.25;
// APP.KILL: how long the programs may take to end by themselves before they are forced.
constexpr double kEndGraceSeconds = 3.0;
constexpr double kEndPollSeconds = 0.1;

// Copies the selection of the window in front and opens it as an address. The address
// goes straight to the desktop's default handler (the browser for web addresses): no
// page is written, so a copied text can never become markup or script.
void openSelectedAddress(MacroEngine& engine)
{
    engine.sender().SendKeyText(QStringLiteral("^c"), true);
    engine.Pause(kCopyWaitSeconds);
    const QString address = addressFromCopiedText(engine.desktop().clipboardText());
    engine.desktop().openDocument(address);
}

bool stillRunning(platform::Desktop& desktop, const QString& name, int64_t pid)
{
    const std::vector<int64_t> now = desktop.userProcesses(name);
    return std::find(now.begin(), now.end(), pid) != now.end();
}

// SIGTERM first, so programs can save and close; only what still runs after the grace
// time is forced. A stop request ends the wait and forces nothing.
void endPrograms(RunContext& run, const QString& name)
{
    platform::Desktop& desktop = run.engine.desktop();
    const std::vector<int64_t> found = desktop.userProcesses(name);
    for (int64_t pid : found)
        desktop.endProcess(pid, false);
    const auto anyLeft = [&] {
        return std::any_of(found.begin(), found.end(), [&](int64_t pid) { return stillRunning(desktop, name, pid); });
    };
    for (double waited = 0; !found.empty() && waited < kEndGraceSeconds && anyLeft(); waited += kEndPollSeconds) {
        run.engine.Pause(kEndPollSeconds);
        if (run.engine.state().stopRequest)
            return;
    }
    for (int64_t pid : found)
        if (stillRunning(desktop, name, pid))
            desktop.endProcess(pid, true);
}

}  // namespace

void registerProgramCommands(MacroEngine& engine)
{
    const auto add = [&engine](const char* name, engine::Handler handler) {
        engine.registerHandler(QString::fromLatin1(name), std::move(handler));
    };

    // Following text goes to the window in front, normally the program just started.
    add("APP.OPEN ", [](RunContext& run) {
        const bool started = engine::OpenFileWithParameters(run.engine.desktop(), run.engine.session().home,
                                                            parameterAfter(run, "APP.OPEN"));
        run.target = 0;
        if (!started)
            run.fail(core::FileError::fileNotFound());
    });
    add("APP.OPEN.CLIP", [](RunContext& run) {
        run.errorMode = RunContext::ErrorMode::Abort;
        run.skipActivation = true;
        if (!engine::OpenWholeText(run.engine.desktop(), run.engine.session().home, run.engine.desktop().clipboardText()))
            run.fail(core::FileError::fileNotFound());
    });
    add("APP.OPEN.URL", [](RunContext& run) {
        MacroEngine& e = run.engine;
        e.later(kAddressDelayMs, [&e] { openSelectedAddress(e); });
    });

    add("APP.EXE.EDIT", [](RunContext& run) {
        run.engine.startAddOn(core::AddOn::ApplicationBrowser);
        run.skipActivation = true;
    });
    add("APP.EXE.POP", [](RunContext& run) { run.engine.startAddOn(core::AddOn::ApplicationBrowser, QStringLiteral("/P")); });
    add("APP.EXE.BUT", [](RunContext& run) { run.engine.startAddOn(core::AddOn::ApplicationBrowser, QStringLiteral("/B")); });

    add("APP.KILL", [](RunContext& run) { endPrograms(run, parameterAfter(run, "APP.KILL")); });
}

}  // namespace commands
