#pragma once
// How a command text finds the name of its handler: old names first, then user
// application entries, then the two chains. The run dispatches through these routines
// and the macro linter asks them, so one place decides what a command is.
#include <QString>
#include <QStringList>
#include <optional>

namespace engine {

// The old-name row that matched a command text (number 1..14, 0 when none), and the
// command text the handler sees: a row with a current name replaces the whole text.
struct AliasMatch {
    int number = 0;
    int shift = 0;
    std::optional<QString> renamedTo;
};
AliasMatch matchAlias(const QString& commandText);

// A command text holding "UserApp ": the entry of that name in the user application list
// (searched up to the first empty entry) turned into "APP.OPEN program[,parameter]", or ""
// when no entry has that name. Nothing when the text is no user application command.
std::optional<QString> userApplicationCommand(const QStringList& entries, const QString& commandText);

// The handler name the chains give a command text (after the alias step), or nothing
// when neither chain knows it. `aliasNumber` also selects the rows that take that alias;
// `loopActive` allows the rows that only match inside a loop.
struct ChainMatch {
    const char* handler = nullptr;  // the row's own name (chain 1) or the whole name (chain 2)
    int chain = 0;                  // 1 substring, 2 exact
};
std::optional<ChainMatch> matchChains(const QString& commandText, int aliasNumber, bool loopActive);

}  // namespace engine
