#include "engine/CommandResolution.h"

#include "core/SideFiles.h"
#include "engine/DispatchTable.h"

#include <algorithm>
#include <iterator>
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

AliasMatch matchAlias(const QString& commandText)
{
    thread_local std::vector<int> rows;
    aliasIndex().find(commandText, rows);
    if (rows.empty())
        return {};
    const int row = rows.front();  // the first row of the table that occurs
    AliasMatch match;
    match.number = row + 1;
    match.shift = kAliases[row].shift;
    if (*kAliases[row].currentName)
        match.renamedTo = QString::fromLatin1(kAliases[row].currentName);
    return match;
}

std::optional<QString> userApplicationCommand(const QStringList& entries, const QString& commandText)
{
    if (!commandText.contains(QLatin1String("UserApp ")))
        return std::nullopt;
    const QString wanted = commandText.mid(8);
    for (const QString& entry : entries) {
        if (entry.isEmpty())
            break;
        const core::UserAppEntry app = core::parseUserAppEntry(entry);
        if (app.name != wanted)
            continue;
        QString command = QStringLiteral("APP.OPEN ") + app.program;
        if (!app.parameters.isEmpty())
            command += QLatin1Char(',') + app.parameters;
        return command;
    }
    return QString();
}

std::optional<ChainMatch> matchChains(const QString& commandText, int aliasNumber, bool loopActive)
{
    const auto& chain = firstChainNames();
    // The rows whose name occurs, plus those that take the command's alias row; the
    // first in chain order whose rule allows it wins.
    thread_local std::vector<int> rows;
    firstChainIndex().find(commandText, rows);
    if (aliasNumber)
        for (int row = 0; row < static_cast<int>(chain.size()); ++row)
            if (chain[row].alias == aliasNumber)
                rows.push_back(row);
    std::sort(rows.begin(), rows.end());
    for (int row : rows) {
        const ChainName& entry = chain[row];
        if (entry.rule == MatchRule::NotWithAsk && commandText.contains(QLatin1String("ASK")))
            continue;
        if (entry.rule == MatchRule::OnlyInLoop && !loopActive)
            continue;
        return ChainMatch{entry.name, 1};
    }
    for (const char* name : secondChainNames())
        if (commandText == QLatin1String(name))
            return ChainMatch{name, 2};
    return std::nullopt;
}

}  // namespace engine
