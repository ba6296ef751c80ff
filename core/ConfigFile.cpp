/*
 * Reads and writes the configuration file through one layout walk. ConfigReader and ConfigWriter
 * offer the same method set, so visitConfiguration drives either one: the reader takes one line
 * per value from a LineReader and converts it, and the writer formats each value onto a
 * LineWriter. parseConfiguration and serializeConfiguration wrap them with the header and its
 * version. ReadConfiguration and WriteConfiguration add the session's choice of path, the
 * redirection a default file may hold, the error boxes and the path check.
 */
#include "core/ConfigFile.h"

#include "core/ConfigLayout.h"
#include "core/Numbers.h"
#include "core/Paths.h"
#include "core/ProfileFile.h"
#include "core/Session.h"
#include "core/TextCodec.h"

#include <QFileInfo>

namespace core {

namespace {

// Reads the layout line by line. Strict mode turns the first failure into a fatal error;
// afterwards a failing line leaves its value as it was.
class ConfigReader {
public:
    // The layout tests this with if constexpr to run steps that only make sense after reading,
    // such as clamping values.
    static constexpr bool reading = true;

    ConfigReader(LineReader& lines, double version, int highestLanguage, QStringList* problems)
        : lines_(lines), version_(version), highestLanguage_(highestLanguage), problems_(problems)
    {
    }

    // The small tolerance lets a version computed as 10 x 5 + 3.6 still reach the threshold 53.6
    // despite rounding in the sum.
    bool has(double threshold) const { return version_ + 1e-9 >= threshold; }
    void setStrict(bool strict) { strict_ = strict; }
    bool failed() const { return failed_; }
    const FileError& error() const { return error_; }
    int highestLanguage() const { return highestLanguage_; }

    bool text(QString& value) { return take(value, [](QStringView l) { return std::optional(l.toString()); }); }
    bool buttonField(QString& value, int field)
    {
        if (!text(value))
            return false;
        // Fields 2 and up may hold line breaks, stored as character 0x01 so each value stays on
        // one line; the writer does the reverse.
        if (field >= 2)
            value.replace(QChar(0x01), QLatin1Char('\r'));
        return true;
    }
    bool ignoredButtonField() { return reserved(); }
    bool number(int16_t& value) { return take(value, parseNumber); }
    bool size(int16_t& value)
    {
        return take(value, [](QStringView l) {
            // Whatever leadingValue yields is rounded and clamped to the int16_t range, so 40000
            // becomes 32767 rather than wrapping, and this conversion never fails.
            return std::optional(static_cast<int16_t>(std::clamp<double>(std::nearbyint(leadingValue(l)), -32768, 32767)));
        });
    }
    // Only the exact text 1 is true here, whereas switchFlag takes any non-zero leading value.
    bool fontFlag(bool& value) { return take(value, [](QStringView l) { return std::optional(l == QLatin1String("1")); }); }
    bool switchFlag(bool& value) { return take(value, [](QStringView l) { return std::optional(leadingValue(l) != 0); }); }
    bool real(double& value) { return take(value, parseReal); }
    // Placement values were written as quoted-or-plain fields; a decimal comma must not
    // cut the fraction off, so the whole line is converted.
    bool placementReal(double& value)
    {
        return take(value, [](QStringView l) {
            QString t = l.toString().trimmed();
            if (t.size() >= 2 && t.startsWith(QLatin1Char('"')) && t.endsWith(QLatin1Char('"')))
                t = t.mid(1, t.size() - 2);
            return parseReal(t);
        });
    }
    bool field(QString& value) { return take(value, [](QStringView l) { return std::optional(parseField(l)); }); }
    bool reserved()
    {
        QStringView l;
        return line(l);
    }

private:
    // Takes the next line and converts it; a line that does not convert is a failure.
    template <class T, class Convert>
    bool take(T& value, Convert convert)
    {
        QStringView l;
        if (!line(l))
            return false;
        auto converted = convert(l);
        // In lenient mode the value keeps what it held before; in strict mode this ends the whole
        // read.
        if (!converted)
            return fail(FileError::badFormat(QStringLiteral("Type mismatch")), QStringLiteral("not a number"));
        value = *converted;
        return true;
    }

