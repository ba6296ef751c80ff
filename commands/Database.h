#pragma once
// The database commands (DB): one table of a database, read-only, its records and
// fields typed, copied or shown; the record browser picks one by eye.
#include <QString>

namespace db {
struct Database;
class DataSource;
}  // namespace db
namespace engine {
class MacroEngine;
struct RunContext;
}  // namespace engine

namespace commands {

void registerDatabaseCommands(engine::MacroEngine& engine);
// The parts, one file each.
void registerDatabaseTableCommands(engine::MacroEngine& engine);
void registerDatabaseRecordCommands(engine::MacroEngine& engine);

// The program's database state, made at the first use.
db::Database& databaseOf(engine::MacroEngine& engine);
// False after the "no table is open" message, which drops the rest of the macro.
bool requireOpenTable(engine::RunContext& run);
// The table refresh: reopens the record source at its first record, current field 0,
// browser cache emptied. A failure ends the run with the database error box.
bool refreshTable(engine::RunContext& run);
// The record browser as DB.REC.SELECT opens it (selection mode: the cancel flag and
// ignore mode), or to look and move (control 79): OK moves to the record and field
// chosen, Cancel moves back.
void recordBrowser(engine::RunContext& run, bool selectionMode);
// A value's text for typing and viewing: its first n characters (all for n <= 0).
QString fieldText(const QVariant& value, int n = 0);

}  // namespace commands
