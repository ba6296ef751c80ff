/*
 * Reads and writes the user application list while keeping every line that is not an entry.
 * fromText sorts the lines: entries go to applications_, empty lines are dropped, everything else
 * stays in lines_, and entriesAt_ records where the entries belong. toText writes lines_ back with
 * all entries inserted at that place, so lines that stood between entries end up after them.
 */
#include "exepicker/UserAppList.h"

#include "core/SideFiles.h"
#include "core/TextCodec.h"

namespace exepicker {

namespace {

// The first four lines are never read; a new file says what it is in them.
const char* const kNewFileHeader[] = {
    "Tippomatic user applications",
    "Programs and documents for the UserApp menu and for {/UserApp name} in macros.",
    "The first four lines of this file are not read. Lines starting with ; are comments.",
    "Never leave a line completely empty: Tippomatic does not start with an empty line here.",
};

bool hasLineBreak(const QString& text) { return text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n')); }

// ";Text editor*gedit": an example entry switched off, where a user expects entries.
bool isCommentedEntry(const QString& line)
{
    // Counts ";Text editor*gedit" but not "; note*x", whose second character is a blank.
    return line.size() > 1 && !line[1].isSpace() && line.mid(1).contains(QLatin1Char('*'));
}

}  // namespace

Application applicationOfLine(const QString& line)
{
    const core::UserAppEntry entry = core::parseUserAppEntry(line);
    return {entry.name, entry.program, entry.parameters};
}

QString lineOfApplication(const Application& application)
{
    // "Editor", "gedit" and "-s" give "Editor*gedit*-s"; without parameters "Editor*gedit".
    QString line = application.name + QLatin1Char('*') + application.program;
    if (!application.parameters.isEmpty())
        line += QLatin1Char('*') + application.parameters;
    return line;
}

QString problemOf(const Application& a)
{
    if (a.name.trimmed().isEmpty())
        return QStringLiteral("an entry needs a name");
    if (a.program.trimmed().isEmpty())
        return QStringLiteral("\"%1\" needs a program, document or address").arg(a.name);
    if (hasLineBreak(a.name) || hasLineBreak(a.program) || hasLineBreak(a.parameters))
        return QStringLiteral("\"%1\" must stay on one line").arg(a.name);
    if (a.name.contains(QLatin1Char('*')) || a.program.contains(QLatin1Char('*')))
        return QStringLiteral("\"%1\": a name or program must not contain *").arg(a.name);
    if (a.program.contains(QLatin1Char(',')))
        return QStringLiteral("\"%1\": the program must not contain a comma").arg(a.name);
    // Such a line would be read as a comment or a date name, not as an entry.
    if (core::userAppLineKind(5, lineOfApplication(a)) != core::UserAppLineKind::Application)
        return QStringLiteral("\"%1\": a name must not begin with ; or USER-DATE").arg(a.name);
    // An empty string means the entry can be written.
    return {};
}

UserAppList UserAppList::fromText(const QString& text)
{
    UserAppList list;
    core::LineReader reader(text);
    QString line;
    // The index in lines_ of the last commented example entry, or -1 when there is none.
    int lastCommentedEntry = -1;
    while (reader.next(line)) {
        const core::UserAppLineKind kind = core::userAppLineKind(reader.lineNumber(), line);
        if (kind == core::UserAppLineKind::Application) {
            // The first entry sets the place; later entries join it wherever they stood.
            if (list.entriesAt_ < 0)
                list.entriesAt_ = static_cast<int>(list.lines_.size());
            list.applications_.push_back(applicationOfLine(line));
            continue;
        }
        // Empty lines are dropped and are not written back.
        if (kind == core::UserAppLineKind::Empty)
            continue;
        if (kind == core::UserAppLineKind::Comment && isCommentedEntry(line))
            lastCommentedEntry = static_cast<int>(list.lines_.size());
        list.lines_.append(line);
    }
    for (qsizetype i = list.lines_.size(); i < static_cast<qsizetype>(std::size(kNewFileHeader)); ++i)
        list.lines_.append(QString::fromLatin1(kNewFileHeader[i]));
    if (list.entriesAt_ < 0)
        list.entriesAt_ = lastCommentedEntry >= 0 ? lastCommentedEntry + 1 : static_cast<int>(list.lines_.size());
    return list;
}

QString UserAppList::toText() const
{
    core::LineWriter writer;
    const auto writeEntries = [&] {
        for (const Application& application : applications_)
            writer.line(lineOfApplication(application));
    };
    for (int i = 0; i < lines_.size(); ++i) {
        // The entries are written just before the line they were found in front of.
        if (i == entriesAt_)
            writeEntries();
        writer.line(lines_[i]);
    }
    // When entriesAt_ is past the last line, the entries come after all kept lines.
    if (entriesAt_ >= lines_.size())
        writeEntries();
    return writer.text();
}

}  // namespace exepicker
