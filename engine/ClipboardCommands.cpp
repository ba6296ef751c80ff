// The clipboard commands: set, extend, cut, convert and search the clipboard text, move
// it through files and memories, pictures, viewing, scrambling and the clipboard add-ons.
#include "core/Paths.h"
#include "core/Pieces.h"
#include "core/Session.h"
#include "core/TextCodec.h"
#include "engine/ClipboardText.h"
#include "engine/KeyText.h"
#include "engine/MacroBlocks.h"
#include "engine/MacroEngine.h"
#include "engine/Params.h"
#include "engine/PictureFile.h"
#include "engine/TextScrambler.h"

#include <cmath>

namespace engine {

namespace {

// The limit is 2^28 = 268435456 characters, used by TAB>SPC.
constexpr double kLongestClip = 1 << 28;

QString clip(RunContext& run) { return run.engine.desktop().clipboardText(); }

// Reads the text as a number, takes its whole part as a character code and returns nullopt when
// characterOfCode finds no character.
std::optional<QString> characterParameter(const QString& text) { return characterOfCode(wholeInt(lenientNumber(text))); }

// Reads the clipboard text, applies the edit and writes the result back through setClip.
void editClip(RunContext& run, const std::function<QString(const QString&)>& edit) { run.engine.setClip(edit(clip(run))); }

// A count parameter: empty or 0 takes the current variable.
int countParameter(RunContext& run, int from)
{
    const double n = lenientNumber(run.param(from));
    return roundedInt(n != 0 ? n : static_cast<double>(run.engine.currentVariable()));
}

// File names are trimmed and then resolved against the session's home folder.
QString filePath(RunContext& run, const QString& name) { return core::ResolvePath(run.engine.session().home, name.trimmed()); }

// The parameter of CLIP.TXT.BEFOR and CLIP.TXT.BEHND: from the rest text, so it may hold
// braces; the rest text continues behind its closing brace.
QString bracedParameter(RunContext& run)
{
    // The text between bodyStart and bodyEnd is the parameter. The rest text is rebuilt as '}'
    // plus whatever follows extent.next, so the run continues behind the parameter's closing
    // brace.
    const BlockExtent extent = *blockExtent("CLIP.TXT.BEFOR", run.restText);
    const QString parameter = run.restText.mid(extent.bodyStart, extent.bodyEnd - extent.bodyStart);
    run.restText = QLatin1Char('}') + run.restText.mid(extent.next);
    return literalParameter(parameter);
}

void clipDialog(RunContext& run, bool append)
{
    MacroEngine& e = run.engine;
    const QString answer = e.ui().inputText(QStringLiteral("Clip-Def."), QString(), false);
    e.Pause(0.1);
    if (answer == RunUi::kCancelled) {
        run.cancel = true;
        return;
    }
    // In append mode the current clipboard stays in front of the typed answer.
    run.engine.setClip(append ? clip(run) + answer : answer);
    run.cancel = false;
}

void scramble(RunContext& run, TextScrambler::Direction direction)
{
    const QString text = clip(run);
    // An empty clipboard counts as a failed crypt. Any result containing kCryptError only beeps
    // and leaves the clipboard unchanged.
    const QString result = text.isEmpty() ? TextScrambler::kCryptError : run.engine.scrambler().CryptText(text, direction);
    if (result.contains(TextScrambler::kCryptError))
        run.engine.beep();
    else
        run.engine.setClip(result);
}

}  // namespace

void registerClipboardCommands(MacroEngine& engine)
{
    const auto add = [&engine](const char* name, Handler handler) { engine.registerHandler(QString::fromLatin1(name), std::move(handler)); };
    using Abort = RunContext::ErrorMode;

    // Add-ons.
    add("CLIP.CALC", [](RunContext& run) {
        run.engine.startAddOn(core::AddOn::Calculator, run.param(11));
        run.engine.Pause(0.5);
        // The calculator is given half a second before its result is read. Commas become dots, and
        // the text after the last '=' is stored in variable 1: "2+3=5" gives 5, and text without
        // '=' is read whole.
        const QString text = CommaToDot(clip(run));
        const qsizetype equals = text.lastIndexOf(QLatin1Char('='));
        run.engine.state().variables[1] = toSingle(lenientNumber(equals < 0 ? text : text.mid(equals + 1)));
    });
    add("CLIP.TXT.FORMAT.DO", [](RunContext& run) {
        const EngineState& s = run.engine.state();
        // Symbols such as "> " keep their blanks on the way.
        run.engine.startAddOn(core::AddOn::Formatter, core::addOnNumber(s.clipFormatNumber) + core::addOnText(s.clipFormatSymbols));
    });
    const std::pair<const char*, const char*> historyEdits[] = {{"CLIP.TXT.REMOVE.ASK", "|1"}, {"CLIP.TXT.REPLACE.ASK", "|2"}};
    // REMOVE.ASK and REPLACE.ASK start the same history add-on, with the language number followed
    // by the mode suffix "|1" or "|2".
    for (const auto& [name, mode] : historyEdits)
        add(name, [mode = mode](RunContext& run) {
            run.engine.startAddOn(core::AddOn::ClipboardHistory, core::addOnNumber(run.engine.session().store.settings.Language) + QLatin1String(mode));
        });
    add("CLIP.COPYPATH", [](RunContext& run) { run.engine.startAddOn(core::AddOn::FileDuplicator, QStringLiteral("clip")); });

    // Pictures.
    add("CLIP.IMG.LOAD", [](RunContext& run) {
        // Each file and picture command switches the run to Abort error mode before it touches a
        // file.
        run.errorMode = Abort::Abort;
        loadPictureToClipboard(run, filePath(run, run.param(15)));
    });
    add("CLIP.IMG.MEM", [](RunContext& run) {
        run.errorMode = Abort::Abort;
        // The memory number is padded to two digits: "7" gives "07", "12" stays "12", and "123"
        // keeps only "23".
        const QString digits = (QLatin1Char('0') + run.param(14).trimmed()).right(2);
        loadPictureToClipboard(run, filePath(run, QStringLiteral("picmem/img") + digits + QStringLiteral(".bmp")));
    });
    add("CLIP.IMG.VIEW", [](RunContext& run) { run.engine.showViewer(run.engine.desktop().clipboardImage()); });

    // Files.
    add("CLIP.TXT.APPEND", [](RunContext& run) {
        run.errorMode = Abort::Abort;
        core::FileError error;
        // APPEND adds the clipboard plus CR LF to the end of the file, while SAVE below writes the
        // whole file. A failure in either goes to run.fail.
        if (!core::appendTextFile(filePath(run, run.param(17)), clip(run) + QStringLiteral("\r\n"), &error))
            run.fail(error);
    });
    add("CLIP.TXT.SAVE", [](RunContext& run) {
        run.errorMode = Abort::Abort;
        core::FileError error;
        if (!core::writeTextFile(filePath(run, run.param(15)), clip(run) + QStringLiteral("\r\n"), &error))
            run.fail(error);
    });
    add("CLIP.TXT.LOAD", [](RunContext& run) {
        run.errorMode = Abort::Abort;
        QString name = run.param(15).trimmed();
        if (name.startsWith(QLatin1Char('\\')))
            name.remove(0, 1);  // below the program folder, not the root
        core::FileError error;
        const QString text = core::readTextFile(filePath(run, name), &error);
        if (error.isError()) {
            run.fail(error);
            return;
        }
        // The file text is split into lines and each line is written through LineWriter; the
        // joined text becomes the clipboard.
        core::LineWriter joined;
        for (const QString& line : core::splitLines(text))
            joined.line(line);
        run.engine.setClip(joined.text());
    });
    add("CLIP.TXT.EDITOR", [](RunContext& run) {
        run.errorMode = Abort::Abort;
        // The editor file is always picmem/editor.txt under home. It is opened only after the
        // write succeeds.
        const QString path = filePath(run, QStringLiteral("picmem/editor.txt"));
        core::FileError error;
        if (!core::writeTextFile(path, clip(run) + QStringLiteral("\r\n"), &error)) {
            run.fail(error);
            return;
        }
        run.engine.desktop().openDocument(path);
    });

    // Setting and extending.
    add("CLIP.TXT.SET", [](RunContext& run) { run.engine.setClip(run.param(14)); });
    add("CLIP.TXT.BEFOR", [](RunContext& run) {
        const QString parameter = bracedParameter(run);
        editClip(run, [&](const QString& c) { return parameter + c; });
    });
    add("CLIP.TXT.BEHND", [](RunContext& run) {
        const QString parameter = bracedParameter(run);
        editClip(run, [&](const QString& c) { return c + parameter; });
    });
    add("CLIP.TXT.BEHND.CR", [](RunContext& run) { editClip(run, [](const QString& c) { return c + QStringLiteral("\r\n"); }); });
    add("CLIP.TXT.BEHND.ASC", [](RunContext& run) {
        // The character code comes from the parameter or the current variable. When no character
        // exists, the run fails with an invalid argument and the clipboard is unchanged.
        const std::optional<QString> character = characterOfCode(run.numberOrVariable(20));
        if (!character) {
            run.fail(core::FileError::invalidArgument());
            return;
        }
        editClip(run, [&](const QString& c) { return c + *character; });
    });
    add("CLIP.TXT.BEHND.VAR", [](RunContext& run) {
        const QString value = variableText(run.engine.currentVariable());
        editClip(run, [&](const QString& c) { return c + value; });
    });
    add("CLIP.TXT.BEHND.MEM", [](RunContext& run) {
        const QString memory = run.engine.state().clipMemory;
        editClip(run, [&](const QString& c) { return c + memory; });
    });
    add("CLIP.TXT.BEHND.STR", [](RunContext& run) {
        // String memory numbers outside 1 to 10 fall back to 1, so both 0 and 11 read strings[1].
        int n = run.numberOrVariable(20);
        if (n < 1 || n > 10)
            n = 1;
        const QString memory = run.engine.state().strings[n];
        editClip(run, [&](const QString& c) { return c + memory; });
    });
    add("CLIP.TXT.BLOCK.BEGIN", [](RunContext& run) {
        const QString& endMarker = kClipBlockEnd;
        // The block text starts behind the command's closing brace. One leading CR is dropped, so
        // the line break right after the command is not copied.
        QString after = run.restText.mid(commandEnd(run.restText) + 1);
        if (after.startsWith(QLatin1Char('\r')))
            after.remove(0, 1);
        // Without an end marker the block runs to the end of the macro.
        const qsizetype end = after.indexOf(endMarker);
        run.engine.setClip(literalParameter(end < 0 ? after : after.left(end)));
        // When an end marker is found, the run goes on behind it with a leading '}'.
        run.restText = QLatin1Char('}') + (end < 0 ? QString() : after.mid(end + endMarker.size()));
    });

    // Edits.
    add("CLIP.TXT.CONV", [](RunContext& run) {
        // The conversion mode is the whole number in parameter 15. A failed conversion is reported
        // as an overflow and the clipboard is kept.
        const std::optional<QString> converted = convertNumber(clip(run), wholeInt(lenientNumber(run.param(15))));
        if (converted)
            run.engine.setClip(*converted);
        else
            run.fail(core::FileError::overflow());
    });
    add("CLIP.TXT.INITIAL", [](RunContext& run) {
        QString separators = run.param(18);
        // The "[str]" placeholder counts as no separators.
        if (separators == QLatin1String("[str]"))
            separators.clear();
        editClip(run, [&](const QString& c) { return capitaliseInitials(c, separators); });
    });
    add("CLIP.TXT.END>FRONT", [](RunContext& run) {
        const QString separator = run.param(20);
        const bool endToFront = run.commandText.contains(QLatin1String(".E"));
        editClip(run, [&](const QString& c) { return swapLineEnds(c, separator, endToFront); });
    });
    const std::pair<const char*, bool> counted[] = {{"CLIP.TXT.CUT.LEFT", true}, {"CLIP.TXT.CUT.RGHT", false}};
    for (const auto& [name, fromLeft] : counted)
        add(name, [fromLeft = fromLeft](RunContext& run) {
            // The cut piece is stored in cutMemory, and the remainder becomes the clipboard.
            const CutResult cut = cutCounted(clip(run), countParameter(run, 19), fromLeft);
            run.engine.state().cutMemory = cut.cut;
            run.engine.setClip(cut.clip);
        });
    add("CLIP.TXT.CUT.FROM", [](RunContext& run) {
        const CutResult cut = cutFrom(clip(run), countParameter(run, 19));
        run.engine.state().cutMemory = cut.cut;
        run.engine.setClip(cut.clip);
    });
    add("CLIP.TXT.CUT.REVERSE", [](RunContext& run) {
        const QString previous = clip(run);
        // Clipboard and cutMemory swap places, so running REVERSE twice restores the first state.
        run.engine.setClip(run.engine.state().cutMemory);
        run.engine.state().cutMemory = previous;
    });
    add("CLIP.TXT.FORMAT.SET", [](RunContext& run) {
        const QString p = run.param(21).toLower();
        int& number = run.engine.state().clipFormatNumber;
        // "off" or "-1" gives -1, "on" or "0" gives 0, and any other text is read as a whole
        // number.
        if (p == QLatin1String("off") || p == QLatin1String("-1"))
            number = -1;
        else if (p == QLatin1String("on") || p == QLatin1String("0"))
            number = 0;
        else
            number = wholeInt(lenientNumber(p));
    });
    add("CLIP.TXT.FORMAT.SYM", [](RunContext& run) {
        const QString p = run.param(21);
        const QString lower = p.toLower();
        const bool off = lower.isEmpty() || lower == QLatin1String("off") || lower == QLatin1String("-1");
        // The symbols are stored behind a comma, so "> " becomes ",> ". Empty text, "off" or "-1"
        // clears them.
        run.engine.state().clipFormatSymbols = off ? QString() : QLatin1Char(',') + p;
    });
    add("CLIP.TXT.REMOVE.ASC", [](RunContext& run) {
        const std::optional<QString> character = characterParameter(run.param(21));
        if (!character) {
            run.fail(core::FileError::invalidArgument());
            return;
        }
        editClip(run, [&](QString c) { return c.remove(*character); });
    });
    add("CLIP.TXT.REPLACE.ASC", [](RunContext& run) {
        const QString p = run.param(22);
        const std::optional<QString> from = characterParameter(core::GetPiece(p, 1));
        const std::optional<QString> to = characterParameter(core::GetPiece(p, 2));
        if (!from || !to) {
            run.fail(core::FileError::invalidArgument());
            return;
        }
        // When both codes give the same character, the clipboard is left untouched.
        if (*from != *to)
            editClip(run, [&](QString c) { return c.replace(*from, *to); });
    });
    add("CLIP.TXT.REMOVE.TXT", [](RunContext& run) {
        const QString find = run.param(21);
        editClip(run, [&](QString c) { return ReplaceAll(c, find, QString()); });
    });
    add("CLIP.TXT.REPLACE.TXT", [](RunContext& run) {
        const QString p = run.param(22);
        // Piece 1 of the parameter is replaced by piece 2: "a,b" replaces every "a" with "b".
        editClip(run, [&](QString c) { return ReplaceAll(c, core::GetPiece(p, 1), core::GetPiece(p, 2)); });
    });
    add("CLIP.TXT.TAB>SPC", [](RunContext& run) {
        // A negative count becomes 0, so the tabs are then simply removed.
        const int blanks = std::max(0, wholeInt(lenientNumber(run.param(18))));
        const QString text = clip(run);
        // A mistyped count must not take all memory: the blanks for one tab are made even
        // when the clipboard holds none, so the count itself is checked too.
        if (blanks > kLongestClip
            || blanks * static_cast<double>(text.count(QLatin1Char('\t'))) + static_cast<double>(text.size()) > kLongestClip) {
            run.fail(core::FileError::outOfMemory());
            return;
        }
        // For example, 4 blanks with 10 tabs in 100 characters gives 4*10 + 100 = 140 characters,
        // far below the limit.
        run.engine.setClip(QString(text).replace(QLatin1Char('\t'), QString(blanks, QLatin1Char(' '))));
    });
    for (const char* name : {"CLIP.TXT.INC", "INC.CLIP"})
        add(name, [](RunContext& run) { editClip(run, incrementLastNumber); });
    add("CLIP.TXT.TRIM", [](RunContext& run) { editClip(run, trimControlAndBlank); });
    add("CLIP.TXT.UPCASE", [](RunContext& run) { editClip(run, [](const QString& c) { return c.toUpper(); }); });
    add("CLIP.TXT.LOWCASE", [](RunContext& run) { editClip(run, [](const QString& c) { return c.toLower(); }); });
    add("CLIP.CLEAR", [](RunContext& run) { run.engine.desktop().clearClipboard(); });
    add("CLIP.TXT.ENCRYPT", [](RunContext& run) { scramble(run, TextScrambler::Direction::Encrypt); });
    add("CLIP.TXT.DECRYPT", [](RunContext& run) { scramble(run, TextScrambler::Direction::Decrypt); });

    // Memories and the auto-clear reference.
    add("CLIP.AUTOCLR.SET", [](RunContext& run) { run.engine.state().autoClearReference = clip(run); });
    // The clipboard is cleared only when its text differs from the reference stored by
    // AUTOCLR.SET.
    add("CLIP.AUTOCLR.CHECK", [](RunContext& run) {
        if (clip(run) != run.engine.state().autoClearReference)
            run.engine.desktop().clearClipboard();
    });
    for (const char* name : {"CLIP.TXT.SWAP", "CLIP.TXT.MEM.SWAP"})
        add(name, [](RunContext& run) {
            // Clipboard and clipMemory exchange contents. MEM.COPY fills the memory without
            // changing the clipboard.
            const QString previous = clip(run);
            run.engine.setClip(run.engine.state().clipMemory);
            run.engine.state().clipMemory = previous;
        });
    add("CLIP.TXT.MEM.COPY", [](RunContext& run) { run.engine.state().clipMemory = clip(run); });

    // Dialogs, boxes, typing.
    add("CLIP.TXT.ASK", [](RunContext& run) { clipDialog(run, false); });
    add("CLIP.TXT.BEHND.ASK", [](RunContext& run) { clipDialog(run, true); });
    add("CLIP.TXT.SEND", [](RunContext& run) {
        QString text = clip(run);
        // CR LF pairs become a single CR before escaping, so each line break is sent once.
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\r"));
        run.resultText = EscapeSendChars(text, true);
    });
    add("CLIP.TXT.COUNT", [](RunContext& run) {
        MacroEngine& e = run.engine;
        QString text = clip(run);
        // The first count includes line-break characters; the second is taken after removing every
        // CR and LF. "ab\r\ncd" gives 6 and 4.
        const qsizetype all = text.size();
        text.remove(QLatin1Char('\r'));
        text.remove(QLatin1Char('\n'));
        e.ui().messageBox(RunUi::Icon::None, e.text(332),
                          QStringLiteral("%1 %2\r%3 %4").arg(all).arg(e.text(333)).arg(text.size()).arg(e.text(334)), RunUi::Buttons::Ok);
    });
    add("CLIP.TXT.VIEW", [](RunContext& run) {
        MacroEngine& e = run.engine;
        // The panel is brought forward first when that hook is set.
        if (e.panel().activatePanel)
            e.panel().activatePanel();
        const QString text = clip(run);
        // An empty clipboard shows a fixed notice instead. The text is stored in viewerText before
        // showViewer is called.
        e.state().viewerText = text.isEmpty() ? QStringLiteral("(Text-Buffer is empty)") : text;
        e.showViewer();
    });
}

}  // namespace engine
