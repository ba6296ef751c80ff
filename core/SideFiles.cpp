/*
 * Reads the small files that start-up loads beside the configuration: the user application list
 * with its user date names, the colour palette and the end-user-mode flag. Each has a parse
 * function that works on text alone and a read function that resolves the path through the
 * session, reads it with readTextFile and stores the result in the session. Only the user
 * application list is fatal: its reader shows the error box and returns false, while unreadable
 * colour or end-user-mode files are passed over.
 */
#include "core/SideFiles.h"

#include "core/DateNames.h"
#include "core/Numbers.h"
#include "core/Session.h"
#include "core/TextCodec.h"

#include <QFileInfo>

namespace core {

namespace {
constexpr int kIgnoredUserAppLines = 4;
constexpr int kUserDateNames = 19;
constexpr int kUserDateNameStart = 21;  // the name starts at the 22nd character
}  // namespace

UserAppLineKind userAppLineKind(int lineNumber, QStringView line)
{
    if (lineNumber <= kIgnoredUserAppLines)
        return UserAppLineKind::Header;
    if (line.isEmpty())
        return UserAppLineKind::Empty;
    if (line.startsWith(QLatin1Char(';')))
        return UserAppLineKind::Comment;
    if (line.startsWith(QLatin1String("USER-DATE")))
        return UserAppLineKind::UserDate;
    return UserAppLineKind::Application;
}

bool parseUserApplications(const QString& text, UserAppContent& content, FileError* error)
{
    // Cleared first; on a false return content holds whatever was gathered before the failing
    // line.
    content = {};
    LineReader reader(text);
    QString line;
    while (reader.next(line)) {
        const UserAppLineKind kind = userAppLineKind(reader.lineNumber(), line);
        if (kind == UserAppLineKind::Empty) {
            if (error)
                *error = FileError::badFormat(QStringLiteral("Empty line %1 in the user application list").arg(reader.lineNumber()));
            return false;
        }
        if (kind == UserAppLineKind::Header || kind == UserAppLineKind::Comment)
            continue;
        if (kind == UserAppLineKind::UserDate) {
            // A 20th USER-DATE line fails the whole parse instead of being dropped.
            if (content.userDateNames.size() == kUserDateNames) {
                if (error)
                    *error = FileError::badFormat(
                        QStringLiteral("More than %1 USER-DATE lines (line %2)").arg(kUserDateNames).arg(reader.lineNumber()));
                return false;
            }
            // A line shorter than the start position gives an empty name.
            content.userDateNames.append(line.mid(kUserDateNameStart));
            continue;
        }
        content.applications.append(line);
    }
    // Appended after the loop, so even a file of only header and comment lines yields one empty
    // entry.
    content.applications.append(QString());
    if (error)
        *error = {};
    return true;
}

bool readUserApplications(Session& session)
{
    const QString path = session.profilesFile(QStringLiteral("UserApp.dat"));
    FileError error;
    const QString text = readTextFile(path, &error);
    UserAppContent content;
    // A read failure leaves error set and skips the parse; either error reaches the box with the
    // absolute path.
    if (error.isError() || !parseUserApplications(text, content, &error)) {
        session.errorBox(error, QFileInfo(path).absoluteFilePath());
        return false;
    }
    session.userApplications = content.applications;
    // Names 0..6 fill day 1..7 and names 7..18 fill month 1..12, for example name 7 lands in month
    // 1; with fewer names the remaining entries keep their earlier values.
    for (int i = 0; i < content.userDateNames.size(); ++i) {
        if (i < 7)
            session.dateNames.day[DateNames::kUserColumn][i + 1] = content.userDateNames[i];
        else
            session.dateNames.month[DateNames::kUserColumn][i - 6] = content.userDateNames[i];
    }
    return true;
}

UserAppEntry parseUserAppEntry(const QString& line)
{
    // "A*B*C*D" gives name A, program B and parameters "C*D": rejoining keeps asterisks inside the
    // parameters, and missing parts become empty strings.
    const QStringList parts = line.split(QLatin1Char('*'));
    return {parts.value(0), parts.value(1), parts.mid(2).join(QLatin1Char('*'))};
}

int parseColors(const QString& text, Palette& palette, QString* problem)
{
    LineReader reader(text);
    QStringView line;
    // The first line is read and skipped.
    reader.next(line);
    int changed = 0;
    for (int entry = 1; entry <= 14; ++entry) {
        if (!reader.next(line)) {
            if (problem)
                *problem = QStringLiteral("the file ends after palette entry %1").arg(entry - 1);
            break;
        }
        bool ok = false;
        const qlonglong value = line.trimmed().toLongLong(&ok);
        // Both the signed and unsigned 32-bit ranges are accepted, and the mask below keeps the
        // low 24 bits, so -1 loads as 0xFFFFFF.
        if (!ok || value < -2147483648LL || value > 4294967295LL) {
            if (problem)
                *problem = QStringLiteral("line %1 is not a colour number").arg(reader.lineNumber());
            // Entries already set before the bad line stay changed and are counted in the return.
            break;
        }
        palette[entry] = static_cast<uint32_t>(value) & 0x00FFFFFFu;
        ++changed;
    }
    return changed;
}

QString formatColors(const Palette& palette, const QString& firstLine)
{
    LineWriter out;
    out.line(firstLine);
    for (int entry = 1; entry <= 14; ++entry)
        out.line(QString::number(palette[entry] & 0x00FFFFFFu));
    return out.text();
}

int readColors(Session& session, QString* problem)
{
    FileError error;
    const QString text = readTextFile(session.profilesFile(QStringLiteral("Colors.dat")), &error);
    // An unreadable file leaves the palette as it was and sets no problem text.
    if (error.isError())
        return 0;
    return parseColors(text, session.store.palette, problem);
}

bool parseEndUserMode(const QString& text)
{
    QString first;
    LineReader(text).next(first);
    // Lower-cased and searched with contains, so "EndUserMode=On" matches anywhere on the first
    // line.
    first = first.toLower();
    return first.contains(QLatin1String("endusermode=on")) || first.contains(QLatin1String("endusermode=1"));
}

bool readEndUserMode(Session& session)
{
    FileError error;
    const QString text = readTextFile(session.profilesFile(QStringLiteral("EndUserMode.dat")), &error);
    // Only ever switches the mode on; a mode already set stays on whatever the file says.
    if (!error.isError() && parseEndUserMode(text))
        session.run.EndUserMode = true;
    return session.run.EndUserMode;
}

}  // namespace core
