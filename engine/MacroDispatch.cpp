// How a step's command text finds its handler: old names, user applications, the two
// chains, and the cache that spares loops the chains' substring tests.
#include "engine/MacroEngine.h"

#include "core/Session.h"
#include "core/SideFiles.h"
#include "engine/DispatchTable.h"

#include <algorithm>
#include <vector>

namespace engine {

namespace {

// Old command names: rows with a current name replace the whole command text; the
// others stay and their handler moves its parameter by the shift.
struct AliasRow {
    const char* oldName;
    const char* currentName;  // "" = the handler takes the alias number
    int shift;
};
const AliasRow kAliases[] = {
    {"BTCH.LOOP.START.VAL", "", 5}, {"BTCH.LOOP.START.VAR", "", 5},
    {"ME.DELAY", "", 2},            {"ME.ASK.CONT", "", 2},
    {"STR.CALL.", "", 1},           {"APP.NOACTIVATION", "APP.ACTIVATION.OFF", 0},
    {"CLIP.TO.UPPERCASE", "CLIP.TXT.UPCASE", 0}, {"CLIP.TO.LOWERCASE", "CLIP.TXT.LOWCASE", 0},
    {"DAT.DY2", "DAT.DAY2", 0},     {"DAT.HR2", "DAT.HOUR2", 0},
    {"DAT.KW", "DAT.CW", 0},        {"DAT.MTH2", "DAT.MONTH-NO2", 0},
    {"DAT.YR2", "DAT.YEAR2", 0},    {"APP.TOFRONT.LAST", "APP.TOFRONT.SWAP", 0},
};

const Handler kNoHandler;  // a name of the chains whose family is not built yet

// The first chain's names (and alternatives) by their row, and the old names by theirs.
const NameIndex& firstChainIndex()
{
    static const NameIndex index = firstChainNameIndex();
    return index;
}

const NameIndex& aliasIndex()
{
    static const NameIndex index = [] {
        NameIndex built;
        for (int row = 0; row < static_cast<int>(std::size(kAliases)); ++row)
            built.add(row, kAliases[row].oldName);
        return built;
    }();
    return index;
}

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
    run.aliasNumber = 0;
    run.aliasShift = 0;
    thread_local std::vector<int> rows;
    aliasIndex().find(run.commandText, rows);
    if (rows.empty())
        return;
    const int row = rows.front();  // the first row of the table that occurs
    run.aliasNumber = row + 1;
    run.aliasShift = kAliases[row].shift;
    if (*kAliases[row].currentName)
        run.commandText = QString::fromLatin1(kAliases[row].currentName);
}

bool MacroEngine::applyUserApplication(RunContext& run) const
{
    if (!run.commandText.contains(QLatin1String("UserApp ")))
        return false;
    const QString wanted = run.commandText.mid(8);
    for (const QString& entry : session_.userApplications) {
        if (entry.isEmpty())
            break;
        const core::UserAppEntry app = core::parseUserAppEntry(entry);
        if (app.name != wanted)
            continue;
        run.commandText = QStringLiteral("APP.OPEN ") + app.program;
        if (!app.parameters.isEmpty())
            run.commandText += QLatin1Char(',') + app.parameters;
        break;
    }
    return true;
}

const Handler* MacroEngine::findHandler(const RunContext& run) const
{
    const bool loopActive = !run.loopText.isEmpty();
    const QString& command = run.commandText;
    const auto& chain = firstChainNames();
    // The rows whose name occurs, plus those that take the command's alias row; the
    // first in chain order whose rule allows it wins.
    thread_local std::vector<int> rows;
    firstChainIndex().find(command, rows);
    if (run.aliasNumber)
        for (int row = 0; row < static_cast<int>(chain.size()); ++row)
            if (chain[row].alias == run.aliasNumber)
                rows.push_back(row);
    std::sort(rows.begin(), rows.end());
    for (int row : rows) {
        const ChainName& entry = chain[row];
        if (entry.rule == MatchRule::NotWithAsk && command.contains(QLatin1String("ASK")))
            continue;
        if (entry.rule == MatchRule::OnlyInLoop && !loopActive)
            continue;
        const auto it = handlers_.constFind(QString::fromLatin1(entry.name));
        return it == handlers_.constEnd() ? &kNoHandler : &*it;
    }
    for (const char* name : secondChainNames()) {
        if (command == QLatin1String(name)) {
            const auto it = handlers_.constFind(command);
            return it == handlers_.constEnd() ? &kNoHandler : &*it;
        }
    }
    return &kNoHandler;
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
