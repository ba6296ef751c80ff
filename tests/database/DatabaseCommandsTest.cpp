// The DB commands on the simulated desktop against real database files.
#include "DbFixtures.h"
#include "db/Database.h"
#include "support/SimRun.h"

#include <gtest/gtest.h>

namespace {

struct DbRun : SimRun {
    // Points the session's home at this run's fixture folder, which the relative names in the
    // macros below (people.db, texts/..., people.xls) are written against; every DbRun builds its
    // own DbFixtures, so tests never share files.
    DbRun() { session.home = f.dir.path(); }
    // Each call starts from an empty editor, so the returned text is only what this one macro
    // typed; answers are queued for the dialogs in the order the macro asks, and the run's outcome
    // is kept for the completion and error checks.
    QString typed(const QString& macro, const QStringList& answers = {})
    {
        editor.setText(QString());
        ui.setAnswers(answers);
        outcome = engine.run(macro, window);
        return editor.text();
    }
    QString lastShown(const char* kind) const
    {
        for (auto it = ui.shown().rbegin(); it != ui.shown().rend(); ++it) {
            if (it->kind == QLatin1String(kind))
                return it->text;
        }
        return QStringLiteral("<none>");
    }
    // Dereferences the engine's database pointer without a check, so it relies on the engine
    // always holding a database object.
    db::Database& database() { return *engine.state().database; }

    DbFixtures f;
    engine::RunOutcome outcome;
};

// Record 2, field 2 is the second person's city, "Denver" in every people source, or Den"ver where
// the CSV's doubled quote is read back.
const QString kSecondCity = QStringLiteral("{/DB.REC.SET 2}{/DB.FIELD.SET 2}{/DB.FIELD.SEND}");

}  // namespace

TEST(DatabaseCommands, EachConnectKindTypesAField)
{
    const struct {
        const char* open;
        const char* typed;
    } cases[] = {
        {"{/DB.OPEN people.db,people}", "Denver"},                               // SQLite by the file's name
        {"{/DB.OPEN people.db,people,SQLite}", "Denver"},
        {"{/DB.OPEN people.db,people,ODBC;Driver=SQLite3}", "Denver"},          // database name added
        {"{/DB.OPEN texts/people.csv}", "Den\"ver"},                              // the folder, table people#txt
        {"{/DB.OPEN texts,people#csv,Text}", "Den\"ver"},
        {"{/DB.OPEN people.xls,People}", "Denver"},
        {"{/DB.OPEN texts/semi.txt}{/DB.REC.SET 1}{/DB.FIELD.SET 2}{/DB.FIELD.SEND}|", "Köln|"},
    };
    for (const auto& c : cases) {
        DbRun r;
        // The semi.txt case moves to its own record and field and ends with a literal "|", so the
        // second-city commands are not appended; the typed "|" shows the run went on past the
        // send.
        const QString macro = QString::fromUtf8(c.open) + (QByteArray(c.open).contains("semi") ? QString() : kSecondCity);
        // On failure this prints the open command and the engine's error text, so one failing
        // connect kind does not hide the others.
        EXPECT_EQ(r.typed(macro), QString::fromUtf8(c.typed)) << c.open << " " << r.outcome.errorText.toStdString();
        EXPECT_TRUE(r.outcome.completed) << c.open;
        EXPECT_TRUE(r.database().open) << c.open;
    }
}