    bool line(QStringView& l)
    {
        // After a strict failure or the end of the file every read returns false at once, so the
        // rest of the layout walk runs without effect and only one end-of-file problem is
        // recorded.
        if (failed_ || atEnd_)
            return false;
        if (!lines_.next(l)) {
            atEnd_ = true;
            return fail(FileError::inputPastEnd(), QStringLiteral("the file ends early (after line %1)").arg(lines_.lineNumber()));
        }
        return true;
    }
    bool fail(const FileError& error, const QString& what)
    {
        // Strict mode keeps the first error and stops everything; lenient mode only notes the
        // problem, with its line number, or without it once the file has ended.
        if (strict_) {
            failed_ = true;
            error_ = error;
        } else if (problems_) {
            problems_->append(atEnd_ ? what : QStringLiteral("line %1: %2").arg(lines_.lineNumber()).arg(what));
        }
        return false;
    }

    LineReader& lines_;
    double version_;
    int highestLanguage_;
    QStringList* problems_;
    bool strict_ = true;
    bool failed_ = false;
    bool atEnd_ = false;
    FileError error_;
};

class ConfigWriter {
public:
    static constexpr bool reading = false;

    explicit ConfigWriter(LineWriter& out) : out_(out) {}
    // The writer writes every block of the current layout; its highestLanguage is never asked for,
    // since the layout checks it only when reading.
    bool has(double) const { return true; }
    void setStrict(bool) {}
    int highestLanguage() const { return 0; }

