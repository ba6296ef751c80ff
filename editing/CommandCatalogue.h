#pragma once
// The command picker's catalogue: every command template and key name the button
// editor offers, and the groups the picker shows them in.
#include <QString>
#include <QStringList>
#include <span>

namespace editing {

// The 465 entries, sorted without regard to case: a command without braces and with a
// parameter hint ("/APP.OPEN file[,par]") or a key name ("KEY.ENTER").
const QStringList& commandCatalogue();
bool isCatalogueEntry(const QString& entry);
// The entries that begin (case-sensitively) with the prefix, in catalogue order.
QStringList catalogueEntriesWithPrefix(const QString& prefix);

// "/UserApp " + name for each user application, in list order, up to the first empty entry.
QStringList userApplicationEntries(const QStringList& userApplications);

struct CommandGroup {
    enum class Kind { Favourites, UserApplications, Prefix };
    Kind kind;
    int textNumber;        // the group's name in the language table; 0: none
    const char* fallback;  // the name when the table has none
    const char* prefix;    // for Kind::Prefix: entries beginning with it ("" = all)
};
std::span<const CommandGroup> commandGroups();
// The name the picker shows: the favourites get "_" in front so they sort first.
QString groupName(const CommandGroup& group, const QString& languageText);

}  // namespace editing
