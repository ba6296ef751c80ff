// The command catalogue, its groups, the insertion texts and the descriptions.
#include "core/TextCodec.h"
#include "editing/CommandCatalogue.h"
#include "editing/CommandDescription.h"
#include "editing/EditorMacros.h"

#include <QSet>
#include <gtest/gtest.h>

using namespace editing;

// Gives gtest a printer for QString, so failing comparisons show the text in quotes rather than
// the object's raw bytes.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

TEST(CommandCatalogue, HoldsEveryFamilyWithItsCount)
{
    // Each family is a catalogue prefix with its expected number of entries, and the counts add up
    // to the catalogue size asserted below.
    const struct {
        const char* prefix;
        int count;
    } families[] = {{"/APP.", 24},   {"/BTCH.", 50}, {"/CLIP.", 51}, {"/CODE.", 5},   {"/DAT.", 52}, {"/DB.", 26},
                    {"/DSK.", 8},    {"/IE.", 23},   {"/MACRO.", 18}, {"/MCI.", 16},  {"/ME.", 76},  {"/MOUSE.", 12},
                    {"/PRNT.", 9},   {"/STR.", 10},  {"/VAR.", 33},   {"HOLD.", 7},   {"KEY.", 45}};
    int total = 0;
    for (const auto& family : families) {
        EXPECT_EQ(catalogueEntriesWithPrefix(QLatin1String(family.prefix)).size(), family.count) << family.prefix;
        total += family.count;
    }
    // Checks the table itself: 24+50+51+5+52+26+8+23+18+16+76+12+9+10+33+7+45 = 465. A family left
    // out of the table shows up here as well as in the catalogue size.
    EXPECT_EQ(total, 465);
    EXPECT_EQ(commandCatalogue().size(), 465);
    // A set drops repeated strings, so a set of 465 means no entry occurs twice.
    EXPECT_EQ(QSet<QString>(commandCatalogue().cbegin(), commandCatalogue().cend()).size(), 465);
}

TEST(CommandCatalogue, IsSortedWithoutRegardToCaseAndKeepsParameterHints)
{
    const QStringList& entries = commandCatalogue();
    // Compares each neighbouring pair ignoring case. Entries that are equal up to case may stand
    // in either order.
    for (qsizetype i = 1; i < entries.size(); ++i)
        EXPECT_LE(entries[i - 1].compare(entries[i], Qt::CaseInsensitive), 0) << entries[i].toStdString();
    // An entry is its whole string, parameter hint included, so each of these must match exactly,
    // with its braces, slashes and backslashes.
    for (const char* entry : {"/APP.OPEN file[,par]", "/BTCH.GOIF.VAR= v,tag", "/MOUSE.AREA.LEFT [x1,y1,x2,y2]", "KEY.ENTER",
                              "HOLD.SHIFT/CONTROL", "KEY.{", "KEY.F16", "/DSK.COPYFILE p\\f,p\\", "/DAT.>.MEM"})
        EXPECT_TRUE(isCatalogueEntry(QString::fromLatin1(entry))) << entry;
    // The bare name without its hint is not an entry. KEY.F17 is rejected while KEY.F16 is listed.
    EXPECT_FALSE(isCatalogueEntry(QStringLiteral("/APP.OPEN")));
    EXPECT_FALSE(isCatalogueEntry(QStringLiteral("KEY.F17")));
}

TEST(CommandCatalogue, EveryEntryIsDescribedInTheShippedReference)
{
    core::FileError error;
    // Reads the reference kept with the sources, not the short copy that the editor fixture writes
    // into a temporary home.
    const QString reference = core::readTextFile(QStringLiteral(TIPPOMATIC_SOURCE_DATA "/manual/commands.txt"), &error);
    ASSERT_FALSE(error.isError());
    for (const QString& entry : commandCatalogue()) {
        if (entry.contains(QLatin1String("SHIFT/CONTROL")))
            continue;  // those have none by rule
        // Only an empty description counts as missing, so every other catalogue entry must find
        // its line in the reference.
        EXPECT_FALSE(describeEntry(reference, entry).isEmpty()) << entry.toStdString();
    }
}

TEST(CommandCatalogue, GroupsCoverThePrefixesAndTheFavouritesSortFirst)
{
    const auto groups = commandGroups();
    EXPECT_EQ(groups.size(), 20u);
    int favourites = 0;
    int userApplications = 0;
    for (const CommandGroup& group : groups) {
        favourites += group.kind == CommandGroup::Kind::Favourites;
        userApplications += group.kind == CommandGroup::Kind::UserApplications;
        // A prefix group with an empty prefix string is skipped. Every other prefix group must
        // select at least one catalogue entry.
        if (group.kind == CommandGroup::Kind::Prefix && *group.prefix) {
            EXPECT_FALSE(catalogueEntriesWithPrefix(QLatin1String(group.prefix)).isEmpty()) << group.prefix;
        }
    }
    EXPECT_EQ(favourites, 1);
    EXPECT_EQ(userApplications, 1);
    // The favourites group name is the given translated word with an underscore in front of it. An
    // empty word falls back to the English one.
    EXPECT_EQ(groupName(groups[0], QStringLiteral("Favoriten")), QStringLiteral("_Favoriten"));
    EXPECT_EQ(groupName(groups[0], QString()), QStringLiteral("_Favourites"));
    // An empty prefix selects the whole catalogue.
    EXPECT_EQ(catalogueEntriesWithPrefix(QString()).size(), 465);
}