TEST(DatabaseCommands, ValuesAreTypedAsTheyStandFormattedOrCut)
{
    // One run serves every case below, so each case starts at the record and field the previous
    // one left; for example the REC.SET 3 / INC case sends field 1 because the case before it set
    // field 1.
    DbRun r;
    r.typed(QStringLiteral("{/DB.OPEN people.db,people}"));
    const struct {
        const char* macro;
        const char* typed;
    } cases[] = {
        {"{/DB.REC.SET 2}{/DB.FIELD.SET 5}{/DB.FIELD.SEND}", "a+b (c)"},  // + ( ) typed as themselves
        {"{/DB.REC.SET 2}{/DB.FIELD.SET 1}{/DB.FIELD.SEND 3}", "Bob"},
        {"{/DB.REC.SET 2}{/DB.FIELD.SET 3}{/DB.FIELD.SEND.FRMT 0.00}", "45.50"},
        {"{/DB.REC.SET 2}{/DB.FIELD.SET 4}{/DB.FIELD.SEND.FRMT dd.mm.yyyy}", "11.02.1979"},
        {"{/DB.REC.SET 2}{/DB.FIELD.SET 1}{/DB.FIELD.SEND.FRMT 0.00}", "Bob Jones"},  // text stays text
        {"{/DB.REC.SET 1}{/DB.FIELD.SET 5}{/DB.FIELD.SEND}.", "."},                    // null: nothing
        {"{/DB.FIELD.SET 1}{/DB.REC.SET 0}{/DB.FIELD.SEND}", "Ann Smith"},                              // clamped to the first
        {"{/DB.FIELD.SET 1}{/DB.REC.SET 99}{/DB.FIELD.SEND}", "Cleo Park"},                             // ... and the last
        {"{/DB.FIELD.SET 1}{/DB.REC.SET 1}{/DB.REC.INC}{/DB.REC.INC}{/DB.REC.DEC}{/DB.FIELD.SEND}", "Bob Jones"},
        {"{/DB.REC.SET 3}{/DB.REC.INC}{/DB.FIELD.SEND}", "Cleo Park"},  // beyond the end: skipped
        {"{/DB.FIELD.SET 3}{/DB.FIELD.INC}{/DB.FIELD.DEC}{/DB.FIELD.DEC}{/DB.REC.SET 3}{/DB.FIELD.SEND}", "Austin"},
        {"{/DB.FIELD.SET 0}{/DB.FIELD.DEC}{/DB.REC.SET 3}{/DB.FIELD.SEND}", "Cleo Park"},
        {"{/DB.REC.SET 2}{/DB.REC.NMB>VAR}{/DB.FIELD.SET 4}{/DB.FIELD.NMB>VAR}{/VAR.SEND}", "4"},
        {"{/VAR.SET 3}{/DB.REC.NMB<VAR}{/VAR.SET 2.4}{/DB.FIELD.NMB<VAR}{/DB.FIELD.SEND}", "Austin"},
        {"{/DB.REC.SET 1}{/DB.FIELD.SET 9}{/DB.FIELD.SEND}x", "x"},  // no such field: skipped
    };
    // Traces: INC, INC, DEC from record 1 gives 3 then back to 2, "Bob Jones"; field 3, INC, DEC,
    // DEC gives 2, the city "Austin"; FIELD.SET 0 then DEC still sends field 1; the variable holds
    // 4 because the field number overwrote the record number; 2.4 in the variable picks field 2.
    for (const auto& c : cases)
        EXPECT_EQ(r.typed(QString::fromUtf8(c.macro)), QString::fromUtf8(c.typed)) << c.macro;
}

TEST(DatabaseCommands, ClipboardAndViews)
{
    DbRun r;
    // The record and field labels come from the engine's own texts, so the expected viewer lines
    // follow whatever those texts hold.
    const QString record = r.engine.text(563);
    const QString field = r.engine.text(564);
    r.typed(QStringLiteral("{/DB.PROP.VIEW}"));
    EXPECT_EQ(r.lastShown("viewer"), QStringLiteral("Database Properties:\r\n\r\nDB Name ........: \r\nDB Table .......: \r\n"
                                                    "DB Connect .(P1): Access\r\nDB Set-Type (P2): Dynaset (1)\r\nDB Engine ..(P3): Jet (0)\r\n\r\n"
                                                    "Record Quantity : 0\r\nRecord Number ..: 0\r\nField  Number ..: 0"));
    // The record view joins the fields with " | " and shows the stored numbers unformatted (45.5),
    // followed by the current field on its own.
    r.typed(QStringLiteral("{/DB.OPEN people.db,people}{/DB.REC.SET 2}{/DB.FIELD.SET 3}{/DB.REC.VIEW}"));
    EXPECT_EQ(r.lastShown("viewer"), record + QStringLiteral(" 2: \r\nBob Jones | Denver | 45.5 | 1979-02-11 | a+b (c)\r\n\r\n") + field +
                                         QStringLiteral(" 3:\r\n45.5"));
    r.typed(QStringLiteral("{/DB.REC.SET 1}{/DB.FIELD.SET 5}{/DB.REC.VIEW 12}"));
    EXPECT_EQ(r.lastShown("viewer"), (record + QStringLiteral(" 1: \r\nAnn Smith | Boston | 34 | 1990-05-01 | ???")).left(12) +
                                         QStringLiteral("\r\n\r\n") + field + QStringLiteral(" 5:\r\n???"));
    // Only the start is checked, because the message after "Error: " comes from the data source.
    r.typed(QStringLiteral("{/DB.FIELD.VIEW}"));
    EXPECT_TRUE(r.lastShown("viewer").startsWith(field + QStringLiteral(" 5:\r\nError: "))) << r.lastShown("viewer").toStdString();
    r.typed(QStringLiteral("{/DB.PROP.VIEW}"));
    EXPECT_TRUE(r.lastShown("viewer").endsWith(QStringLiteral("Record Quantity : 3\r\nRecord Number ..: 1\r\nField  Number ..: 5")));

    // Setting "old" first proves that sending a null field empties the clipboard rather than
    // leaving it untouched.
    r.desktop.setClipboardText(QStringLiteral("old"));
    r.typed(QStringLiteral("{/DB.FIELD.CLIP}"));  // null: the clipboard is left empty
    EXPECT_EQ(r.desktop.clipboardText(), QString());
    // The 3 cuts "Austin" to its first three characters.
    r.typed(QStringLiteral("{/DB.REC.SET 3}{/DB.FIELD.SET 2}{/DB.FIELD.CLIP 3}"));
    EXPECT_EQ(r.desktop.clipboardText(), QStringLiteral("Aus"));
}

