/*
 * Registers the DSK commands. Each handler turns the macro's parameter into absolute paths under
 * the session home and hands them to a disk operation. Any failure that operation reports goes
 * back through failureRule to run.fail. Single-path and source,folder commands are driven by small
 * tables of names and function pointers, and each of these sets skipActivation first.
 */
#include "commands/DiskCommands.h"

#include "commands/DiskOperations.h"
#include "commands/WindowCommands.h"
#include "core/AddOns.h"
#include "core/Paths.h"
#include "core/Pieces.h"
#include "core/Session.h"
#include "engine/MacroEngine.h"

namespace commands {

namespace {

using engine::MacroEngine;
using engine::RunContext;

// The sink holds `run` by reference, so it may only be called while the handler's run is still in
// progress. It returns whatever run.fail returns.
disk::FailureSink failureRule(RunContext& run)
{
    return [&run](const disk::Failure& failure) { return run.fail(failure.error, failure.path); };
}

// A path as a macro writes it: "\" or "/" separate, relative to the home. An empty one
// is a failure: it would name the home itself, or the root.
bool resolve(RunContext& run, const QString& written, QString& path)
{
    const QString text = written.trimmed();
    if (text.isEmpty()) {
        // Error 52 is reported before any disk operation runs.
        run.fail({52, QStringLiteral("Bad file name or number")});
        return false;
    }
    path = core::ResolvePath(run.engine.session().home, text);
    // Trailing slashes are chopped but a lone "/" is kept: "docs/" resolves without its slash, and
    // the root stays "/".
    while (path.size() > 1 && path.endsWith(QLatin1Char('/')))
        path.chop(1);
    return true;
}

using OnePath = void (*)(const QString&, const disk::FailureSink&);
using TwoPaths = void (*)(const QString&, const QString&, const disk::FailureSink&);

const struct {
    const char* name;
    OnePath operation;
} kOnePath[] = {
    {"DSK.DELETE", disk::remove},
    {"DSK.MKDIR", disk::makeFolder},
    {"DSK.CLR.FOLDER", disk::clearFolder},
};

// source,folder: the result goes to folder/(last part of source).
const struct {
    const char* name;
    TwoPaths operation;
} kSourceAndFolder[] = {
    {"DSK.COPYFILE", disk::copyFile},
    {"DSK.COPYDIR", disk::copyFolderFiles},
    {"DSK.MOVE", disk::move},
};

}  // namespace

void registerDiskCommands(MacroEngine& engine)
{
    const auto add = [&engine](const char* name, engine::Handler handler) {
        engine.registerHandler(QString::fromLatin1(name), std::move(handler));
    };

    for (const auto& command : kOnePath) {
        // Captures a copy of the table entry, which holds only a literal name and a function
        // pointer.
        add(command.name, [command](RunContext& run) {
            run.skipActivation = true;
            QString path;
            if (resolve(run, parameterAfter(run, command.name), path))
                command.operation(path, failureRule(run));
        });
    }
    for (const auto& command : kSourceAndFolder) {
        add(command.name, [command](RunContext& run) {
            run.skipActivation = true;
            const QString parameter = parameterAfter(run, command.name);
            QString source;
            QString folder;
            // && stops at the first bad path, so an empty source reports one failure and the
            // folder is never resolved.
            if (resolve(run, core::GetPiece(parameter, 1), source) && resolve(run, core::GetPiece(parameter, 2), folder))
                command.operation(source, folder, failureRule(run));
        });
    }
    add("DSK.RENAME", [](RunContext& run) {
        run.skipActivation = true;
        const QString parameter = parameterAfter(run, "DSK.RENAME");
        QString path;
        if (resolve(run, core::GetPiece(parameter, 1), path))
            disk::rename(path, core::GetPiece(parameter, 2).trimmed(), failureRule(run));
    });

    // Unlike the other DSK handlers, this one leaves skipActivation unset.
    add("DSK.TWINFILE", [](RunContext& run) { run.engine.startAddOn(core::AddOn::FileDuplicator); });
}

}  // namespace commands
