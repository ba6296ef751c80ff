/*
 * Builds the picker's sorted command catalogue once from per-family tables, answers lookups over
 * it and describes the picker's groups. Each family prefix is joined to each of its entries, and
 * the result is sorted without regard to case. It is kept in a function-local static that
 * isCatalogueEntry and catalogueEntriesWithPrefix both read. Group prefixes are matched with
 * startsWith against that catalogue, and each non-empty prefix in kGroups picks out exactly its
 * own family.
 */
#include "editing/CommandCatalogue.h"

#include "core/SideFiles.h"

#include <QSet>
#include <algorithm>
#include <initializer_list>

namespace editing {

namespace {

// One table row: a prefix that ends in its separator ("/APP." or "KEY.") and the entries that
// follow it, each entry carrying any parameter hint after a blank.
struct Family {
    const char* prefix;
    std::initializer_list<const char*> entries;
};

// By family, as the picker's groups cut them; each family's count in the comment.
const Family kFamilies[] = {
    {"/APP.", {
        "ACTIVATION.LAST", "ACTIVATION.OFF", "ACTIVATION.ON", "EXE.BUT", "EXE.EDIT", "EXE.POP", "KILL name",
        "ONTOP.OFF", "ONTOP.ON", "OPEN file[,par]", "OPEN.CLIP", "OPEN.URL", "POS.ABS.HEIGHT y", "POS.ABS.LEFT x",
        "POS.ABS.TOP y", "POS.ABS.WIDTH x", "POS.DESK.HEIGHT y%", "POS.DESK.LEFT x%", "POS.DESK.TOP y%",
        "POS.DESK.WIDTH x%", "TOFRONT title", "TOFRONT.SWAP", "VIEW.PIC file", "VIEW.TXT file"}},  // 24
    {"/BTCH.", {
        "BEEP.HOUR", "BEEP.ONE", "BEEP.THREE", "CR>TAB", "DDE.BEGIN", "DDE.END", "DELAY sec", "DIVERT>CLIP.OFF",
        "DIVERT>CLIP.ON", "EXITIF.ASK text", "EXITIF.CANCEL", "EXITIF.CLIP text", "EXITIF.VAR< v", "EXITIF.VAR= v",
        "EXITIF.VAR> v", "EXITIF.WIN<> txt", "EXITIF.WIN= txt", "EXIT-TAG", "EXPLICIT", "GO.TO tag",
        "GOIF.ASK txt,tag", "GOIF.CANCEL tag", "GOIF.CLIP txt,tag", "GOIF.VAR< v,tag", "GOIF.VAR= v,tag",
        "GOIF.VAR> v,tag", "GOIF.WIN<> txt,tag", "GOIF.WIN= txt,tag", "GO-TAG tag", "INSTMODE.OFF", "INSTMODE.ON",
        "LOOP.END", "LOOP.START.VAL no", "LOOP.START.VAR no", "MSG.AUTO sec", "MSG.CLIP", "MSG.TEXT text",
        "MSG.TIME [text]", "POP.OWN", "REM text", "RETRIEVEFOCUS", "SLOW msec", "STOP", "TEXT.ASK [qu,pre]",
        "TEXT.LIST.CLIP", "TEXT.LIST.SEND", "WAIT.BACK title[,t]", "WAIT.CLICK [t]", "WAIT.KEY [t]",
        "WAIT.TOP title[,t]"}},  // 50
    {"/CLIP.", {
        "CALC [mod]", "CLEAR", "COPYPATH", "IMG.LOAD file", "IMG.MEM no", "IMG.VIEW", "TXT.APPEND file", "TXT.ASK",
        "TXT.BEFOR txt", "TXT.BEHND txt", "TXT.BEHND.ASC [no]", "TXT.BEHND.ASK", "TXT.BEHND.CR", "TXT.BEHND.MEM",
        "TXT.BEHND.STR [n]", "TXT.BEHND.VAR", "TXT.BLOCK.BEGIN", "TXT.BLOCK.END", "TXT.CONV [mod]", "TXT.COUNT",
        "TXT.CUT.FROM [pos]", "TXT.CUT.LEFT [qu]", "TXT.CUT.REVERSE", "TXT.CUT.RGHT [qu]", "TXT.DECRYPT",
        "TXT.EDITOR", "TXT.ENCRYPT", "TXT.END>FRONT [s]", "TXT.FORMAT.DO", "TXT.FORMAT.SET [n]",
        "TXT.FORMAT.SYM txt", "TXT.FRONT>END [s]", "TXT.INC", "TXT.INITIAL [str]", "TXT.LOAD file", "TXT.LOWCASE",
        "TXT.MEM.COPY", "TXT.MEM.SWAP", "TXT.REMOVE.ASC no", "TXT.REMOVE.ASK", "TXT.REMOVE.TXT txt",
        "TXT.REPLACE.ASC no,no", "TXT.REPLACE.ASK", "TXT.REPLACE.TXT txt,txt", "TXT.SAVE file", "TXT.SEND",
        "TXT.SET txt", "TXT.TAB>SPC no", "TXT.TRIM", "TXT.UPCASE", "TXT.VIEW"}},  // 51
    {"/CODE.", {
        "ASC [no]", "ASC.ASK", "KEY [no]", "KEYDWN no", "KEYUP no"}},  // 5
    {"/DAT.", {
        ">.MEM", "CW", "DATE1", "DATE1.ADD-D [v]", "DATE1.ADD-M [v]", "DATE2", "DATE3", "DATE4", "DATE5", "DAY1",
        "DAY2", "FORMAT str", "HOUR1", "HOUR2", "MEM.DIF-D.>VAR", "MINUTE1", "MINUTE2", "MONTH-E", "MONTH-F",
        "MONTH-G", "MONTH-NO1", "MONTH-NO2", "MONTH-SYS", "MONTH-USER", "SECOND1", "SECOND2", "STPWTCH.CONT",
        "STPWTCH.START", "STPWTCH.STOP", "TEMP.<.MEM", "TEMP.ADD-D [v]", "TEMP.ASK", "TEMP.MEM.SWAP", "TEMP.RESET",
        "TIME.AMPM1", "TIME.AMPM2", "TIME.AMPM3", "TIME.AMPM4", "TIME1", "TIME1.ADD-H [v]", "TIME1.ADD-M [v]",
        "TIME2", "TIME3", "TIME4", "VIEW", "WDAY-E", "WDAY-F", "WDAY-G", "WDAY-SYS", "WDAY-USER", "YEAR1", "YEAR2"}},  // 52
    {"/DB.", {
        "CLOSE", "FIELD.ASK", "FIELD.CLIP [len]", "FIELD.DEC", "FIELD.INC", "FIELD.NMB<VAR", "FIELD.NMB>VAR",
        "FIELD.SEND [len]", "FIELD.SEND.FRMT str", "FIELD.SET nmb", "FIELD.VIEW", "OPEN f[,t,p3,p4,p5]", "PROP.VIEW",
        "REC.ASK", "REC.DEC", "REC.INC", "REC.NMB<VAR", "REC.NMB>VAR", "REC.SELECT", "REC.SET nmb", "REC.VIEW [len]",
        "TABLE.ASK-N", "TABLE.ASK-S", "TABLE.SELECT", "TABLE.SET-N nmb", "TABLE.SET-S str"}},  // 26
    {"/DSK.", {
        "CLR.FOLDER p\\", "COPYDIR p,p\\", "COPYFILE p\\f,p\\", "DELETE p[\\f]", "TWINFILE", "MKDIR p",
        "MOVE p\\f,p\\", "RENAME p\\f,f"}},  // 8
    {"/IE.", {
        "BAR.ADDRESS.OFF", "BAR.ADDRESS.ON", "BAR.MENU.OFF", "BAR.MENU.ON", "BAR.STATUS.OFF", "BAR.STATUS.ON",
        "BAR.TOOL.OFF", "BAR.TOOL.ON", "BEGIN", "FULL.OFF", "FULL.ON", "GO.BACK", "GO.FORWARD", "GO.HOME", "OPEN",
        "QUIT", "READY but", "REFRESH", "STOP", "THEATER.OFF", "THEATER.ON", "TIMEOUT sec", "URL url"}},  // 23
    {"/MACRO.", {
        "APPCLOSE", "COPPAST.LO", "COPPAST.UP", "COPY", "CUT", "DELETELINE", "DESKBACK", "DESKTOP", "INC.IEXPLORER",
        "INC.NETSCAPE", "INSERTLINE", "MINIMIZE", "OPENREQ", "PASTE", "SCREENSHOT", "SEARCHREQ", "SHUTDOWN",
        "WINDOWSHOT"}},  // 18
    {"/MCI.", {
        "CD.CLOSE", "CD.CONT", "CD.COUNTER", "CD.INFO", "CD.NEXT", "CD.OPEN", "CD.PAUSE", "CD.PLAY", "CD.PREV",
        "CD.TRACK [n]", "MIDI.PLAY file", "STOP", "VOL.TP", "VOL.STANDARD", "VOL.SYSTRAY", "WAVE.PLAY file"}},  // 16
    {"/ME.", {
        "ABOUT", "ACTIVATE", "AUTOEXECUTE", "BORDER.OFF", "BORDER.ON", "BORDER.SWITCH", "BUTTON [pr],but[,lv]",
        "CALENDAR", "CLICKHIDE.OFF", "CLICKHIDE.ON", "CLIP.HISTORY", "CLIP.MON [calc]", "CLIP.MON.DEC",
        "CLIP.MON.HEX", "COLOR.EDIT", "COLOR.REFRESH", "CTRL.ID", "CTRL.REFRESH", "EVENT.KEYS", "EVENT.OTHER",
        "EVENT.TIME", "EVENT.TIME.OFF", "EVENT.WIN", "EVENT.WIN.OFF", "FKEYS", "FKEYS.RELOAD", "FKEYS.SURVEY",
        "FKEYS.TEMP-OFF", "FONT.NORMAL", "FONT.SLCT", "HIDE", "IMAGE.MEMORY", "KEYS.EDIT", "MANUAL", "MEMOPAD",
        "MENU.SWITCH", "MINIMIZE", "MOUSEHIDE", "POP.ALL", "POP.CD", "POP.LANGUAGE", "POP.OPTION", "POP.PROF",
        "POP.REQUEST", "POP.STATE", "POP.USERAPP", "PREFS", "PROF.BACK", "PROF.DEC", "PROF.EDIT",
        "PROF.EXPLORER [p]", "PROF.INC", "PROF.SWAP", "PROF.SWITCH no", "PROF.TMP.COL [v]", "PROF.TMP.HIGH [v]",
        "PROF.TMP.RESET.ALL", "PROF.TMP.RESET.PROF", "PROF.TMP.ROW [v]", "PROF.TMP.WIDE [v]", "PROF2.DEC",
        "PROF2.INC", "PROFCENTER", "PROFSET.RELOAD", "PROFSET.SWAP", "PW.ENTER", "PW.PROTECT", "QUIT", "README",
        "TPNET", "SENDMODE m", "SHOW [x,y]", "SINGLESTEP", "TASKBAR.SWITCH", "TEXTVIEWER-OPT n", "TOUR"}},  // 76
    {"/MOUSE.", {
        "AREA.LEFT [x1,y1,x2,y2]", "CLICK.LEFT [x,y]", "CLICK.RGHT [x,y]", "DOUBLE.LFT [x,y]", "GO.ADD-X [v]",
        "GO.ADD-Y [v]", "GO.MEM", "GO.SET [x,y]", "GO.WIN", "LEFT.DOWN", "LEFT.UP", "MEM.SNAP"}},  // 12
    {"/PRNT.", {
        "FBOLD.FIX", "FITALIC.FIX", "FIX.OFF", "FNAME.FIX str", "FORMFEED", "FSIZE.FIX v", "IMG.CLIP [auto]",
        "LNDSCAP.FIX", "TXT.CLIP [fix,lft]"}},  // 9
    {"/STR.", {
        "<.CLIP no", ">.CLIP no", "ASK no", "CALL no", "CLIP.REPLACE no,txt", "CLR", "LOAD [name]", "SAVE [name]",
        "SET no,str", "VIEW"}},  // 10
    {"/VAR.", {
        "<.CLIP [t]", "<.MCI mod", "<.MOUSE.MF", "<.MOUSE.SF", "<.PROF mod", "<.WIN", ">.CLIP", ">.CLIP,", ">.WIN",
        "ADD val", "ASK", "CLP.FORMAT str", "CLP.SEARCH str", "CLR", "DIV val", "FLD.ADD elm", "FLD.ASK",
        "FLD.CHANGE elm", "FLD.CLR", "FLD.DIV elm", "FLD.MRG e1,e2", "FLD.MUL elm", "FLD.SUB elm", "FLD.SWAP elm",
        "MOD mod", "MUL val", "RND [min,max]", "SEND", "SEND,", "SET val", "SND.FORMAT str", "SUB val", "VIEW"}},  // 33
    {"HOLD.", {
        "ALT", "CONTROL", "CONTROL/ALT", "SHIFT", "SHIFT/ALT", "SHIFT/CONTROL", "SHIFT/CONTROL/ALT"}},  // 7
    {"KEY.", {
        "{", "}", "BACKSPACE", "BREAK", "CAPS.NEW", "CAPSLOCK", "CONTEXT", "DELETE", "DOWN", "END", "ENTER", "ESC",
        "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12", "F13", "F14", "F15", "F16",
        "HELP", "HOME", "INSERT", "LEFT", "NUM.NEW", "NUMLOCK", "PGDN", "PGUP", "PRTSC", "RIGHT", "SCROLL.NEW",
        "SCROLLLOCK", "SPACE", "TAB", "UP", "WINDOWS.LEFT", "WINDOWS.RGHT"}},  // 45
};

// Text numbers index the language table, with 0 meaning none. Prefixes leave out the family's
// trailing dot, and the empty prefix of "All commands" matches every entry. For the Favourites and
// UserApplications kinds the prefix is not used.
const CommandGroup kGroups[] = {
    {CommandGroup::Kind::Favourites, 144, "Favourites", ""},
    {CommandGroup::Kind::Prefix, 102, "Printer (/PRNT)", "/PRNT"},
    {CommandGroup::Kind::Prefix, 104, "Database (/DB)", "/DB"},
    {CommandGroup::Kind::Prefix, 362, "All commands", ""},
    {CommandGroup::Kind::Prefix, 363, "Programs and windows (/APP)", "/APP"},
    {CommandGroup::Kind::Prefix, 364, "Batch control (/BTCH)", "/BTCH"},
    {CommandGroup::Kind::Prefix, 365, "Clipboard (/CLIP)", "/CLIP"},
    {CommandGroup::Kind::Prefix, 366, "Date and time (/DAT)", "/DAT"},
    {CommandGroup::Kind::Prefix, 367, "Held modifier keys (HOLD)", "HOLD"},
    {CommandGroup::Kind::Prefix, 368, "Key names (KEY)", "KEY"},
    {CommandGroup::Kind::Prefix, 369, "Editor macros (/MACRO)", "/MACRO"},
    {CommandGroup::Kind::Prefix, 370, "Media (/MCI)", "/MCI"},
    {CommandGroup::Kind::Prefix, 371, "Mouse (/MOUSE)", "/MOUSE"},
    {CommandGroup::Kind::Prefix, 372, "Program control (/ME)", "/ME"},
    {CommandGroup::Kind::Prefix, 373, "Key codes (/CODE)", "/CODE"},
    {CommandGroup::Kind::Prefix, 374, "String memories (/STR)", "/STR"},
    {CommandGroup::Kind::UserApplications, 375, "User applications (/UserApp)", ""},
    {CommandGroup::Kind::Prefix, 376, "Variables (/VAR)", "/VAR"},
    {CommandGroup::Kind::Prefix, 550, "Files and folders (/DSK)", "/DSK"},
    {CommandGroup::Kind::Prefix, 0, "Internet Explorer", "/IE"},
};

QStringList buildCatalogue()
{
    QStringList entries;
    // For example, "/APP." plus "OPEN file[,par]" gives "/APP.OPEN file[,par]".
    for (const Family& family : kFamilies)
        for (const char* entry : family.entries)
            entries.append(QString::fromLatin1(family.prefix) + QString::fromLatin1(entry));
    // The sort, not the table order, sets the final order: /DSK lists TWINFILE before MKDIR, yet
    // "/DSK.MKDIR p" ends up first. Since "/" sorts before letters, every slash command comes
    // before the HOLD. and KEY. entries. The stable sort keeps table order for entries that are
    // equal apart from case.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    return entries;
}

}  // namespace

const QStringList& commandCatalogue()
{
    // Built on the first call. C++ runs this initialization once even if threads race, and the
    // reference stays valid until the program ends.
    static const QStringList catalogue = buildCatalogue();
    return catalogue;
}

bool isCatalogueEntry(const QString& entry)
{
    // The set is built once from the catalogue on the first call. Matching is exact and
    // case-sensitive, so the hint is part of the entry: "/APP.OPEN file[,par]" is known, but
    // "/APP.OPEN" and "/app.open file[,par]" are not.
    static const QSet<QString> known(commandCatalogue().cbegin(), commandCatalogue().cend());
    return known.contains(entry);
}

QStringList catalogueEntriesWithPrefix(const QString& prefix)
{
    QStringList entries;
    // An empty prefix returns the whole catalogue, since every string starts with it. "/DB"
    // returns just the 26 /DB. entries in sorted order, and "/db" returns nothing.
    for (const QString& entry : commandCatalogue())
        if (entry.startsWith(prefix))
            entries.append(entry);
    return entries;
}

QStringList userApplicationEntries(const QStringList& userApplications)
{
    QStringList entries;
    for (const QString& line : userApplications) {
        // An empty line ends the list: for {"A", "", "B"} only A's entry is returned, and the
        // lines after it are never parsed.
        if (line.isEmpty())
            break;
        // Each line before the first empty one goes through core::parseUserAppEntry, and only the
        // parsed name is kept, after "/UserApp " with one blank.
        entries.append(QStringLiteral("/UserApp ") + core::parseUserAppEntry(line).name);
    }
    return entries;
}

// The span views the static table, so it stays valid for the whole run.
std::span<const CommandGroup> commandGroups() { return kGroups; }

QString groupName(const CommandGroup& group, const QString& languageText)
{
    // An empty language text falls back to the built-in name, so the Favourites group shows
    // "_Favourites" when the table has no text for it.
    const QString name = languageText.isEmpty() ? QString::fromLatin1(group.fallback) : languageText;
    return group.kind == CommandGroup::Kind::Favourites ? QLatin1Char('_') + name : name;
}

}  // namespace editing