TEST(DatabaseCommands, WithoutAnOpenTableTheRestOfTheMacroIsDropped)
{
    // Each command runs on a fresh, unopened database: "a" is typed, the error message box
    // appears, and "b" after the command is never typed.
    for (const char* command : {"DB.FIELD.SEND", "DB.REC.SET 2", "DB.REC.INC", "DB.FIELD.NMB>VAR", "DB.TABLE.SELECT", "DB.REC.SELECT"}) {
        DbRun r;
        EXPECT_EQ(r.typed(QStringLiteral("a{/%1}b").arg(QLatin1String(command))), QStringLiteral("a")) << command;
        ASSERT_FALSE(r.ui.shown().isEmpty()) << command;
        EXPECT_EQ(r.ui.shown().back().kind, QStringLiteral("message")) << command;
        EXPECT_EQ(r.ui.shown().back().text, r.engine.text(106)) << command;
    }
    DbRun r;  // closing ends it too
    // Opening and closing type nothing, so the send after the close drops "b" and the whole result
    // is empty.
    EXPECT_EQ(r.typed(QStringLiteral("{/DB.OPEN people.db,people}{/DB.CLOSE}{/DB.FIELD.SEND}b")), QString());
}

TEST(DatabaseCommands, OpeningFailuresEndTheRunWithTheDatabaseErrorBox)
{
    const struct {
        const char* macro;
        int number;
    } cases[] = {
        {"{/DB.OPEN missing.db,people}", 3024},
        {"{/DB.OPEN people.db,nothere}", 3078},
        {"{/DB.OPEN people.xls,Nothere}", 3078},
        {"{/DB.OPEN texts/none.csv}", 3078},
        {"{/DB.OPEN people.db,people}{/DB.TABLE.SET-S x\"; DROP TABLE people; --}", 3078},
    };
    // A failed open ends the run at once: nothing after it ("never") is typed, the run counts as
    // not completed, the error text ends with the code, and the database stays closed.
    for (const auto& c : cases) {
        DbRun r;
        EXPECT_EQ(r.typed(QString::fromUtf8(c.macro) + QStringLiteral("never")), QString()) << c.macro;
        EXPECT_FALSE(r.outcome.completed);
        EXPECT_TRUE(r.outcome.errorText.endsWith(QStringLiteral("\rError-Code: %1").arg(c.number))) << r.outcome.errorText.toStdString();
        EXPECT_FALSE(r.database().open);
    }
    // A fresh run on its own fixtures: REC.SET 9 clamps to the last record, so the stored record
    // number is the table's count, 3.
    DbRun r;  // the table is still whole
    EXPECT_EQ(r.typed(QStringLiteral("{/DB.OPEN people.db,people}{/DB.REC.SET 9}{/DB.REC.NMB>VAR}{/VAR.SEND}")), QStringLiteral("3"));
    // An empty database name gives a beep instead of the error box and opens nothing.
    DbRun empty;  // no database name: a beep, nothing open
    empty.typed(QStringLiteral("{/DB.OPEN ,people}"));
    EXPECT_EQ(empty.desktop.beeps(), 1);
    EXPECT_FALSE(empty.database().open);
}