TEST(CommandCatalogue, UserApplicationEntriesStopAtTheFirstEmptyLine)
{
    // Lines have the form name*program*arguments, and only the name before the first star is used.
    // The empty third line ends the list, so Hidden is not listed.
    EXPECT_EQ(userApplicationEntries({QStringLiteral("Calc*/usr/bin/calc*-x"), QStringLiteral("Mail*thunderbird"), QString(),
                                      QStringLiteral("Hidden*x")}),
              (QStringList{QStringLiteral("/UserApp Calc"), QStringLiteral("/UserApp Mail")}));
}

TEST(InsertionText, EntriesAndEditorMacros)
{
    const struct {
        const char* entry;
        const char* inserted;
    } cases[] = {
        {"/APP.POS.DESK.LEFT x%", "{/APP.POS.DESK.LEFT x%}"},
        {"/CLIP.TXT.REPLACE.TXT txt,txt", "{/CLIP.TXT.REPLACE.TXT txt,txt}"},
        {"KEY.ENTER", "{KEY.ENTER}"},
        {"HOLD.SHIFT/CONTROL", "{HOLD.SHIFT/CONTROL}"},
        {"KEY.{", "{{}"},
        {"KEY.}", "{}}"},
        {"/UserApp Calc", "{/UserApp Calc}"},
        {"/MACRO.COPY", "{HOLD.CONTROL}c"},
        {"/MACRO.COPPAST.UP", "{HOLD.CONTROL}c{/CLIP.TXT.UPCASE}{HOLD.CONTROL}v"},
        {"/MACRO.SHUTDOWN", "{/SEND.KEYDWN 17}{/SEND.KEY 27}{/SEND.KEYUP 17}{/SEND.KEY 38}{/SEND.KEY 13}"},
        {"/MACRO.SCREENSHOT", "{KEY.PRTSC}"},
    };
    // Plain entries and /UserApp entries come back wrapped in braces. The brace keys become the
    // brace character set in braces. /MACRO. entries expand to the keys and commands they stand
    // for, not to their own name.
    for (const auto& c : cases)
        EXPECT_EQ(insertionText(QString::fromLatin1(c.entry)), QString::fromLatin1(c.inserted)) << c.entry;
    // Every catalogue entry under /MACRO. must be known as an editor macro.
    for (const QString& entry : catalogueEntriesWithPrefix(QStringLiteral("/MACRO.")))
        EXPECT_TRUE(isEditorMacro(entry)) << entry.toStdString();
}

TEST(CommandDescription, MatchesTheEntryStartAndReadsFromColumn26)
{
    // Names are padded so that the description starts at the 26th character. For example,
    // "/CLIP.CLEAR" has 11 characters and 14 spaces follow it.
    const QString reference = QStringLiteral(
        "Header\r\n"
        "/CLIP.TXT.REPLACE.TXT    (txt,txt) Replaces text.\r\n"
        "/CLIP.CLEAR              Empties the clipboard.\r\n"
        "/DAT.DATE1               The date.\r\n"
        "/DAT.DATE1.ADD-D [v]     Adds days.\r\n"
        "HOLD.SHIFT/CONTROL       Holds two keys.\r\n"
        "short\r\n");
    // The lookup ignores case (/clip.clear). It does not take the earlier /DAT.DATE1 line for the
    // longer /DAT.DATE1.ADD-D entry. It gives an empty text for SHIFT/CONTROL entries, for unknown
    // entries and for lines too short to reach the description column.
    const struct {
        const char* entry;
        const char* description;
    } cases[] = {
        {"/CLIP.TXT.REPLACE.TXT txt,txt", "(txt,txt) Replaces text."},  // first 21 characters compared
        {"/clip.clear", "Empties the clipboard."},
        {"/DAT.DATE1.ADD-D [v]", "Adds days."},
        {"/DAT.DATE1", "The date."},
        {"HOLD.SHIFT/CONTROL", ""},
        {"/ME.QUIT", ""},
        {"short", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(describeEntry(reference, QString::fromLatin1(c.entry)), QString::fromLatin1(c.description)) << c.entry;
    // A file that cannot be read gives a result that tests false.
    EXPECT_FALSE(describeEntryFromFile(QStringLiteral("/nonexistent/commands.txt"), QStringLiteral("KEY.ENTER")));
}
