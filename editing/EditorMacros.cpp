/*
 * Maps each editor macro of the catalogue's /MACRO family to its stored key sequence, and builds
 * the text that inserting any catalogue entry puts into the macro box. Both public functions share
 * one linear, case-sensitive lookup over the table.
 */
#include "editing/EditorMacros.h"

#include "engine/KeyText.h"

namespace editing {

namespace {

struct EditorMacro {
    const char* entry;
    const char* sent;  // in send syntax: "{{}" types "{", "{}}" types "}"
};

// The 18 rows match the catalogue's /MACRO entries one to one. The sent strings are stored in
// escaped send syntax and pass through engine::UnescapeSendChars before insertion.
const EditorMacro kEditorMacros[] = {
    {"/MACRO.APPCLOSE", "{{}HOLD.ALT{}}{{}KEY.SPACE{}}{{}KEY.UP{}}{{}KEY.ENTER{}}"},
    {"/MACRO.COPPAST.LO", "{{}HOLD.CONTROL{}}c{{}/CLIP.TXT.LOWCASE{}}{{}HOLD.CONTROL{}}v"},
    {"/MACRO.COPPAST.UP", "{{}HOLD.CONTROL{}}c{{}/CLIP.TXT.UPCASE{}}{{}HOLD.CONTROL{}}v"},
    {"/MACRO.COPY", "{{}HOLD.CONTROL{}}c"},
    {"/MACRO.CUT", "{{}HOLD.CONTROL{}}x"},
    {"/MACRO.DELETELINE",
     "{{}KEY.SPACE{}}{{}KEY.HOME{}}{{}HOLD.SHIFT{}}{{}KEY.END{}}{{}KEY.BACKSPACE{}}{{}KEY.BACKSPACE{}}{{}KEY.HOME{}}"
     "{{}KEY.DOWN{}}"},
    {"/MACRO.INC.NETSCAPE",
     "{{}KEY.TAB{}}{{}KEY.HOME{}}{{}HOLD.SHIFT{}}{{}KEY.END{}}{{}HOLD.CONTROL{}}c{{}/CLIP.TXT.INC{}}{{}KEY.TAB{}}"
     "{{}HOLD.CONTROL{}}v{{}KEY.ENTER{}}"},
    {"/MACRO.INC.IEXPLORER",
     "{{}KEY.TAB{}}{{}KEY.HOME{}}{{}HOLD.SHIFT{}}{{}KEY.END{}}{{}HOLD.CONTROL{}}c{{}/CLIP.TXT.INC{}}{{}HOLD.CONTROL{}}v"
     "{{}KEY.ENTER{}}"},
    {"/MACRO.INSERTLINE", "{{}KEY.HOME{}}{{}KEY.ENTER{}}{{}KEY.UP{}}"},
    {"/MACRO.PASTE", "{{}HOLD.CONTROL{}}v"},
    {"/MACRO.MINIMIZE", "{{}HOLD.ALT{}}{{}KEY.SPACE{}}{{}KEY.UP{}}{{}KEY.UP{}}{{}KEY.UP{}}{{}KEY.ENTER{}}"},
    {"/MACRO.SHUTDOWN",
     "{{}/SEND.KEYDWN 17{}}{{}/SEND.KEY 27{}}{{}/SEND.KEYUP 17{}}{{}/SEND.KEY 38{}}{{}/SEND.KEY 13{}}"},
    {"/MACRO.SEARCHREQ", "{{}/APP.ACTIVATION.OFF{}}{{}/SEND.KEYDWN 91{}}{{}/SEND.KEY 70{}}{{}/SEND.KEYUP 91{}}"},
    {"/MACRO.OPENREQ", "{{}/APP.ACTIVATION.OFF{}}{{}/SEND.KEYDWN 91{}}{{}/SEND.KEY 82{}}{{}/SEND.KEYUP 91{}}"},
    {"/MACRO.DESKTOP", "{{}/APP.ACTIVATION.OFF{}}{{}/SEND.KEYDWN 91{}}{{}/SEND.KEY 77{}}{{}/SEND.KEYUP 91{}}"},
    {"/MACRO.DESKBACK",
     "{{}/APP.ACTIVATION.OFF{}}{{}/SEND.KEYDWN 91{}}{{}/SEND.KEYDWN 16{}}{{}/SEND.KEY 77{}}{{}/SEND.KEYUP 91{}}"
     "{{}/SEND.KEYUP 16{}}"},
    {"/MACRO.WINDOWSHOT", "{{}HOLD.ALT{}}{{}KEY.PRTSC{}}{{}/CLIP.IMG.VIEW{}}"},
    {"/MACRO.SCREENSHOT", "{{}KEY.PRTSC{}}"},
};

// Returns a pointer into the static table, which stays valid for the whole run, or nullptr when no
// row has exactly this text.
const EditorMacro* findEditorMacro(const QString& entry)
{
    for (const EditorMacro& macro : kEditorMacros)
        if (entry == QLatin1String(macro.entry))
            return &macro;
    return nullptr;
}

}  // namespace

bool isEditorMacro(const QString& entry) { return findEditorMacro(entry) != nullptr; }

QString insertionText(const QString& entry)
{
    if (const EditorMacro* macro = findEditorMacro(entry)) {
        QString text = QString::fromLatin1(macro->sent);
        return engine::UnescapeSendChars(text);
    }
    // The brace keys are written as the escapes a macro uses to type a brace.
    if (entry == QLatin1String("KEY.{"))
        return QStringLiteral("{{}");
    if (entry == QLatin1String("KEY.}"))
        return QStringLiteral("{}}");
    // Any other entry keeps its parameter hint: "/APP.OPEN file[,par]" becomes "{/APP.OPEN
    // file[,par]}".
    return QLatin1Char('{') + entry + QLatin1Char('}');
}

}  // namespace editing