TEST(DatabaseCommands, TablesArePickedByListNumberOrName)
{
    DbRun r;
    // Only a database name: the list of its tables; cancelling leaves it closed.
    r.typed(QStringLiteral("{/DB.OPEN people.db}"), {engine::RunUi::kCancelled});
    // The table list is shown one name per line, SQLite's own sqlite_master included.
    EXPECT_EQ(r.lastShown("list"), QStringLiteral("people\nempty\nsqlite_master"));
    EXPECT_FALSE(r.database().open);
    EXPECT_EQ(r.typed(QStringLiteral("{/DB.OPEN people.db}{/DB.REC.SET 3}{/DB.FIELD.SEND}"), {QStringLiteral("people")}), QStringLiteral("Cleo Park"));

    // SET-N counts in the listed order, so 2 picks "empty"; 7 is past the list and only beeps.
    r.typed(QStringLiteral("{/DB.TABLE.SET-N 2}"));
    EXPECT_EQ(r.database().source.recordSource, QStringLiteral("empty"));
    r.typed(QStringLiteral("{/DB.TABLE.SET-N 7}"));
    EXPECT_EQ(r.desktop.beeps(), 1);
    r.typed(QStringLiteral("{/DB.TABLE.SELECT}"), {QStringLiteral("people")});
    EXPECT_EQ(r.database().source.recordSource, QStringLiteral("people"));
    // The answer "PEOPLE" in capitals still picks the "people" table.
    EXPECT_EQ(r.typed(QStringLiteral("{/DB.TABLE.ASK-S}{/DB.REC.SET 2}{/DB.FIELD.SEND}"), {QStringLiteral("PEOPLE")}), QStringLiteral("Bob Jones"));
    // Cancelling the question sets the cancel flag, so EXITIF.CANCEL drops the "x".
    EXPECT_EQ(r.typed(QStringLiteral("{/DB.TABLE.ASK-S}{/BTCH.EXITIF.CANCEL}x"), {engine::RunUi::kCancelled}), QString());
    EXPECT_EQ(r.typed(QStringLiteral("{/DB.TABLE.ASK-N}{/DB.REC.SET 1}{/DB.FIELD.SEND}"), {QStringLiteral("1")}), QStringLiteral("Ann Smith"));
    // The two answers are used in order: record 3, then field 2, giving "Austin".
    EXPECT_EQ(r.typed(QStringLiteral("{/DB.REC.ASK}{/DB.FIELD.ASK}{/DB.FIELD.SEND}"), {QStringLiteral("3"), QStringLiteral("2")}), QStringLiteral("Austin"));
}

TEST(DatabaseCommands, TheRecordBrowserChoosesRecordAndField)
{
    DbRun r;
    r.typed(QStringLiteral("{/DB.OPEN people.db,people}{/DB.REC.SET 2}"));
    // The browser's answer "3,2" is record 3, field 2; the browser entry itself is shown with
    // empty text, and its title carries the database path, table and connect kind.
    EXPECT_EQ(r.typed(QStringLiteral("{/DB.REC.SELECT}{/DB.FIELD.SEND}"), {QStringLiteral("3,2")}), QStringLiteral("Austin"));
    EXPECT_EQ(r.lastShown("browser"), QString());
    EXPECT_EQ(r.ui.shown().back().title, r.f.sqlite() + QStringLiteral("  people  SQLite"));
    // Cancel: back to where it was, and the cancel flag set.
    EXPECT_EQ(r.typed(QStringLiteral("{/DB.REC.SELECT}{/BTCH.EXITIF.CANCEL}x"), {engine::RunUi::kCancelled}), QString());
    // After the cancelled browser the position is still record 3, field 2 from before.
    EXPECT_EQ(r.typed(QStringLiteral("{/DB.FIELD.SEND}")), QStringLiteral("Austin"));
    // The control ID opens it as well.
    EXPECT_EQ(r.typed(QStringLiteral("{/ME.CTRL.ID}{/DB.FIELD.SEND}"), {QStringLiteral("81"), QStringLiteral("1,1")}), QStringLiteral("Ann Smith"));
}
