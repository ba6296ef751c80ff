// Opening and closing a table, choosing another one, and the data source's properties.
#include "commands/Database.h"

#include "commands/WindowCommands.h"
#include "core/ConnectText.h"
#include "core/FileError.h"
#include "core/Paths.h"
#include "core/Session.h"
#include "db/Database.h"
#include "engine/MacroEngine.h"
#include "engine/PanelControl.h"
#include "engine/Params.h"

#include <QFileInfo>

namespace commands {

namespace {

using engine::MacroEngine;
using engine::RunContext;
using Icon = engine::RunUi::Icon;
using Buttons = engine::RunUi::Buttons;

// Numbers of the engine's texts for the no-table message and the heading of the table list.
constexpr int kNotOpenText = 106;
constexpr int kTableListText = 569;

// Stops nothing by itself: it marks the run as ended by a database error and keeps the number and
// description for the error box.
void endWithDatabaseError(RunContext& run, const db::Error& error)
{
    run.databaseError = true;
    run.databaseFailure = core::FileError{error.number, error.description};
}

// Clears the name, table, field, open flag and cache. The connect text, recordset type and engine
// type stay, so a later DB.OPEN that leaves type or engine as 0 keeps the earlier values.
void closeDatabase(db::Database& database)
{
    database.source.close();
    database.source.databaseName.clear();
    database.source.recordSource.clear();
    database.currentField = 0;
    database.open = false;
    database.cache.clear();
}

bool hasExtension(const QString& name, std::initializer_list<const char*> extensions)
{
    for (const char* extension : extensions) {
        if (name.endsWith(QLatin1String(extension), Qt::CaseInsensitive))
            return true;
    }
    return false;
}

// The connect text a database name implies when the macro gives none.
QString impliedConnect(const QString& name)
{
    // Substring tests, so ".xlsx" and ".accdb" also match, and a name such as "a.xls.db" counts as
    // Excel because this test comes first.
    if (name.contains(QLatin1String(".xls"), Qt::CaseInsensitive))
        return QStringLiteral("Excel 3.0");
    if (name.contains(QLatin1String(".mdb"), Qt::CaseInsensitive) || name.contains(QLatin1String(".accdb"), Qt::CaseInsensitive))
        return QStringLiteral("Access");
    // Only these three endings are tested at the end of the name; any name matching none of the
    // tests is a text file.
    if (hasExtension(name, {".db", ".sqlite", ".sqlite3"}))
        return QStringLiteral("SQLite");
    return QStringLiteral("Text");
}

// An ODBC connect text is recognised by its prefix, with case ignored and leading blanks trimmed.
bool isOdbc(const QString& connect)
{
    return connect.trimmed().startsWith(QLatin1String("ODBC;"), Qt::CaseInsensitive);
}

// Only 0 and 2 have their own labels; any other value is shown as Dynaset (1).
QString recordsetTypeText(int type)
{
    switch (type) {
    case 0:
        return QStringLiteral("Chart (0)");
    case 2:
        return QStringLiteral("Snapshot (2)");
    default:
        return QStringLiteral("Dynaset (1)");
    }
}

void openTable(RunContext& run)
{
    MacroEngine& e = run.engine;
    db::Database& database = databaseOf(e);
    db::DataSource& source = database.source;
    // Closes first, so an open that fails at any later step leaves no table open.
    closeDatabase(database);

    // The parameters are name, table, connect, recordset type and engine type, separated by
    // commas; missing ones are empty or 0.
    const QStringList parts = parameterAfter(run, "DB.OPEN").split(QLatin1Char(','));
    QString name = parts.value(0).trimmed();
    QString table = parts.value(1).trimmed();
    const QString connect = parts.value(2).trimmed();
    const int type = engine::wholeInt(engine::lenientNumber(parts.value(3)));
    const int engineType = engine::wholeInt(engine::lenientNumber(parts.value(4)));
    // An empty name only beeps, and the table stays closed.
    if (name.isEmpty()) {
        e.beep();
        return;
    }
    source.connect = connect.isEmpty() ? impliedConnect(name) : connect;
    // An ODBC database name may be a file of the home, or whatever the driver makes of it.
    const QString resolved = core::ResolvePath(e.session().home, name);
    // A name is always resolved against the home folder unless the connect is ODBC; an ODBC name
    // is resolved only when that file exists, and otherwise goes to the driver as written.
    if (!isOdbc(source.connect) || QFileInfo::exists(resolved))
        name = resolved;
    // This applies only when the text type was implied, not given. For "/data/list.csv" the table
    // becomes "list#txt" and the name "/data"; a file directly under the root gives the name "/".
    // The last four characters are always dropped as the extension.
    if (connect.isEmpty() && source.connect == QLatin1String("Text")) {
        // A text file names its folder and, less its extension, the table.
        const qsizetype slash = name.lastIndexOf(QLatin1Char('/'));
        const QString file = name.mid(slash + 1);
        table = file.left(std::max<qsizetype>(0, file.size() - 4)) + QStringLiteral("#txt");
        name = slash > 0 ? name.left(slash) : QStringLiteral("/");
    }
    source.databaseName = name;

    // Listing the tables counts as failed only when the source reports an error and returns no
    // names.
    if (table.isEmpty()) {
        const QStringList tables = source.tableNames();
        if (source.lastError().isError() && tables.isEmpty()) {
            endWithDatabaseError(run, source.lastError());
            closeDatabase(database);
            return;
        }
        const int chosen = e.ui().chooseFromList(e.text(kTableListText), tables, 0);
        e.Pause(0.1);
        // A cancelled or out-of-range choice leaves the table empty, which the next test turns
        // into a closed database.
        if (chosen >= 0 && chosen < tables.size())
            table = tables[chosen];
    }
    if (table.isEmpty()) {
        closeDatabase(database);
        return;
    }
    source.recordSource = table;
    // 0 keeps the type that closeDatabase left in place.
    if (type != 0)
        source.recordsetType = type;
    if (engineType != 0)
        source.engineType = engineType;
    // The database counts as open only after the refresh succeeded; refreshTable has already set
    // the error otherwise.
    if (refreshTable(run))
        database.open = true;
}

// Leaves the open flag as it is when the refresh succeeds; a failed refresh sets it false and ends
// the run with the database error.
void useTable(RunContext& run, const QString& name)
{
    databaseOf(run.engine).source.recordSource = name;
    refreshTable(run);
}

// 1-based: with three tables, n = 0 or n = 4 only beeps.
void tableByNumber(RunContext& run, int n)
{
    const QStringList tables = databaseOf(run.engine).source.tableNames();
    if (n < 1 || n > tables.size()) {
        run.engine.beep();
        return;
    }
    useTable(run, tables[n - 1]);
}

// Read-only summary. The connect is shown without passwords, and the record and field numbers show
// 0 while no database name is set.
void showProperties(RunContext& run)
{
    db::Database& database = databaseOf(run.engine);
    const db::DataSource& source = database.source;
    const bool named = !source.databaseName.isEmpty();
    const QStringList lines = {
        QStringLiteral("Database Properties:"),
        QString(),
        QStringLiteral("DB Name ........: ") + source.databaseName,
        QStringLiteral("DB Table .......: ") + source.recordSource,
        QStringLiteral("DB Connect .(P1): ") + core::withoutPasswords(source.connect),
        QStringLiteral("DB Set-Type (P2): ") + recordsetTypeText(source.recordsetType),
        QStringLiteral("DB Engine ..(P3): ") + (source.engineType == 1 ? QStringLiteral("ODBC (1)") : QStringLiteral("Jet (0)")),
        QString(),
        QStringLiteral("Record Quantity : %1").arg(source.recordCount()),
        QStringLiteral("Record Number ..: %1").arg(named ? source.position() + 1 : 0),
        QStringLiteral("Field  Number ..: %1").arg(named ? database.currentField + 1 : 0),
    };
    run.engine.state().viewerText = lines.join(QStringLiteral("\r\n"));
    run.engine.showViewer();
}

}  // namespace

// The database lives in the engine state as a shared pointer and is created on the first call; the
// event pump keeps a reference to the engine.
db::Database& databaseOf(MacroEngine& e)
{
    std::shared_ptr<db::Database>& database = e.state().database;
    if (!database) {
        database = std::make_shared<db::Database>();
        // A slow driver keeps the panel painting and the stop button working.
        database->source.pumpEvents = [&e] { e.processEvents(); };
    }
    return *database;
}

bool requireOpenTable(RunContext& run)
{
    if (databaseOf(run.engine).open)
        return true;
    // The title is fixed text; the message is the engine's text kNotOpenText.
    run.engine.ui().messageBox(Icon::Information, QStringLiteral("Tippomatic"), run.engine.text(kNotOpenText), Buttons::Ok);
    // Clearing restText is what drops the rest of the macro.
    run.restText.clear();
    return false;
}

bool refreshTable(RunContext& run)
{
    MacroEngine& e = run.engine;
    db::Database& database = databaseOf(e);
    // The cache and the current field are reset before the refresh, so a failed refresh also
    // leaves field 0.
    database.cache.clear();
    database.currentField = 0;
    if (!database.source.refresh()) {
        endWithDatabaseError(run, database.source.lastError());
        database.open = false;
        return false;
    }
    // The classic data control needed time to settle; the pause stays, as macros may
    // count on it.
    e.Pause(e.control().panelWindow ? 0.1 : 0.5);
    // Moves to the last record and then back to the first, so the pointer ends on the first
    // record.
    database.source.moveLast();
    database.source.moveFirst();
    return true;
}

// These handlers are not wrapped: DB.CLOSE, DB.OPEN and DB.PROP.VIEW run without a table, and each
// DB.TABLE command calls requireOpenTable itself.
void registerDatabaseTableCommands(MacroEngine& engine)
{
    const auto add = [&engine](const char* name, engine::Handler handler) {
        engine.registerHandler(QString::fromLatin1(name), std::move(handler));
    };
    add("DB.CLOSE", [](RunContext& run) { closeDatabase(databaseOf(run.engine)); });
    add("DB.OPEN", openTable);
    add("DB.PROP.VIEW", showProperties);
    add("DB.TABLE.SET-S", [](RunContext& run) {
        if (requireOpenTable(run))
            useTable(run, parameterAfter(run, "DB.TABLE.SET-S"));
    });
    add("DB.TABLE.SET-N", [](RunContext& run) {
        if (requireOpenTable(run))
            tableByNumber(run, engine::wholeInt(engine::lenientNumber(parameterAfter(run, "DB.TABLE.SET-N"))));
    });
    add("DB.TABLE.ASK-S", [](RunContext& run) {
        if (!requireOpenTable(run))
            return;
        // A cancelled input sets the cancel flag and keeps the current table; any other answer,
        // even empty, becomes the record source.
        const QString name = run.engine.ui().inputText(QStringLiteral("Test"), QString(), false);
        if (name == engine::RunUi::kCancelled) {
            run.cancel = true;
            return;
        }
        run.cancel = false;
        useTable(run, name);
    });
    add("DB.TABLE.ASK-N", [](RunContext& run) {
        if (!requireOpenTable(run))
            return;
        const QString code = run.engine.ui().askCode();
        if (!code.isEmpty())
            tableByNumber(run, engine::wholeInt(engine::lenientNumber(code)));
    });
    add("DB.TABLE.SELECT", [](RunContext& run) {
        if (!requireOpenTable(run))
            return;
        MacroEngine& e = run.engine;
        db::DataSource& source = databaseOf(e).source;
        const QStringList tables = source.tableNames();
        // The current table is preselected by a case-insensitive match; with several matches the
        // last one wins, and with none the first entry is preselected.
        qsizetype selected = 0;
        for (qsizetype i = 0; i < tables.size(); ++i) {
            if (tables[i].compare(source.recordSource, Qt::CaseInsensitive) == 0)
                selected = i;
        }
        const int chosen = e.ui().chooseFromList(e.text(kTableListText), tables, static_cast<int>(selected));
        if (chosen < 0 || chosen >= tables.size()) {
            run.cancel = true;
            return;
        }
        // Choosing the table already in use does not refresh it, so the record and field positions
        // stay.
        if (tables[chosen].compare(source.recordSource, Qt::CaseInsensitive) != 0)
            useTable(run, tables[chosen]);
    });
}

void registerDatabaseCommands(MacroEngine& engine)
{
    registerDatabaseTableCommands(engine);
    registerDatabaseRecordCommands(engine);
}

}  // namespace commands
