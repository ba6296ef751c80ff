/*
 * Turns the desktop's .desktop files into user application entries. installedApplications walks
 * each folder with its subfolders, skips ids already seen in an earlier folder as well as
 * oversized or unreadable files, parses the rest with applicationOfDesktopFile, keeps the first
 * entry of each name and sorts them by name. applicationOfDesktopFile reads the keys of the
 * [Desktop Entry] group, splits the Exec line with execArguments, drops field codes with
 * withoutFieldCodes and joins the words after the program into one parameter string with
 * joinedForCommandLine.
 */
#include "exepicker/InstalledApplications.h"

#include "core/TextCodec.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QSet>
#include <algorithm>

namespace exepicker {

namespace {

// Files above 64 KiB are skipped before being read.
constexpr qint64 kMostDesktopFileBytes = 64 * 1024;

// Exec arguments after the rules of the desktop entry format: words split at blanks,
// double quotes group, a backslash escapes the next character inside quotes.
QStringList execArguments(const QString& exec)
{
    // Example: app --title "My App" %U gives the words app, --title, My App and %U.
    QStringList words;
    QString word;
    bool quoted = false, inWord = false;
    for (qsizetype i = 0; i < exec.size(); ++i) {
        const QChar c = exec[i];
        if (quoted) {
            if (c == QLatin1Char('\\') && i + 1 < exec.size())
                word += exec[++i];
            else if (c == QLatin1Char('"'))
                quoted = false;
            else
                word += c;
        } else if (c == QLatin1Char('"')) {
            // An opening quote starts a word even if nothing follows, so "" yields an empty word;
            // outside quotes a backslash is kept as it is.
            quoted = inWord = true;
        } else if (c.isSpace()) {
            // Whitespace ends a word only if one was started, so runs of blanks give no empty
            // words.
            if (inWord)
                words << word;
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (inWord)
        words << word;
    return words;
}

// Field codes stand for files, addresses and the entry itself; a start from the list
// gives none of those. "%%" is a percent sign.
std::optional<QString> withoutFieldCodes(const QString& word)
{
    // Only a word that is nothing but a code is dropped: "%U" and "%f" go, while "%%" stays as
    // "%". A code inside a longer word stays as written.
    if (word.size() == 2 && word[0] == QLatin1Char('%') && word[1] != QLatin1Char('%'))
        return std::nullopt;
    QString plain = word;
    plain.replace(QLatin1String("%%"), QLatin1String("%"));
    return plain;
}

// Quoted again the way the program splits parameters (as a shell would).
QString joinedForCommandLine(const QStringList& words)
{
    QStringList quoted;
    for (const QString& word : words) {
        // Empty words and words with a blank, a tab or a quote are wrapped in quotes, each quote
        // inside becoming three: My App gives "My App", an empty word gives "".
        if (word.isEmpty() || word.contains(QLatin1Char(' ')) || word.contains(QLatin1Char('"')) || word.contains(QLatin1Char('\t'))) {
            QString escaped = word;
            escaped.replace(QLatin1String("\""), QLatin1String("\"\"\""));
            quoted << QLatin1Char('"') + escaped + QLatin1Char('"');
        } else {
            quoted << word;
        }
    }
    return quoted.join(QLatin1Char(' '));
}

}  // namespace

std::optional<Application> applicationOfDesktopFile(const QString& text, const QString& language)
{
    QString name, localName, exec, type;
    bool hidden = false, terminal = false, inEntry = false;
    // For language "de" the key looked for is "Name[de]".
    const QString localKey = QStringLiteral("Name[%1]").arg(language);
    // .desktop files end their lines with LF, which the program's own line reader keeps.
    for (const QStringView raw : QStringView(text).split(u'\n')) {
        const QString line = raw.trimmed().toString();
        if (line.startsWith(QLatin1Char('['))) {
            // Each group header switches inEntry, so only keys of [Desktop Entry] count and the
            // Name keys of other groups are ignored.
            inEntry = line == QLatin1String("[Desktop Entry]");
            continue;
        }
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        // Lines without a key (no "=" or "=" first) and comment lines are skipped.
        if (!inEntry || equals <= 0 || line.startsWith(QLatin1Char('#')))
            continue;
        const QString key = line.left(equals).trimmed();
        const QString value = line.mid(equals + 1).trimmed();
        if (key == QLatin1String("Name"))
            name = value;
        else if (!language.isEmpty() && key == localKey)
            localName = value;
        else if (key == QLatin1String("Exec"))
            exec = value;
        else if (key == QLatin1String("Type"))
            type = value;
        else if (key == QLatin1String("NoDisplay") || key == QLatin1String("Hidden"))
            hidden |= value == QLatin1String("true");
        else if (key == QLatin1String("Terminal"))
            terminal = value == QLatin1String("true");
    }
    // Only visible, non-terminal applications with an Exec line become entries.
    if (type != QLatin1String("Application") || hidden || terminal || exec.isEmpty())
        return std::nullopt;
    QStringList words;
    for (const QString& word : execArguments(exec))
        if (const std::optional<QString> plain = withoutFieldCodes(word))
            words << *plain;
    if (words.isEmpty())
        return std::nullopt;
    // The first word is the program, the rest the parameters; a localized name wins over the plain
    // one.
    Application application{localName.isEmpty() ? name : localName, words.takeFirst(), joinedForCommandLine(words)};
    // "*" separates the fields of a list line, so it is removed from the name; a program with "*"
    // or a comma is turned away by problemOf.
    application.name.remove(QLatin1Char('*'));
    if (application.name.isEmpty() || !problemOf(application).isEmpty())
        return std::nullopt;
    return application;
}

QStringList applicationFolders()
{
    // The defaults are those of the XDG base directory rules.
    QString dataHome = qEnvironmentVariable("XDG_DATA_HOME");
    if (dataHome.isEmpty())
        dataHome = QDir::homePath() + QStringLiteral("/.local/share");
    QString dataDirs = qEnvironmentVariable("XDG_DATA_DIRS");
    if (dataDirs.isEmpty())
        dataDirs = QStringLiteral("/usr/local/share:/usr/share");
    QStringList folders{dataHome + QStringLiteral("/applications")};
    // SkipEmptyParts keeps a doubled ":" from adding an empty folder.
    for (const QString& dir : dataDirs.split(QLatin1Char(':'), Qt::SkipEmptyParts))
        folders << dir + QStringLiteral("/applications");
    return folders;
}

std::vector<Application> installedApplications(const QStringList& folders, const QString& language)
{
    std::vector<Application> found;
    QSet<QString> seenIds, seenNames;
    for (const QString& folder : folders) {
        QDirIterator it(folder, {QStringLiteral("*.desktop")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            // The id: the path below the folder with "/" as "-" (the XDG rule).
            QString id = QDir(folder).relativeFilePath(path);
            id.replace(QLatin1Char('/'), QLatin1Char('-'));
            // The id is claimed before the file is checked, so an earlier file that is skipped
            // still hides a later one of the same id.
            if (seenIds.contains(id))
                continue;
            seenIds.insert(id);
            if (QFileInfo(path).size() > kMostDesktopFileBytes)
                continue;
            core::FileError error;
            const QString text = core::readTextFile(path, &error);
            if (error.isError())
                continue;
            if (std::optional<Application> application = applicationOfDesktopFile(text, language);
                application && !seenNames.contains(application->name)) {
                seenNames.insert(application->name);
                found.push_back(std::move(*application));
            }
        }
    }
    // Sorted by name as the user's locale orders it.
    std::sort(found.begin(), found.end(),
              [](const Application& a, const Application& b) { return QString::localeAwareCompare(a.name, b.name) < 0; });
    return found;
}

}  // namespace exepicker
