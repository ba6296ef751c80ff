// The dispatch chains: the first is tried in this order and matches by substring,
// the second by equality of the whole command text. Generated from the command
// catalogue; families attach their handlers by name.
#include "engine/DispatchTable.h"

#include <algorithm>
#include <cstring>

namespace engine {

// Builds the first chain once, on the first call, as a function-local static and returns the same
// vector from then on. A row's index is its identity. NameIndex stores it as the id, and
// matchChains sorts the ids it finds and takes the lowest row whose rule allows it, so a row's
// position in this list is its precedence. That is why a longer name sits above a shorter name it
// contains. For example, the text "CLIP.TXT.BEHND.CR" finds both its own row and "CLIP.TXT.BEHND",
// and the higher row wins.
const std::vector<ChainName>& firstChainNames()
{
    // Each row holds the name, an alternative spelling ("" when there is none), an alias number
    // and a match rule. The alias number ties a row to a matchAlias row: 4 on BTCH.ASK.CONT is the
    // fourth old name, ME.ASK.CONT, so that text reaches this row even though the row's own name
    // does not occur in it. NotWithAsk drops CLIP.TXT.BEHND for any text containing ASK, so
    // CLIP.TXT.BEHND.ASK falls through to the second chain. OnlyInLoop lets LOOP.END match only
    // while a loop runs.
    static const std::vector<ChainName> names = {
        {"APP.OPEN ", "", 0, MatchRule::Plain},
        {"APP.PIC.TO.CLIP", "", 0, MatchRule::Plain},
        {"APP.VIEW.PIC", "", 0, MatchRule::Plain},
        {"APP.POS.ABS.LEFT", "", 0, MatchRule::Plain},
        {"APP.POS.ABS.WIDTH", "", 0, MatchRule::Plain},
        {"APP.POS.ABS.TOP", "", 0, MatchRule::Plain},
        {"APP.POS.ABS.HEIGHT", "", 0, MatchRule::Plain},
        {"APP.POS.DESK.LEFT", "", 0, MatchRule::Plain},
        {"APP.POS.DESK.WIDTH", "", 0, MatchRule::Plain},
        {"APP.POS.DESK.TOP", "", 0, MatchRule::Plain},
        {"APP.POS.DESK.HEIGHT", "", 0, MatchRule::Plain},
        {"APP.VIEW.TXT", "", 0, MatchRule::Plain},
        {"APP.TOFRONT.SWAP", "", 0, MatchRule::Plain},
        {"APP.TOFRONT", "", 0, MatchRule::Plain},
        {"BTCH.REM", "", 0, MatchRule::Plain},
        {"BTCH.TEXT.ASK", "", 0, MatchRule::Plain},
        {"BTCH.TEXT.LIST", "", 0, MatchRule::Plain},
        {"CLIP.CALC", "", 0, MatchRule::Plain},
        {"CLIP.IMG.LOAD", "", 0, MatchRule::Plain},
        {"CLIP.IMG.MEM", "", 0, MatchRule::Plain},
        {"CLIP.TXT.APPEND", "", 0, MatchRule::Plain},
        {"CLIP.TXT.CONV", "", 0, MatchRule::Plain},
        {"CLIP.TXT.INITIAL", "", 0, MatchRule::Plain},
        {"CLIP.TXT.SAVE", "", 0, MatchRule::Plain},
        {"CLIP.TXT.LOAD", "", 0, MatchRule::Plain},
        {"CLIP.TXT.BEFOR", "", 0, MatchRule::Plain},
        {"CLIP.TXT.BEHND.CR", "", 0, MatchRule::Plain},
        {"CLIP.TXT.BEHND.ASC", "", 0, MatchRule::Plain},
        {"CLIP.TXT.BEHND.VAR", "", 0, MatchRule::Plain},
        {"CLIP.TXT.BEHND.MEM", "", 0, MatchRule::Plain},
        {"CLIP.TXT.BEHND.STR", "", 0, MatchRule::Plain},
        {"CLIP.TXT.BEHND", "", 0, MatchRule::NotWithAsk},
        {"CLIP.TXT.END>FRONT", "CLIP.TXT.FRONT>END", 0, MatchRule::Plain},
        {"CLIP.TXT.CUT.LEFT", "", 0, MatchRule::Plain},
        {"CLIP.TXT.CUT.FROM", "", 0, MatchRule::Plain},
        {"CLIP.TXT.CUT.RGHT", "", 0, MatchRule::Plain},
        {"CLIP.TXT.FORMAT.DO", "", 0, MatchRule::Plain},
        {"CLIP.TXT.FORMAT.SET", "", 0, MatchRule::Plain},
        {"CLIP.TXT.FORMAT.SYM", "", 0, MatchRule::Plain},
        {"CLIP.TXT.BLOCK.BEGIN", "", 0, MatchRule::Plain},
        {"CLIP.TXT.REMOVE.ASC", "", 0, MatchRule::Plain},
        {"CLIP.TXT.REPLACE.ASC", "", 0, MatchRule::Plain},
        {"CLIP.TXT.REMOVE.TXT", "", 0, MatchRule::Plain},
        {"CLIP.TXT.REPLACE.TXT", "", 0, MatchRule::Plain},
        {"CLIP.TXT.REMOVE.ASK", "", 0, MatchRule::Plain},
        {"CLIP.TXT.REPLACE.ASK", "", 0, MatchRule::Plain},
        {"CLIP.TXT.SET", "", 0, MatchRule::Plain},
        {"CLIP.TXT.TAB>SPC", "", 0, MatchRule::Plain},
        {"SEND.KEYDWN", "CODE.KEYDWN", 0, MatchRule::Plain},
        {"SEND.KEYUP", "CODE.KEYUP", 0, MatchRule::Plain},
        {"SEND.KEY", "CODE.KEY", 0, MatchRule::Plain},
        {"BTCH.ASK.CONT", "", 4, MatchRule::Plain},
        {"ME.BUTTON", "", 0, MatchRule::Plain},
        {"BTCH.DELAY", "", 3, MatchRule::Plain},
        {"BTCH.WAIT", "", 0, MatchRule::Plain},
        {"IE.", "", 0, MatchRule::Plain},
        {"ME.CLIP.MON.", "", 0, MatchRule::Plain},
        {"ME.CLIP.MON", "", 0, MatchRule::Plain},
        {"ME.PROF.EXPLORER", "", 0, MatchRule::Plain},
        {"ME.PROF.SWITCH", "", 0, MatchRule::Plain},
        {"ME.PROF.HEIGHT", "", 0, MatchRule::Plain},
        {"ME.TEXTVIEWER-OPT", "", 0, MatchRule::Plain},
        {"ME.PROF.TMP.COL", "", 0, MatchRule::Plain},
        {"ME.PROF.TMP.ROW", "", 0, MatchRule::Plain},
        {"ME.PROF.TMP.WIDE", "", 0, MatchRule::Plain},
        {"ME.PROF.TMP.HIGH", "", 0, MatchRule::Plain},
        {"ME.PROF.TMP.RESET.PROF", "", 0, MatchRule::Plain},
        {"ME.PROF.TMP.RESET.ALL", "", 0, MatchRule::Plain},
        {"ME.SHOW", "", 0, MatchRule::Plain},
        {"SEND.ASC.ASK", "CODE.ASC.ASK", 0, MatchRule::Plain},
        {"SEND.ASC", "CODE.ASC", 0, MatchRule::Plain},
        {"MOUSE.AREA.LEFT", "", 0, MatchRule::Plain},
        {"MOUSE.CLICK.LEFT", "", 0, MatchRule::Plain},
        {"MOUSE.CLICK.RGHT", "", 0, MatchRule::Plain},
        {"MOUSE.DOUBLE.LFT", "MOUSE.DOPPL.LEFT", 0, MatchRule::Plain},
        {"MOUSE.GO.SET", "", 0, MatchRule::Plain},
        {"MOUSE.GO.ADD-X", "", 0, MatchRule::Plain},
        {"MOUSE.GO.ADD-Y", "", 0, MatchRule::Plain},
        {"MOUSE.OFFSET", "", 0, MatchRule::Plain},
        {"BTCH.SLOW", "", 0, MatchRule::Plain},
        {"BTCH.MSG.TEXT", "", 0, MatchRule::Plain},
        {"BTCH.MSG.TIME", "", 0, MatchRule::Plain},
        {"BTCH.MSG.AUTO", "", 0, MatchRule::Plain},
        {"DAT.TEMP.ASK", "DAT.ASK.NEW", 0, MatchRule::Plain},
        {"DAT.TEMP.ADD-D", "", 0, MatchRule::Plain},
        {"DAT.TEMP.RESET", "DAT.ASK.END", 0, MatchRule::Plain},
        {"DAT.>.MEM", "", 0, MatchRule::Plain},
        {"DAT.TEMP.<.MEM", "", 0, MatchRule::Plain},
        {"DAT.TEMP.MEM.SWAP", "", 0, MatchRule::Plain},
        {"DAT.MEM.DIF-D.>VAR", "", 0, MatchRule::Plain},
        {"DAT.VIEW", "", 0, MatchRule::Plain},
        {"DAT.FORMAT", "", 0, MatchRule::Plain},
        {"DAT.DATE1.ADD-D", "", 0, MatchRule::Plain},
        {"DAT.DATE1.ADD-M", "", 0, MatchRule::Plain},
        {"DAT.TIME1.ADD-H", "", 0, MatchRule::Plain},
        {"DAT.TIME1.ADD-M", "", 0, MatchRule::Plain},
        {"DSK.COPYFILE", "", 0, MatchRule::Plain},
        {"DSK.COPYDIR", "", 0, MatchRule::Plain},
        {"DSK.MOVE", "", 0, MatchRule::Plain},
        {"DSK.DELETE", "", 0, MatchRule::Plain},
        {"DSK.MKDIR", "", 0, MatchRule::Plain},
        {"DSK.RENAME", "", 0, MatchRule::Plain},
        {"DSK.CLR.FOLDER", "", 0, MatchRule::Plain},
        {"MCI.MIDI.PLAY", "", 0, MatchRule::Plain},
        {"MCI.WAVE.PLAY", "", 0, MatchRule::Plain},
        {"VAR.FLD.ASK", "", 0, MatchRule::Plain},
        {"MCI.CD.TRACK", "", 0, MatchRule::Plain},
        {"ME.SENDMODE", "", 0, MatchRule::Plain},
        {"VAR.FLD.CHANGE", "", 0, MatchRule::Plain},
        {"VAR.FLD.ADD", "", 0, MatchRule::Plain},
        {"VAR.FLD.SUB", "", 0, MatchRule::Plain},
        {"VAR.FLD.MUL", "", 0, MatchRule::Plain},
        {"VAR.FLD.DIV", "", 0, MatchRule::Plain},
        {"VAR.FLD.SWAP", "", 0, MatchRule::Plain},
        {"VAR.SET", "", 0, MatchRule::Plain},
        {"VAR.ADD", "", 0, MatchRule::Plain},
        {"VAR.SUB", "", 0, MatchRule::Plain},
        {"VAR.DIV", "", 0, MatchRule::Plain},
        {"VAR.MUL", "", 0, MatchRule::Plain},
        {"VAR.CLP.FORMAT", "", 0, MatchRule::Plain},
        {"VAR.CLP.SEARCH", "", 0, MatchRule::Plain},
        {"VAR.SND.FORMAT", "", 0, MatchRule::Plain},
        {"VAR.RND", "", 0, MatchRule::Plain},
        {"VAR.MOD", "", 0, MatchRule::Plain},
        {"VAR.FLD.MRG", "", 0, MatchRule::Plain},
        {"VAR.<.CLIP", "", 0, MatchRule::Plain},
        {"VAR.<.PROF", "", 0, MatchRule::Plain},
        {"VAR.<.MCI", "", 0, MatchRule::Plain},
        {"STR.ASK", "", 0, MatchRule::Plain},
        {"STR.<.CLIP", "", 0, MatchRule::Plain},
        {"STR.>.CLIP", "", 0, MatchRule::Plain},
        {"STR.CLIP.GET", "", 0, MatchRule::Plain},
        {"STR.CLIP.SET", "", 0, MatchRule::Plain},
        {"STR.CLIP.REPLACE", "", 0, MatchRule::Plain},
        {"STR.SET.", "", 0, MatchRule::Plain},
        {"STR.CALL", "", 5, MatchRule::Plain},
        {"STR.SET", "", 0, MatchRule::Plain},
        {"STR.CLR", "", 0, MatchRule::Plain},
        {"STR.VIEW", "", 0, MatchRule::Plain},
        {"STR.SAVE", "", 0, MatchRule::Plain},
        {"STR.LOAD", "", 0, MatchRule::Plain},
        {"LOOP.START.VAL", "", 1, MatchRule::Plain},
        {"LOOP.START.VAR", "", 2, MatchRule::Plain},
        {"LOOP.END", "", 0, MatchRule::OnlyInLoop},
        {"BTCH.EXITIF.ASK", "", 0, MatchRule::Plain},
        {"BTCH.EXITIF.CLIP", "", 0, MatchRule::Plain},
        {"BTCH.EXITIF.VAR=", "", 0, MatchRule::Plain},
        {"BTCH.EXITIF.VAR>", "", 0, MatchRule::Plain},
        {"BTCH.EXITIF.VAR<", "", 0, MatchRule::Plain},
        {"BTCH.EXITIF.WIN<>", "", 0, MatchRule::Plain},
        {"BTCH.EXITIF.WIN=", "", 0, MatchRule::Plain},
        {"BTCH.EXIT-TAG", "", 0, MatchRule::Plain},
        {"BTCH.GO.TO", "", 0, MatchRule::Plain},
        {"BTCH.GOIF.ASK", "", 0, MatchRule::Plain},
        {"BTCH.GOIF.CANCEL", "", 0, MatchRule::Plain},
        {"BTCH.GOIF.CLIP", "", 0, MatchRule::Plain},
        {"BTCH.GOIF.VAR=", "", 0, MatchRule::Plain},
        {"BTCH.GOIF.VAR>", "", 0, MatchRule::Plain},
        {"BTCH.GOIF.VAR<", "", 0, MatchRule::Plain},
        {"BTCH.GOIF.WIN<>", "", 0, MatchRule::Plain},
        {"BTCH.GOIF.WIN=", "", 0, MatchRule::Plain},
        {"PRNT.FIX.OFF", "", 0, MatchRule::Plain},
        {"PRNT.FBOLD.FIX", "", 0, MatchRule::Plain},
        {"PRNT.FITALIC.FIX", "", 0, MatchRule::Plain},
        {"PRNT.LNDSCAP.FIX", "", 0, MatchRule::Plain},
        {"PRNT.FNAME.FIX", "", 0, MatchRule::Plain},
        {"PRNT.FSIZE.FIX", "", 0, MatchRule::Plain},
        {"PRNT.FORMFEED", "", 0, MatchRule::Plain},
        {"PRNT.TXT.CLIP", "", 0, MatchRule::Plain},
        {"PRNT.IMG.CLIP", "", 0, MatchRule::Plain},
        {"DB.CLOSE", "", 0, MatchRule::Plain},
        {"DB.OPEN", "", 0, MatchRule::Plain},
        {"DB.REC.SET", "", 0, MatchRule::Plain},
        {"DB.REC.ASK", "", 0, MatchRule::Plain},
        {"DB.REC.SELECT", "", 0, MatchRule::Plain},
        {"DB.REC.VIEW", "", 0, MatchRule::Plain},
        {"DB.FIELD.SET", "", 0, MatchRule::Plain},
        {"DB.FIELD.ASK", "", 0, MatchRule::Plain},
        {"DB.FIELD.CLIP", "", 0, MatchRule::Plain},
        {"DB.FIELD.SEND.FRMT", "", 0, MatchRule::Plain},
        {"DB.FIELD.SEND", "", 0, MatchRule::Plain},
        {"DB.FIELD.VIEW", "", 0, MatchRule::Plain},
        {"DB.PROP.VIEW", "", 0, MatchRule::Plain},
        {"DB.TABLE.SET-S", "", 0, MatchRule::Plain},
        {"DB.TABLE.SET-N", "", 0, MatchRule::Plain},
        {"DB.TABLE.ASK-S", "", 0, MatchRule::Plain},
        {"DB.TABLE.ASK-N", "", 0, MatchRule::Plain},
        {"DB.TABLE.SELECT", "", 0, MatchRule::Plain},
        // Offered by the button editor's catalogue; tested last so that no command
        // above changes its meaning.
        {"APP.KILL", "", 0, MatchRule::Plain},
    };
    // The vector is returned by reference to the static, so it stays valid for the rest of the
    // program. ChainMatch::handler keeps one of its name pointers.
    return names;
}

const std::vector<const char*>& secondChainNames()
{
    // Each entry is a separate whole name, so "VAR.TO.CLIP" and "VAR.TO.CLIP," are different
    // entries. A text with anything after the name, even a blank, equals neither.
    static const std::vector<const char*> names = {
        "TEST1", "TEST2", "BTCH.BEEP.ONE", "BTCH.BEEP.THREE", "BTCH.BEEP.HOUR", "BTCH.CR>TAB", "BTCH.CR_TO_TAB",
        "BTCH.EXPLICIT", "BTCH.DIVERT>CLIP.ON", "BTCH.DIVERT>CLIP.OFF", "BTCH.INSTMODE.ON", "BTCH.INSTMODE.OFF",
        "BTCH.MSG.CLIP", "BTCH.RETRIEVEFOCUS", "BTCH.EXIT-ON-CANCEL", "BTCH.EXITIF.CANCEL", "BTCH.DDE.BEGIN",
        "BTCH.STOP", "BTCH.POP.OWN", "CLIP.TXT.INC", "INC.CLIP", "CLIP.AUTOCLR.SET", "CLIP.AUTOCLR.CHECK",
        "CLIP.COPYPATH", "CLIP.TXT.CUT.REVERSE", "CLIP.TXT.ASK", "CLIP.TXT.BEHND.ASK", "CLIP.TXT.SEND",
        "CLIP.TXT.TRIM", "CLIP.TXT.COUNT", "CLIP.TXT.EDITOR", "CLIP.TXT.UPCASE", "CLIP.TXT.LOWCASE", "CLIP.CLEAR",
        "CLIP.TXT.ENCRYPT", "CLIP.TXT.DECRYPT", "CLIP.TXT.SWAP", "CLIP.TXT.MEM.SWAP", "CLIP.TXT.MEM.COPY",
        "CLIP.IMG.VIEW", "CLIP.TXT.VIEW", "VAR.<.WIN", "VAR.>.WIN", "VAR.<.MOUSE.SF", "VAR.<.MOUSE.MF", "VAR.ASK",
        "VAR.FLD.CLR", "VAR.CLR", "VAR.TO.CLIP", "VAR.>.CLIP", "VAR.TO.CLIP,", "VAR.>.CLIP,", "VAR.FROM.CLIP",
        "VAR.SEND", "VAR.SEND,", "VAR.VIEW", "RICH.BEGIN", "SEND.TEXT.ASK", "DAT.DATE1", "DAT.DATE2", "DAT.DATE3",
        "DAT.DATE4", "DAT.DATE5", "DAT.DATE", "DAT.DAY1", "DAT.DAY", "DAT.DAY2", "DAT.HOUR1", "DAT.HOUR", "DAT.HOUR2",
        "DAT.MINUTE1", "DAT.MINUTE2", "DAT.MINUTE", "DAT.SECOND1", "DAT.SECOND2", "DAT.SECOND", "DAT.MONTH-NO1",
        "DAT.MONTH-NO", "DAT.MONTH-NO2", "DAT.YEAR1", "DAT.YEAR", "DAT.YEAR2", "DAT.CW", "DAT.MONTH-E", "DAT.MONTH-G",
        "DAT.MONTH-F", "DAT.MONTH-USER", "DAT.MONTH-SYS", "DAT.WDAY-E", "DAT.WDAY-G", "DAT.WDAY-F", "DAT.WDAY-USER",
        "DAT.WDAY-SYS", "DAT.TIME1", "DAT.TIME2", "DAT.TIME3", "DAT.TIME4", "DAT.TIME", "DAT.TIME.AMPM1",
        "DAT.TIME.AMPM2", "DAT.TIME.AMPM3", "DAT.TIME.AMPM4", "DAT.STPWTCH.START", "DAT.STPWTCH.CONT",
        "DAT.STPWTCH.STOP", "APP.ACTIVATION.OFF", "APP.ACTIVATION.ON", "APP.ACTIVATION.LAST", "APP.EXE.EDIT",
        "APP.EXE.POP", "APP.EXE.BUT", "APP.ONTOP.ON", "APP.ONTOP.OFF", "APP.OPEN.CLIP", "APP.OPEN.URL",
        "MOUSE.MEM.SNAP", "MOUSE.GO.MEM", "MOUSE.LEFT.DOWN", "MOUSE.LEFT.UP", "MOUSE.GO.WIN", "ME.ABOUT",
        "ME.ACTIVATE", "ME.CALENDAR", "ME.TOUR", "ME.BORDER.OFF", "ME.BORDER.ON", "ME.BORDER.SWITCH",
        "ME.CLICKHIDE.ON", "ME.CLICKHIDE.OFF", "ME.CLIP.HISTORY", "ME.COLOR.EDIT", "ME.COLOR.REFRESH", "ME.MANUAL",
        "ME.FKEYS.RELOAD", "ME.FKEYS.SURVEY", "ME.FKEYS.TEMP-OFF", "ME.FKEYS", "ME.FONT.NORMAL", "ME.FONT.SLCT",
        "ME.FORM.ACTIVATOR", "ME.FORM.ACT.ON", "ME.FORM.ACT.OFF", "ME.PROF.SLCT", "ME.HIDE", "ME.IMAGE.MEMORY",
        "ME.KEYS.EDIT", "ME.TPNET", "ME.CTRL.ID", "ME.CTRL.REFRESH", "ME.MEMOPAD", "ME.MENU.SWITCH", "ME.MINIMIZE",
        "ME.MOUSEHIDE", "ME.POP.ALL", "ME.POP.PROF", "ME.POP.REQUEST", "ME.POP.STATE", "ME.POP.OPTION", "ME.POP.CD",
        "ME.POP.LANGUAGE", "ME.POP.USERAPP", "ME.PREFS", "ME.PROFCENTER", "ME.PROF.DEC", "ME.PROF.INC",
        "ME.PROF2.DEC", "ME.PROF2.INC", "ME.PROF.BACK", "ME.PROF.SWAP", "ME.PROF.EDIT", "ME.PROFSET.RELOAD",
        "ME.PROFSET.SWAP", "ME.PW.PROTECT", "ME.PW.ENTER", "ME.QUIT", "ME.README", "ME.SINGLESTEP", "ME.STOP",
        "ME.SURVEY", "ME.TIMER", "ME.EVENT.TIME", "ME.EVENT.KEYS", "ME.EVENT.WIN", "ME.EVENT.OTHER",
        "ME.EVENT.TIME.OFF", "ME.EVENT.WIN.OFF", "ME.TASKBAR.SWITCH", "DB.REC.INC", "DB.REC.DEC", "DB.REC.NMB>VAR",
        "DB.REC.NMB<VAR", "DB.FIELD.INC", "DB.FIELD.DEC", "DB.FIELD.NMB>VAR", "DB.FIELD.NMB<VAR", "MCI.CD.PLAY",
        "MCI.CD.STOP", "MCI.CD.EJECT", "MCI.CD.OPEN", "MCI.CD.CLOSE", "MCI.CD.NEXT", "MCI.CD.PREV", "MCI.CD.PAUSE",
        "MCI.CD.CONT", "MCI.CD.COUNTER", "MCI.STOP", "MCI.CD.INFO", "MCI.VOL.TP", "MCI.VOL.SYSTRAY",
        "MCI.VOL.STANDARD", "DSK.TWINFILE",
    };
    // Built on the first call and returned by reference, like the first chain.
    return names;
}

namespace {
// Packs two characters into one 16-bit key, with the first character in the high byte, so "AP"
// becomes 0x4150. The key is unambiguous only while both characters fit in a byte. add feeds bytes
// of a Latin-1 name, and find feeds only pairs at or below 0x7F, so both sides agree on keys for
// ASCII starts.
uint16_t startKey(char16_t a, char16_t b) { return static_cast<uint16_t>((a << 8) | b); }
}  // namespace

// Files the name under the key of its first two characters. An id may be filed more than once, as
// firstChainNameIndex does for a row with an alternative. The entry keeps a QLatin1StringView,
// which is a view rather than a copy, so the name must outlive the index; the chain tables pass
// string literals.
void NameIndex::add(int id, const char* name)
{
    // A name shorter than two characters has no start key. The assertion catches this only in
    // debug builds.
    Q_ASSERT(std::strlen(name) >= 2);
    // The unsigned char cast keeps bytes above 0x7F from turning negative before they are shifted
    // into the key.
    byStart_[startKey(static_cast<unsigned char>(name[0]), static_cast<unsigned char>(name[1]))].push_back(
        {id, QLatin1StringView(name)});
}

// Finds every indexed name that occurs anywhere in the text, case-sensitively, by trying each
// position as a start. At each position it does one hash lookup on the two characters there, then
// tests startsWith against each entry in that bucket. For "X SEND.KEYDWN", position 2 gives the
// key "SE", whose bucket holds the SEND rows; SEND.KEYDWN and SEND.KEY both match there.
void NameIndex::find(QStringView text, std::vector<int>& ids) const
{
    // The output vector belongs to the caller and is cleared first. A reused buffer, such as the
    // thread_local ones in matchAlias and matchChains, therefore carries no ids over from the
    // previous call.
    ids.clear();
    // The loop stops before the last character, so a text shorter than two characters finds
    // nothing.
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        const char16_t a = text[i].unicode(), b = text[i + 1].unicode();
        // A pair with a character above 0x7F cannot match an ASCII start and would not fit the
        // byte halves of the key, so it is skipped.
        if (a > 0x7F || b > 0x7F)
            continue;
        const auto bucket = byStart_.constFind(startKey(a, b));
        if (bucket == byStart_.constEnd())
            continue;
        // rest runs from position i to the end of the text, so a name may extend past its
        // two-character key. startsWith fails on a name longer than what remains of the text.
        const QStringView rest = text.mid(i);
        for (const Entry& entry : *bucket)
            if (rest.startsWith(entry.name))
                ids.push_back(entry.id);
    }
    // Sorting and then removing adjacent duplicates leaves each id once, in ascending order. A row
    // found at two positions, or by both its name and its alternative, is reported once, and the
    // ascending order is the chain order that matchChains relies on.
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
}

// Builds the lookup for the first chain with each row's index as its id, so every id maps straight
// back into firstChainNames(). matchChains' helper keeps one copy in a function-local static,
// since building it takes a full pass over the table.
NameIndex firstChainNameIndex()
{
    NameIndex index;
    const auto& chain = firstChainNames();
    for (int row = 0; row < static_cast<int>(chain.size()); ++row) {
        index.add(row, chain[row].name);
        // An empty alternative, whose first character is NUL, adds nothing. A non-empty one is
        // filed under the same row, so either spelling finds that row and matchChains still
        // returns the row's own name.
        if (*chain[row].alternative)
            index.add(row, chain[row].alternative);
    }
    return index;
}

}  // namespace engine
