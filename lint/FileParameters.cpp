#include "lint/FileParameters.h"

#include "core/Paths.h"
#include "core/Pieces.h"
#include "engine/OpenFile.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <cstring>
#include <iterator>

namespace lint {

namespace {

// How a command's path is taken from its parameter (the text after the name and one
// separator, or from a fixed character position).
enum class Base {
    Home,                 // ResolvePath from the home
    HomeBelowBackslash,   // the same; a leading "\" still means the home, not the root
    CurrentFolder,        // the current folder, which APP.OPEN moves: only absolute paths count
    StringMemory,         // picmem/str_<name>.dat
};

struct PathRow {
    const char* handler;
    int from;    // 1-based position of the parameter in the command text; 0 = after the name and a blank
    int piece;   // the comma piece holding the path; 0 = the whole parameter
    Base base;
};

const PathRow kReads[] = {
    {"APP.VIEW.PIC", 0, 0, Base::Home},
    {"APP.VIEW.TXT", 0, 0, Base::Home},
    {"APP.PIC.TO.CLIP", 0, 0, Base::CurrentFolder},
    {"CLIP.IMG.LOAD", 15, 0, Base::Home},
    {"CLIP.TXT.LOAD", 15, 0, Base::HomeBelowBackslash},
    {"STR.LOAD", 10, 0, Base::StringMemory},
    {"DSK.COPYFILE", 0, 1, Base::Home},
    {"DSK.COPYDIR", 0, 1, Base::Home},
    {"DSK.MOVE", 0, 1, Base::Home},
    {"DSK.RENAME", 0, 1, Base::Home},
};

// Copies and moves make the source's last part in the folder, a rename the new name.
const char* const kCopies[] = {"DSK.COPYFILE", "DSK.COPYDIR", "DSK.MOVE"};
constexpr const char* kRename = "DSK.RENAME";

const PathRow kWrites[] = {
    {"CLIP.TXT.SAVE", 15, 0, Base::Home},
    {"CLIP.TXT.APPEND", 17, 0, Base::Home},
    {"STR.SAVE", 10, 0, Base::StringMemory},
    {"DSK.MKDIR", 0, 0, Base::Home},
};

QString parameterOf(const PathRow& row, const QString& commandText)
{
    const int from = row.from > 0 ? row.from : static_cast<int>(std::strlen(row.handler)) + 2;
    const QString parameter = commandText.mid(from - 1);
    return (row.piece == 0 ? parameter : core::GetPiece(parameter, row.piece)).trimmed();
}

std::optional<QString> resolve(const PathRow& row, const QString& commandText, const QString& home)
{
    QString written = parameterOf(row, commandText);
    switch (row.base) {
    case Base::Home:
        break;
    case Base::HomeBelowBackslash:
        if (written.startsWith(QLatin1Char('\\')))
            written.remove(0, 1);
        break;
    case Base::CurrentFolder:
        if (!core::isAbsoluteProgramPath(written))
            return std::nullopt;
        break;
    case Base::StringMemory:
        written = QStringLiteral("picmem/str_") + written + QStringLiteral(".dat");
        break;
    }
    if (written.isEmpty())
        return std::nullopt;
    return core::ResolvePath(home, written);
}

const PathRow* rowOf(const PathRow* begin, const PathRow* end, const char* handler)
{
    for (const PathRow* row = begin; row != end; ++row)
        if (std::strcmp(row->handler, handler) == 0)
            return row;
    return nullptr;
}

// The database of DB.OPEN is a file or folder of the home unless an ODBC connect text
// names a data source.
std::optional<QString> databaseFile(const QString& commandText, const QString& home)
{
    const QString parameter = commandText.mid(static_cast<qsizetype>(std::strlen("DB.OPEN")) + 1);
    const QString name = core::GetPiece(parameter, 1).trimmed();
    const QString connect = core::GetPiece(parameter, 3).trimmed();
    if (name.isEmpty() || connect.startsWith(QLatin1String("ODBC;"), Qt::CaseInsensitive))
        return std::nullopt;
    return core::ResolvePath(home, name);
}

}  // namespace

std::optional<QString> fileReadBy(const char* handler, const QString& commandText, const QString& home)
{
    if (std::strcmp(handler, "APP.OPEN ") == 0)
        return engine::localFileOf(home, commandText.mid(static_cast<qsizetype>(std::strlen("APP.OPEN "))));
    if (std::strcmp(handler, "DB.OPEN") == 0)
        return databaseFile(commandText, home);
    if (const PathRow* row = rowOf(std::begin(kReads), std::end(kReads), handler))
        return resolve(*row, commandText, home);
    return std::nullopt;
}

std::optional<QString> fileMadeBy(const char* handler, const QString& commandText, const QString& home)
{
    if (const PathRow* row = rowOf(std::begin(kWrites), std::end(kWrites), handler))
        return resolve(*row, commandText, home);
    const bool copies = std::any_of(std::begin(kCopies), std::end(kCopies), [handler](const char* name) { return std::strcmp(handler, name) == 0; });
    const bool renames = std::strcmp(handler, kRename) == 0;
    if (!copies && !renames)
        return std::nullopt;
    const QString parameter = commandText.mid(static_cast<qsizetype>(std::strlen(handler)) + 1);
    const QString source = core::GetPiece(parameter, 1).trimmed();
    const QString second = core::GetPiece(parameter, 2).trimmed();
    if (source.isEmpty() || second.isEmpty())
        return std::nullopt;
    const QString resolvedSource = core::ResolvePath(home, source);
    if (renames)
        return QFileInfo(resolvedSource).dir().filePath(second);
    return core::ResolvePath(home, second) + QLatin1Char('/') + QFileInfo(resolvedSource).fileName();
}

bool mayMakeFiles(const QString& macro)
{
    const auto holds = [&macro](const char* name) { return macro.contains(QLatin1String(name)); };
    return std::any_of(std::begin(kWrites), std::end(kWrites), [&holds](const PathRow& row) { return holds(row.handler); })
        || std::any_of(std::begin(kCopies), std::end(kCopies), holds) || holds(kRename);
}

}  // namespace lint
