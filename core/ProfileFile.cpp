/*
 * Reads and writes .tpp profile files and runs the import, export and auto-load built on them.
 * readPrefix pulls raw bytes up to the profile's last line; readProfileInto decodes them, checks
 * the first line and line endings, fills a copy of the slot and commits it. writeProfile writes
 * the text of serializeProfileFile, whose line order must match what readProfileInto takes. Each
 * read yields a ReadResult carrying both a FileError for the error box and a one-line text, so
 * plain and dialog callers report one failure in two ways.
 */
#include "core/ProfileFile.h"

#include "core/FileError.h"
#include "core/Numbers.h"
#include "core/Paths.h"
#include "core/Session.h"
#include "core/TextCodec.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <optional>

namespace core {

namespace {

const QString kHeaderText = QString::fromLatin1(kProfileFileHeader);
const QString kConfigHeader = QStringLiteral("Tippomatic Confdat V");

// The first part (read strictly): header, 6 profile lines and 12 lines per button; in the
// old form the name line, 5 profile lines and 6 lines per button.
constexpr int kFirstPartLines = 1 + 6 + kButtonCount * kStoredButtonFields;
// Worked: the current first part is 1 + 6 + 250 × 12 = 3007 lines, the old one 6 + 250 × 6 = 1506.
constexpr int kOldFirstPartLines = 6 + kButtonCount * kButtonTextFields;
// The whole old form: 1506 + width step + 3 titles + 5 numbers + 250 × 3 picture lines = 2265;
// readPrefix lowers its limit to this for a file without the header.
constexpr int kOldFormLines = kOldFirstPartLines + 1 + 3 + 5 + kButtonCount * 3;

const QString kAutoLoadTitle = QStringLiteral("Error Auto-Load Profile(s) / Fehler Autom. Laden von Profilen");
const QString kAutoLoadErrorTitle = QStringLiteral("Error Message / Fehler Meldung");
const QString kFolderMessage
    = QStringLiteral("Tippomatic needs a sub folder in the Tippomatic folder namend <Profiles> for the Im- & Export function!");

// A text line of the file cannot hold a CR: it would end the line and shift every later
// value. One-line texts never hold one; should one slip in, it is dropped.
QString oneLine(const QString& value)
{
    // A text without CR comes back untouched; otherwise only the CRs are removed, so a CR LF break
    // leaves just its LF.
    if (!value.contains(QLatin1Char('\r')))
        return value;
    QString copy = value;
    copy.remove(QLatin1Char('\r'));
    return copy;
}

// Caption and tool tip (fields 0 and 1) lose their CRs; fields 2 to 5 keep each CR as the
// character 0x01, which readProfileInto turns back into CR for the macros.
QString buttonFieldLine(const QString& value, int field)
{
    if (field < 2)
        return oneLine(value);
    if (!value.contains(QLatin1Char('\r')))
        return value;
    QString encoded = value;
    encoded.replace(QLatin1Char('\r'), QChar(0x01));
    return encoded;
}

// What went wrong with a read, for the error box (error) and for a one-line report (text).
enum class Failure { None, Open, Empty, Truncated, Invalid, WrongHeader };
struct ReadResult {
    Failure failure = Failure::None;
    FileError error;
    QString text;
    bool ok() const { return failure == Failure::None; }
};

ReadResult failed(Failure failure, const FileError& error, const QString& text) { return {failure, error, text}; }

ReadResult invalid(const QString& path, const QString& why)
{
    return failed(Failure::Invalid, FileError::badFormat(QStringLiteral("Not a profile file: ") + why),
                  QStringLiteral("%1 is not a profile file: %2").arg(path, why));
}

ReadResult openFailure(const QString& path, const FileError& error)
{
    return failed(Failure::Open, error, QStringLiteral("cannot read %1: %2 (%3)").arg(path, error.description).arg(error.number));
}

// Reads the start of the file up to the end of line `maxLines`: never more than
// kMaxProfileFileBytes (plus one read chunk), whatever the file holds.
ReadResult readPrefix(const QString& path, int maxLines, QByteArray& bytes)
{
    // The checks run before opening so a missing path, a folder and any other non-regular entry
    // each get their own message.
    const QFileInfo info(path);
    if (!info.exists())
        return openFailure(path, FileError::fileNotFound());
    if (info.isDir())
        return failed(Failure::Open, FileError::fromErrno(EISDIR), QStringLiteral("%1 is a folder, not a profile file").arg(path));
    if (!info.isFile())
        return invalid(path, QStringLiteral("it is not a regular file"));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return openFailure(path, FileError::fromQFile(file.error(), file.errorString()));

    bytes.clear();
    // The reservation is capped at 1 MB + 1 whatever size the file reports, so a huge file costs
    // no memory up front.
    bytes.reserve(static_cast<qsizetype>(std::min<qint64>(file.size(), 1024 * 1024) + 1));
    constexpr qint64 kChunkSize = 64 * 1024;
    QByteArray buffer(kChunkSize, Qt::Uninitialized);
    char* chunk = buffer.data();
    // lines counts CRs found; scanned marks how far bytes were already searched, so no byte is
    // searched twice across chunks.
    int lines = 0;
    qsizetype scanned = 0;
    // Ends when maxLines lines are complete or at end of file; a shorter file is no error here,
    // readProfileInto judges what it lacks.
    while (lines < maxLines) {
        const qint64 n = file.read(chunk, kChunkSize);
        if (n < 0)
            return openFailure(path, FileError::fromQFile(file.error(), file.errorString()));
        if (n == 0)
            break;
        const qsizetype before = bytes.size();
        bytes.append(chunk, static_cast<qsizetype>(n));
        while (lines < maxLines) {
            const char* data = bytes.constData();
            const void* cr = std::memchr(data + scanned, '\r', static_cast<size_t>(bytes.size() - scanned));
            if (!cr) {
                scanned = bytes.size();
                break;
            }
            // The first complete line is tested for the header after an optional UTF-8 byte order
            // mark; without it the limit drops from 3766 to 2265.
            scanned = static_cast<const char*>(cr) - data + 1;
            // A file without the header is of the old form, which has fewer lines.
            if (++lines == 1 && !QByteArrayView(bytes).sliced(bytes.startsWith("\xef\xbb\xbf") ? 3 : 0).startsWith(kProfileFileHeader))
                maxLines = std::min(maxLines, kOldFormLines);
            // At the last wanted line an LF right after its CR is kept and everything later is
            // cut, which also ends both loops.
            if (lines == maxLines) {
                if (scanned < bytes.size() && bytes[scanned] == '\n')
                    ++scanned;
                bytes.truncate(scanned);
            }
        }
        // Only what belongs to the profile counts: whatever follows its last line is never looked at.
        if (std::memchr(bytes.constData() + before, 0, static_cast<size_t>(std::max<qsizetype>(bytes.size() - before, 0))))
            return invalid(path, QStringLiteral("it holds binary data (or is not 8-bit text)"));
        // Both checks see only the bytes kept after the cut; the message names line lines + 1, the
        // one still being read, and 16 MB.
        if (bytes.size() > kMaxProfileFileBytes)
            return invalid(path, QStringLiteral("it holds more than %1 MB before the end of line %2 (a profile file is far smaller)")
                                     .arg(kMaxProfileFileBytes >> 20)
                                     .arg(lines + 1));
    }
    return {};
}

// A button colour: a decimal palette index (the drawing code needs these texts numeric).
std::optional<QString> colourText(QStringView line)
{
    // Only one to five ASCII digits after trimming pass, so no sign and no overflow; the value is
    // rewritten without padding, e.g. " 012 " becomes "12".
    const QStringView t = line.trimmed();
    if (t.isEmpty() || t.size() > 5)
        return std::nullopt;
    for (const QChar c : t)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
    return QString::number(t.toInt());
}

QString shown(QStringView line)
{
    // Quotes a bad line in a message: its first 40 characters, control characters turned into
    // blanks, and "..." when it was longer.
    QString text = line.left(40).toString();
    for (QChar& c : text)
        if (c.unicode() < 0x20)
            c = QLatin1Char(' ');
    return line.size() > 40 ? text + QStringLiteral("...") : text;
}

// Reads the profile file at `path` (a plain path) into `slot`. The content is checked
// while it is read into a copy; the copy replaces the slot when the first part is
// complete, or when the file merely ends early (the slot keeps what was read).
ReadResult readProfileInto(Profile& slot, const QString& path, bool requireHeader)
{
    QByteArray bytes;
    if (ReadResult r = readPrefix(path, kProfileFileLines, bytes); !r.ok())
        return r;
    const QString text = decodeText(bytes);
    bytes.clear();
    LineReader lines(text);

    QStringView first;
    if (!lines.next(first))
        return failed(Failure::Empty, {62, QStringLiteral("Input past end of file: the file is empty")},
                      QStringLiteral("%1 is empty: not a profile file").arg(path));
    const bool current = first.startsWith(kHeaderText);
    // Only the auto-load asks for the header; import and ReadProfileFile also take the old form.
    if (!current && requireHeader)
        return failed(Failure::WrongHeader, FileError::badFormat(QStringLiteral("Not a current profile file")),
                      QStringLiteral("%1 is not a current profile file (its first line does not begin with \"%2\")").arg(path, kHeaderText));
    // Tested after the header rule, so with requireHeader a configuration file is reported as a
    // wrong header instead.
    if (first.startsWith(kConfigHeader))
        return invalid(path, QStringLiteral("it is a configuration file (Profiles.dat)"));
    // A text with LF but no CR anywhere is refused; a single line without any break passes this
    // test.
    if (!text.contains(QLatin1Char('\r')) && text.contains(QLatin1Char('\n')))
        return invalid(path, QStringLiteral("its lines end in LF only (a profile file's lines end in CR LF)"));

    // Reading goes into a copy, so every refusal below returns before the slot changes.
    Profile work = slot;
    work.MatrixOverride = {};
    const int firstPart = current ? kFirstPartLines : kOldFirstPartLines;
    bool complete = false;
    int badColourLine = 0;
    QString badColour;
    // An immediately called lambda: each return inside simply ends the reading where it stands,
    // and complete tells afterwards whether the first part was finished.
    [&] {
        QStringView l;
        auto take = [&](QString& value) {
            if (!lines.next(l))
                return false;
            value = l.toString();
            return true;
        };
        if (current && !take(work.Name))
            return;
        for (QString* value : {&work.Columns, &work.Rows, &work.StartHere, &work.AnchorTop, &work.AnchorLeft})
            if (!take(*value))
                return;
        // A button takes 12 lines in the current form, 6 in the old; the extra lines are consumed
        // so the next button starts on its own line.
        const int fields = current ? kStoredButtonFields : kButtonTextFields;
        for (Button& button : work.Buttons)
            for (int f = 0; f < fields; ++f) {
                if (!lines.next(l))
                    return;
                if (f >= kButtonTextFields)
                    continue;
                // A colour that is not a number aborts the whole read, remembering its line and
                // text for the refusal below.
                if (f == Button::BackColourField || f == Button::TextColourField) {
                    const auto colour = colourText(l);
                    if (!colour) {
                        badColourLine = lines.lineNumber();
                        badColour = shown(l);
                        return;
                    }
                    button.field(f) = *colour;
                } else if (f >= 2) {
                    // The macros, fields 2 and 3, get back the CRs the writer stored as 0x01.
                    button.field(f) = l.toString().replace(QChar(0x01), QLatin1Char('\r'));
                } else {
                    button.field(f) = l.toString();
                }
            }
        // Set only once the old first part is complete, so a truncated old file leaves the slot's
        // earlier name.
        if (!current)
            work.Name = first.toString();
        complete = true;

        // From here on a read error simply ends the reading.
        auto number = [&](int16_t& value) {
            if (!lines.next(l))
                return false;
            const auto n = parseNumber(l);
            if (!n)
                return false;
            value = *n;
            return true;
        };
        // The second part is optional: a missing line or a value parseNumber rejects ends the
        // reading, and everything taken before it is still committed.
        if (!number(work.WidthStep))
            return;
        for (QString& title : work.SwitchTitles)
            if (!take(title))
                return;
        for (int16_t* value : {&work.HeightStep, &work.FontSize, &work.FontWeight, &work.EmptyColour, &work.GraphicsColour})
            if (!number(*value))
                return;
        for (Button& button : work.Buttons)
            if (!take(button.ImageFile) || !number(button.DoubleWidth) || !number(button.DoubleHeight))
                return;
    }();

    if (badColourLine > 0)
        return invalid(path, QStringLiteral("line %1 should hold a button colour number but holds \"%2\"").arg(badColourLine).arg(badColour));
    // The copy replaces the slot even when the first part was cut short, so a truncated file
    // reports failure after changing the slot.
    slot = std::move(work);
    if (complete)
        return {};
    const QString why
        = QStringLiteral("it ends after line %1 (the first part of a profile file has %2 lines)").arg(lines.lineNumber()).arg(firstPart);
    // why.mid(3) drops the leading "it ", so the error box reads "...the profile file ends after
    // line N...".
    return failed(Failure::Truncated, {62, QStringLiteral("Input past end of file: the profile file ") + why.mid(3)},
                  QStringLiteral("%1 is not a complete profile file: %2").arg(path, why));
}

bool validProfile(int profile) { return profile >= 0 && profile < kProfileCount; }

QString noSuchProfile(int profile) { return QStringLiteral("there is no profile %1 (profiles are 1..%2)").arg(profile + 1).arg(kProfileCount); }

// Writes the file; the error for the error box, and the text for a one-line report.
bool writeProfile(const Profile& profile, const QString& path, FileError* error, QString* text)
{
    const QString content = serializeProfileFile(profile);
    // UTF-8 takes at most 3 bytes per UTF-16 unit, so up to about 5.6 million units the text
    // surely fits and is not encoded just to measure it.
    if (content.size() * 3LL > kMaxProfileFileBytes && content.toUtf8().size() > kMaxProfileFileBytes) {
        const QString why = QStringLiteral("the profile is too large for a profile file (more than %1 MB)").arg(kMaxProfileFileBytes >> 20);
        if (error)
            *error = {7, QStringLiteral("Out of memory: ") + why};
        if (text)
            *text = QStringLiteral("cannot write %1: %2").arg(path, why);
        return false;
    }
    FileError err;
    if (QFileInfo(path).isDir())
        err = FileError::fromErrno(EISDIR);
    if (err.isError() || !writeTextFile(path, content, &err)) {
        if (error)
            *error = err;
        if (text) {
            const QFileInfo info(path);
            QString why = QStringLiteral("%1 (%2)").arg(err.description).arg(err.number);
            // The one-line text prefers a plain reason: the path is a folder, or its parent folder
            // is missing; otherwise the error's description and number.
            if (info.isDir())
                why = QStringLiteral("it is a folder");
            else if (!info.dir().exists())
                why = QStringLiteral("the folder %1 does not exist").arg(info.absolutePath());
            *text = QStringLiteral("cannot write %1: %2; nothing was changed").arg(path, why);
        }
        return false;
    }
    return true;
}

}  // namespace

QString serializeProfileFile(const Profile& p)
{
    // Capacity estimate: 64 KiB for the fixed lines plus each button's texts and 48 characters for
    // its other lines.
    qsizetype size = 64 * 1024;
    for (const Button& b : p.Buttons)
        size += b.Caption.size() + b.ToolTip.size() + b.LeftMacro.size() + b.RightMacro.size() + b.ImageFile.size() + 48;
    LineWriter out(size);
    // The line order below must match readProfileInto exactly, 3766 lines in all.
    out.line(QString(kHeaderText + kProgramVersion));
    for (const QString* value : {&p.Name, &p.Columns, &p.Rows, &p.StartHere, &p.AnchorTop, &p.AnchorLeft})
        out.line(oneLine(*value));
    for (const Button& button : p.Buttons)
        for (int f = 0; f < kStoredButtonFields; ++f)
            out.line(f < kButtonTextFields ? buttonFieldLine(button.field(f), f) : QString());
    out.line(formatNumber(p.WidthStep));
    for (const QString& title : p.SwitchTitles)
        out.line(oneLine(title));
    for (const int16_t value : {p.HeightStep, p.FontSize, p.FontWeight, p.EmptyColour, p.GraphicsColour})
        out.line(formatNumber(value));
    for (const Button& button : p.Buttons) {
        out.line(oneLine(button.ImageFile));
        out.line(formatNumber(button.DoubleWidth));
        out.line(formatNumber(button.DoubleHeight));
    }
    return out.text();
}

bool WriteProfileFile(const Session& session, int profile, const QString& path, QString* error)
{
    if (!validProfile(profile)) {
        if (error)
            *error = noSuchProfile(profile);
        return false;
    }
    return writeProfile(session.store.profiles[profile], path, nullptr, error);
}

bool ReadProfileFile(Session& session, int profile, const QString& path, QString* error)
{
    if (!validProfile(profile)) {
        if (error)
            *error = noSuchProfile(profile);
        return false;
    }
    // The old form is accepted too; error receives r.text even on success, where it is empty.
    const ReadResult r = readProfileInto(session.store.profiles[profile], path, false);
    if (error)
        *error = r.text;
    return r.ok();
}

QString SafeProfileFileName(const QString& name)
{
    // Forbidden characters, control characters (C0, DEL, C1) and non-characters become "_"; e.g.
    // "a/b..c." turns into "a_b..c.", then "a_b_c.", then "a_b_c".
    static const QString kForbidden = QStringLiteral("/\\<>:\"|?*");
    QString out;
    out.reserve(name.size());
    for (const QChar c : name) {
        const char16_t u = c.unicode();
        const bool control = u < 0x20 || u == 0x7F || (u >= 0x80 && u < 0xA0);
        out += control || kForbidden.contains(c) || c.isNonCharacter() ? QLatin1Char('_') : c;
    }
    // Unpaired surrogates cannot be written as UTF-8.
    for (qsizetype i = 0; i < out.size(); ++i) {
        // A high surrogate followed by a low one is kept as a pair and skipped together; any other
        // surrogate becomes "_".
        if (out[i].isHighSurrogate() && i + 1 < out.size() && out[i + 1].isLowSurrogate())
            ++i;
        else if (out[i].isSurrogate())
            out[i] = QLatin1Char('_');
    }
    // Each ".." becomes one "_", left to right: "..." gives "_.", whose trailing dot the loop
    // below removes.
    out.replace(QStringLiteral(".."), QStringLiteral("_"));
    out = out.trimmed();
    // Names ending in a dot or a blank, or starting with a dot, are not kept as written
    // everywhere (or are hidden).
    while (!out.isEmpty() && (out.endsWith(QLatin1Char('.')) || out.endsWith(QLatin1Char(' '))))
        out.chop(1);
    if (out.startsWith(QLatin1Char('.')))
        out.prepend(QLatin1Char('_'));
    // The devices of the files' original platform.
    static const QStringList kDevices{"CON", "PRN", "AUX", "NUL", "COM1", "COM2", "COM3", "COM4", "COM5", "COM6", "COM7",
                                      "COM8", "COM9", "LPT1", "LPT2", "LPT3", "LPT4", "LPT5", "LPT6", "LPT7", "LPT8", "LPT9"};
    // Only the text before the first dot is compared, case-insensitively: "COM1" becomes "COM1_".
    if (kDevices.contains(out.section(QLatin1Char('.'), 0, 0), Qt::CaseInsensitive))
        out.append(QLatin1Char('_'));
    // A file name holds at most 255 bytes, ".tpp" included.
    while (out.toUtf8().size() > 251)
        out.chop(out.size() >= 2 && out.back().isLowSurrogate() ? 2 : 1);
    // A name of only blanks, dots or nothing ends up empty and becomes "_", so the file is never a
    // bare ".tpp".
    if (out.isEmpty())
        out = QStringLiteral("_");
    return out;
}

QString ProfileFilePath(const Session& session, const QString& name)
{
    return session.profilesFile(SafeProfileFileName(name) + QStringLiteral(".tpp"));
}

QString ImportedProfileName(const QString& path)
{
    // Both separators count: "C:\P\My.tpp" gives "My".
    const qsizetype slash = std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    const QString fileName = path.mid(slash + 1);
    // The extension goes, whatever it is (".tpp" as a rule); a name without one is kept
    // whole rather than losing four characters.
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    return dot > 0 ? fileName.left(dot) : fileName;
}

QString ExportProfile(Session& session, const QString& name, int profile)
{
    if (!validProfile(profile))
        return {};
    Notifier& notifier = session.notifier();
    const QString path = ProfileFilePath(session, name);
    // An existing file is replaced only after a Yes; any other answer returns empty without
    // writing.
    if (QFileInfo::exists(path)) {
        const QString question = session.text(349) + QLatin1Char(' ') + path + QLatin1Char('\r') + session.text(336) + QLatin1Char('?');
        if (notifier.ask(Notifier::Icon::Question, session.text(348) + QStringLiteral(" !"), question, Notifier::Buttons::YesNo)
            != Notifier::Answer::Yes)
            return {};
    }
    FileError error;
    if (!writeProfile(session.store.profiles[profile], path, &error, nullptr)) {
        // On failure the error box comes first, then the hint about the Profiles folder; the
        // result is empty.
        session.errorBox(error);
        notifier.message(Notifier::Icon::Warning, QStringLiteral("Message"), kFolderMessage);
        return {};
    }
    notifier.message(Notifier::Icon::Information, session.text(330), session.text(350) + QLatin1Char(' ') + path);
    return path;
}

bool ImportProfile(Session& session, const QString& path, int profile)
{
    if (!validProfile(profile))
        return false;
    // Unlike ReadProfileFile, the path is a program path resolved against the home.
    const QString full = ResolvePath(session.home, path);
    Profile& slot = session.store.profiles[profile];
    const ReadResult r = readProfileInto(slot, full, false);
    if (r.ok()) {
        // The name read from the file is overwritten by the file's own name.
        slot.Name = ImportedProfileName(full);
        return true;
    }
    // A failure other than an open error may already have changed the slot (a truncated file);
    // nothing here undoes it.
    if (r.failure == Failure::Open) {
        // The error box without a path, then the hint about the folder.
        session.errorBox(r.error);
        session.notifier().message(Notifier::Icon::Warning, QStringLiteral("Message"), kFolderMessage);
    } else {
        // The file was there but is no (complete) profile file: the folder is not the
        // problem, the error box says what is wrong and with which file.
        session.errorBox(r.error, full);
    }
    return false;
}

void AutoLoadProfiles(Session& session)
{
    Settings& settings = session.store.settings;
    if (settings.AutoLoad == 0)
        return;
    for (int i = 0; i < kProfileCount; ++i) {
        if (settings.AutoLoadPaths[i].trimmed().isEmpty())
            continue;
        const QString path = ResolvePath(session.home, settings.AutoLoadPaths[i]);
        Profile& slot = session.store.profiles[i];
        // Auto-load demands the current header, so old-form files are reported as not valid or too
        // old.
        const ReadResult r = readProfileInto(slot, path, true);
        if (r.ok()) {
            slot.LoadedName[1] = slot.Name;
            continue;
        }
        if (r.failure == Failure::WrongHeader) {
            session.notifier().message(Notifier::Icon::Warning, kAutoLoadTitle,
                                       QStringLiteral("Profile \"") + path + QStringLiteral("\" not valid or too old !\r")
                                           + QString::fromUtf8("(Ung\u00fcltig oder zu alt !)"));
            continue;
        }
        session.notifier().message(Notifier::Icon::Warning, kAutoLoadErrorTitle,
                                   r.error.description + QStringLiteral(" (") + QString::number(r.error.number)
                                       + QStringLiteral(")\r") + path);
        // Any other failure reports the error with its path and stops, leaving the later slots as
        // they are.
        return;
    }
}

bool AutoLoadLocked(const Session& session)
{
    const QString& first = session.store.settings.AutoLoadPaths[0];
    if (first.isEmpty())
        return false;
    // The folder is the text up to and including the last "\" (or "/"); without one the
    // lock file is looked for in the home, the program's working folder.
    const qsizetype cut = std::max(first.lastIndexOf(QLatin1Char('\\')), first.lastIndexOf(QLatin1Char('/')));
    // Worked: a first path "C:\TP\a.tpp" gives "C:\TP\close.dat"; "a.tpp" gives plain "close.dat".
    return QFileInfo(ResolvePath(session.home, first.left(cut + 1) + QStringLiteral("close.dat"))).isFile();
}

}  // namespace core
