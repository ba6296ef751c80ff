// Which engine a connect text names.
#include "db/Engine.h"

#include <QFileInfo>

namespace db {

namespace {

bool startsWith(const QString& text, const char* prefix)
{
    return text.startsWith(QLatin1String(prefix), Qt::CaseInsensitive);
}

// The database file goes into the connection string as the value of `key`. Drivers
// differ in reading braced values, so a name that would end the value (";") or could
// be read as braces is refused rather than let it add options of its own.
bool addDatabase(QString& connection, const char* key, const QString& databaseName, Error& error)
{
    // Nothing is added without a name, or when the text already names a database by DATABASE= or
    // DBQ= in any case; the given text then wins.
    if (databaseName.isEmpty() || connection.contains(QLatin1String("DATABASE="), Qt::CaseInsensitive) ||
        connection.contains(QLatin1String("DBQ="), Qt::CaseInsensitive))
        return true;
    // A name such as a;b would end the value early and start an option of its own, so it is
    // refused with the connect error.
    for (const QChar c : {QLatin1Char(';'), QLatin1Char('{'), QLatin1Char('}')}) {
        if (databaseName.contains(c)) {
            error = {QStringLiteral("The database name \"%1\" cannot be given to the ODBC driver (it holds \"%2\").").arg(databaseName, c),
                     kConnectFailed};
            return false;
        }
    }
    // A separator goes only between options: DSN=x becomes DSN=x;Database=name, while an empty
    // text becomes just Database=name.
    if (!connection.isEmpty() && !connection.endsWith(QLatin1Char(';')))
        connection += QLatin1Char(';');
    connection += QLatin1String(key) + QLatin1Char('=') + databaseName;
    return true;
}

}  // namespace

// The first match in list order wins and comes back spelled as the database spells it.
QString findName(const QStringList& names, const QString& wanted)
{
    for (const QString& name : names) {
        if (name.compare(wanted, Qt::CaseInsensitive) == 0)
            return name;
    }
    return QString();
}

Error tableNotFound(const QString& name)
{
    return {QStringLiteral("The table \"%1\" does not exist in the database.").arg(name), kTableNotFound};
}

Error fileNotFound(const QString& path)
{
    return {QStringLiteral("Could not find \"%1\".").arg(path), kFileNotFound};
}

std::shared_ptr<Engine> connectEngine(const QString& connect, const QString& databaseName, Error& error)
{
    // Prefixes match after trimming and in any case, tried in the order ODBC;, SQLite, Access,
    // Excel, Text; after any prefix but ODBC; the rest of the text is ignored.
    const QString text = connect.trimmed();
    if (startsWith(text, "ODBC;")) {
        // Five characters are the ODBC; prefix; the rest, trimmed, is the driver's connection
        // string.
        QString connection = text.mid(5).trimmed();
        if (!addDatabase(connection, "Database", databaseName, error))
            return nullptr;
        return connectOdbc(connection, error);
    }
    if (startsWith(text, "SQLite"))
        return connectSqlite(databaseName, error);
    if (startsWith(text, "Access")) {
        // The file is checked before the driver sees it, so a missing Access file reports not
        // found instead of a driver error.
        if (!QFileInfo(databaseName).isFile()) {
            error = fileNotFound(databaseName);
            return nullptr;
        }
        QString connection = QStringLiteral("Driver=MDBTools");
        if (!addDatabase(connection, "DBQ", databaseName, error))
            return nullptr;
        std::shared_ptr<Engine> engine = connectOdbc(connection, error);
        // Only a missing-driver error gets the install hint put in front of the driver's own text.
        if (error.number == kDriverMissing)
            error.description = QStringLiteral("The MDB Tools ODBC driver (MDBTools, package odbc-mdbtools) is not installed. ") + error.description;
        return engine;
    }
    if (startsWith(text, "Excel"))
        return connectWorkbook(databaseName, error);
    if (startsWith(text, "Text"))
        return connectTextFolder(databaseName, error);
    error = {QStringLiteral("There is no database driver for the connect text \"%1\" (known: SQLite, Access, Excel, Text, ODBC;...).").arg(text),
             kDriverMissing};
    return nullptr;
}

}  // namespace db
