// How a step's command text finds its handler: old names, user applications, the two
// chains, and the cache that spares loops the chains' substring tests.
#include "engine/MacroEngine.h"

#include "core/Session.h"
#include "engine/CommandResolution.h"
#include "engine/DispatchTable.h"

#include <utility>

namespace engine {

namespace {

const Handler kNoHandler;  // a name of the chains whose family is not built yet

}  // namespace

std::vector<CommandInfo> MacroEngine::commands() const
{
    std::vector<CommandInfo> out;
    for (const ChainName& entry : firstChainNames()) {
        out.push_back({QString::fromLatin1(entry.name), 1, handlers_.contains(QString::fromLatin1(entry.name))});
        if (*entry.alternative)
            out.push_back({QString::fromLatin1(entry.alternative), 1, handlers_.contains(QString::fromLatin1(entry.name))});
    }
    for (const char* name : secondChainNames())
        out.push_back({QString::fromLatin1(name), 2, handlers_.contains(QString::fromLatin1(name))});
    return out;
}

void MacroEngine::applyAlias(RunContext& run) const
{
    const AliasMatch alias = matchAlias(run.commandText);
    run.aliasNumber = alias.number;
    run.aliasShift = alias.shift;
    if (alias.renamedTo)
        run.commandText = *alias.renamedTo;
}

bool MacroEngine::applyUserApplication(RunContext& run) const
{
    std::optional<QString> command = userApplicationCommand(session_.userApplications, run.commandText);
    if (!command)
        return false;
    if (!command->isEmpty())
        run.commandText = std::move(*command);
    return true;
}

const Handler* MacroEngine::findHandler(const RunContext& run) const
{
    const std::optional<ChainMatch> match = matchChains(run.commandText, run.aliasNumber, !run.loopText.isEmpty());
    if (!match)
        return &kNoHandler;
    const auto it = handlers_.constFind(QString::fromLatin1(match->handler));
    return it == handlers_.constEnd() ? &kNoHandler : &*it;
}

const Handler* MacroEngine::dispatch(RunContext& run)
{
    // Texts with numbers that change at every step would fill the cache without end.
    constexpr qsizetype kMostCachedTexts = 4096;
    auto& cache = dispatchCache_[run.loopText.isEmpty() ? 0 : 1];
    if (const auto hit = cache.constFind(run.commandText); hit != cache.constEnd()) {
        run.aliasNumber = hit->aliasNumber;
        run.aliasShift = hit->aliasShift;
        if (hit->renamedTo)
            run.commandText = *hit->renamedTo;
        return hit->handler;
    }
    const QString original = run.commandText;
    applyAlias(run);
    // A user application's entry depends on the list, which may change: never cached.
    if (applyUserApplication(run))
        return findHandler(run);
    Dispatched entry;
    entry.aliasNumber = run.aliasNumber;
    entry.aliasShift = run.aliasShift;
    if (run.commandText != original)
        entry.renamedTo = run.commandText;
    entry.handler = findHandler(run);
    if (cache.size() >= kMostCachedTexts)
        cache.clear();
    cache.insert(original, entry);
    return entry.handler;
}

}  // namespace engine