    bool text(const QString& value) { return put(value); }
    bool buttonField(const QString& value, int field)
    {
        // Only text fields holding a CR are copied and changed; the rest are written as they are.
        if (field >= 2 && value.contains(QLatin1Char('\r'))) {
            QString encoded = value;
            encoded.replace(QLatin1Char('\r'), QChar(0x01));
            return put(encoded);
        }
        return put(value);
    }
    bool ignoredButtonField() { return put(QString()); }
    bool number(int16_t value) { return put(formatNumber(value)); }
    bool size(int16_t value) { return put(formatSize(value)); }
    bool fontFlag(bool value) { return put(formatFlag(value)); }
    bool switchFlag(bool value) { return put(formatFlag(value)); }
    bool real(double value) { return put(formatReal(value)); }
    bool placementReal(double value) { return put(formatReal(value)); }
    bool field(const QString& value) { return put(value); }
    bool reserved() { return put(QString()); }

private:
    bool put(QStringView value)
    {
        out_.line(value);
        return true;
    }
    LineWriter& out_;
};

}  // namespace

std::optional<double> configVersionNumber(const QString& headerLine)
{
    // The header text is not compared here, only skipped by its length.
    const QString version = headerLine.mid(kConfigHeaderText.size());
    const qsizetype dot = version.indexOf(QLatin1Char('.'));
    if (dot < 0)
        return std::nullopt;
    // E.g. version 7.3.6 has its dot at 1, so 10 x 7 plus the value read from 3.6 gives 73.6.
    return 10.0 * leadingValue(QStringView(version).left(dot)) + leadingValue(QStringView(version).mid(dot + 1));
}

bool parseConfiguration(const QString& text, Store& store, int highestLanguage, bool keepOverrides, FileError* error,
                        QStringList* problems)
{
    // Placement values and FlashUnderMouse are reset first because their blocks come late: a file
    // lacking them leaves 0 and 1, not the store's previous values.
    for (Profile& profile : store.profiles) {
        profile.PlacementMode = profile.PlacementTop = profile.PlacementLeft = 0;
        if (!keepOverrides)
            profile.MatrixOverride = {};
    }
    store.settings.FlashUnderMouse = 1;

    LineReader lines(text);
    QString header;
    if (!lines.next(header)) {
        if (error)
            *error = FileError::inputPastEnd();
        return false;
    }
    const auto version = configVersionNumber(header);
    if (!version) {
        if (error)
            *error = FileError::badFormat(QStringLiteral("The first line holds no version number"));
        return false;
    }
    ConfigReader reader(lines, *version, highestLanguage, problems);
    visitConfiguration(reader, store);
    if (reader.failed()) {
        if (error)
            *error = reader.error();
        return false;
    }
    // Trailing lines are only counted when problems are collected; otherwise they are ignored
    // silently.
    if (problems && !lines.atEnd()) {
        int extra = 0;
        for (QStringView rest; lines.next(rest);)
            ++extra;
        problems->append(QStringLiteral("%1 lines after the last known value were ignored").arg(extra));
    }
    // A success clears any error the caller passed in.
    if (error)
        *error = {};
    return true;
}

QString serializeConfiguration(const Store& store)
{
    LineWriter out(4 * 1024 * 1024);
    // The header carries the running program's version, so a later read expects every block of the
    // current layout.
    out.line(QString(kConfigHeaderText + kProgramVersion));
    ConfigWriter writer(out);
    visitConfiguration(writer, store);
    return out.text();
}

bool isRedirectionLine(const QString& firstLine)
{
    if (firstLine.startsWith(kConfigHeaderText))
        return false;
    // Accepted forms are an absolute path, a ~/ path, or a drive letter such as X: in the first
    // two characters.
    return firstLine.startsWith(QLatin1Char('/')) || firstLine.startsWith(QStringLiteral("~/"))
        || (firstLine.size() >= 2 && firstLine[1] == QLatin1Char(':'));
}

namespace {
bool hasConfigName(const QString& path)
{
    // Compares the last 12 characters, so team-profiles.dat passes and profiles.dat.bak does not.
    return path.right(12).compare(QLatin1String("profiles.dat"), Qt::CaseInsensitive) == 0;
}
}  // namespace

bool isAcceptableConfigPath(const QString& resolvedPath)
{
    return QFileInfo(resolvedPath).isFile() && hasConfigName(resolvedPath);
}

QString pathCheckMessage(const QString& path, const QString& resolvedPath)
{
    QStringList lines{QStringLiteral("Profile not valid or not available !"),
                      QString::fromUtf8("Profil ung\u00fcltig oder nicht verf\u00fcgbar !"), path};
    const QFileInfo file(resolvedPath);
    if (file.isDir())
        lines << QStringLiteral("This is a folder, not a file.") << QStringLiteral("Das ist ein Ordner, keine Datei.");
    else if (!file.exists())
        lines << QStringLiteral("The file does not exist: %1").arg(resolvedPath)
              << QStringLiteral("Die Datei gibt es nicht: %1").arg(resolvedPath);
    if (!hasConfigName(resolvedPath))
        lines << QStringLiteral("The file name must end in \"profiles.dat\" (any case), e.g. Profiles.dat or team-profiles.dat.")
              << QStringLiteral("Der Dateiname muss auf \"profiles.dat\" enden (gleich in welcher Schreibung), z. B. Profiles.dat.");
    lines << QString() << QStringLiteral("Unable to continue !") << QString::fromUtf8("Fortsetzung nicht m\u00f6glich !");
    return lines.join(QLatin1Char('\r'));
}

bool ReadConfiguration(Session& session, bool keepOverrides, QStringList* problems)
{
    RunState& run = session.run;
    // An explicit ConfigPath wins; only the default file is checked for a redirection below.
    QString path = run.ConfigPath.isEmpty() ? session.defaultConfigPath() : ResolvePath(session.home, run.ConfigPath);
    FileError error;
    QString text = readTextFile(path, &error);
    if (error.isError()) {
        session.errorBox(error, path);
        return false;
    }
    // Redirection is followed only from the default file and only one step: the target's first
    // line is never checked again.
    if (run.ConfigPath.isEmpty()) {
        QString firstLine;
        LineReader(text).next(firstLine);
        if (isRedirectionLine(firstLine)) {
            const QString target = ResolvePath(session.home, firstLine);
            if (!isAcceptableConfigPath(target)) {
                session.notifier().message(Notifier::Icon::Warning, kPathCheckTitle, pathCheckMessage(firstLine, target));
                return false;
            }
            run.ConfigPath = target;
            // ConfigRedirected makes WriteConfiguration refuse every later write.
            run.ConfigRedirected = true;
            path = target;
            text = readTextFile(path, &error);
            if (error.isError()) {
                session.errorBox(error, path);
                return false;
            }
        }
    }

    // Parsing works on a heap copy of the store, so a failure leaves session.store untouched and
    // the copy is simply dropped.
    auto work = std::make_unique<Store>(session.store);
    if (!parseConfiguration(text, *work, session.languageTable.highestLanguage(), keepOverrides, &error, problems)) {
        session.errorBox(error, path);
        return false;
    }
    session.store = std::move(*work);
    // The auto-load follows every read, so a reload or a cancelled editor repeats it.
    AutoLoadProfiles(session);
    return true;
}

bool WriteConfiguration(Session& session)
{
    RunState& run = session.run;
    // A redirected configuration is never written; the user gets a warning instead.
    if (run.ConfigRedirected) {
        session.notifier().message(Notifier::Icon::Warning, session.text(348), session.text(499));
        return false;
    }
    QString path;
    if (!run.BackupPath.isEmpty()) {
        // A backup path serves for one write only and is cleared before writing, so the next write
        // goes to the normal file even if this one fails.
        path = run.BackupPath;
        run.BackupPath.clear();
    } else if (!run.ConfigPath.isEmpty()) {
        path = ResolvePath(session.home, run.ConfigPath);
    } else {
        path = session.defaultConfigPath();
    }
    FileError error;
    if (!writeTextFile(path, serializeConfiguration(session.store), &error)) {
        session.errorBox(error);
        return false;
    }
    return true;
}

}  // namespace core
