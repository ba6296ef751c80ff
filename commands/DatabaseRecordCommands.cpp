// Moving through the records and fields of the open table, and typing, copying and
// showing field values.
#include "commands/Database.h"

#include "commands/DateFormat.h"
#include "commands/WindowCommands.h"
#include "core/FileError.h"
#include "core/NumberFormat.h"
#include "db/Database.h"
#include "engine/KeyText.h"
#include "engine/MacroEngine.h"
#include "engine/Params.h"

#include <QDate>
#include <QDateTime>
#include <cmath>

namespace commands {

namespace {

using engine::MacroEngine;
using engine::RunContext;

// Numbers of the engine's texts used as the record and field headings in the viewer.
constexpr int kRecordText = 563;
constexpr int kFieldText = 564;
// Shown in the record view for a field that cannot be read or holds null.
const QString kUnknown = QStringLiteral("???");

// The data source of the program's database; databaseOf creates the database on first use, so this
// never returns a dangling source.
db::DataSource& sourceOf(RunContext& run)
{
    return databaseOf(run.engine).source;
}

// A command the data source refused fails as the run's rules for failing commands say.
void failWith(RunContext& run, const db::Error& error)
{
    run.fail(core::FileError{error.number, error.description});
}

// Used by every record move; when the source refuses the position, the command fails with the
// source's last error.
void moveTo(RunContext& run, qint64 position)
{
    if (!sourceOf(run).setPosition(position))
        failWith(run, sourceOf(run).lastError());
}

// The current field's value; false (after failing the command) when it cannot be read.
bool currentValue(RunContext& run, QVariant& value)
{
    db::Database& database = databaseOf(run.engine);
    if (database.source.field(database.currentField, value))
        return true;
    failWith(run, database.source.lastError());
    return false;
}

// Turns a macro number into a record position. NaN, infinities and magnitudes of 9e15 or more give
// 0; otherwise the cast truncates toward zero, so 3.9 gives 3 and -0.5 gives 0.
qint64 positionFrom(double number)
{
    if (!(number > -9e15 && number < 9e15))
        return 0;
    return static_cast<qint64>(number);
}

// A field formatted as a number when it is one, as a date when it is one; any other
// text stays as it is.
QString formatted(RunContext& run, const QVariant& value, const QString& pattern)
{
    // Typed numbers and dates go straight to the number or date formatter. A bare time is put on
    // the zero date, so a general-date pattern shows it as a time alone.
    const QLocale locale = run.engine.desktop().timeLocale();
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
        return core::formatNumber(value.toDouble(), pattern, locale);
    case QMetaType::QDate:
        return formatDate(QDateTime(value.toDate(), QTime(0, 0)), pattern, locale);
    case QMetaType::QDateTime:
        return formatDate(value.toDateTime(), pattern, locale);
    case QMetaType::QTime:
        return formatDate(QDateTime(QDate(1899, 12, 30), value.toTime()), pattern, locale);
    default:
        break;
    }
    // Other values, such as text, are tried first as a strict number and then as a date in three
    // forms, longest first. A text with hours and minutes but no seconds fails the first form and
    // matches the second.
    const QString text = db::valueText(value).trimmed();
    if (const std::optional<double> number = engine::strictNumber(text))
        return core::formatNumber(*number, pattern, locale);
    for (const QString& form : {QStringLiteral("yyyy-MM-dd HH:mm:ss"), QStringLiteral("yyyy-MM-dd HH:mm"), QStringLiteral("yyyy-MM-dd")}) {
        const QDateTime date = QDateTime::fromString(text, form);
        if (date.isValid())
            return formatDate(date, pattern, locale);
    }
    // When nothing matched, the untrimmed text is returned, not the trimmed one used for the
    // tests.
    return db::valueText(value);
}

QString trimmedOrUnknown(db::DataSource& source, int index)
{
    QVariant value;
    if (!source.field(index, value) || db::isNull(value))
        return kUnknown;
    return db::valueText(value).trimmed();
}

// Builds the viewer text: the record heading with the 1-based number (position 0 shows as 1),
// every field joined by " | ", then the current field's heading and value.
void viewRecord(RunContext& run)
{
    MacroEngine& e = run.engine;
    db::Database& database = databaseOf(e);
    db::DataSource& source = database.source;
    QStringList values;
    for (int i = 0; i < source.fieldCount(); ++i)
        values << trimmedOrUnknown(source, i);
    QString text = e.text(kRecordText) + QStringLiteral(" %1: \r\n").arg(source.position() + 1) + values.join(QStringLiteral(" | "));
    // A positive parameter cuts the heading and the field list together to n characters; the
    // current-field part added below is never cut.
    const int n = engine::wholeInt(engine::lenientNumber(parameterAfter(run, "DB.REC.VIEW")));
    if (n > 0)
        text = text.left(n);
    text += QStringLiteral("\r\n\r\n") + e.text(kFieldText) + QStringLiteral(" %1:\r\n").arg(database.currentField + 1) +
            trimmedOrUnknown(source, database.currentField);
    e.state().viewerText = text;
    e.showViewer();
}

// Unlike DB.REC.VIEW, shows the value untrimmed. When the field cannot be read or is null, the
// source's last error description and number are shown instead, and the command does not fail.
void viewField(RunContext& run)
{
    MacroEngine& e = run.engine;
    db::Database& database = databaseOf(e);
    QVariant value;
    QString shown;
    if (database.source.field(database.currentField, value) && !db::isNull(value)) {
        shown = db::valueText(value);
    } else {
        const db::Error& error = database.source.lastError();
        shown = QStringLiteral("Error: %1 (%2)").arg(error.description).arg(error.number);
    }
    e.state().viewerText = e.text(kFieldText) + QStringLiteral(" %1:\r\n").arg(database.currentField + 1) + shown;
    e.showViewer();
}

// The handlers below need an open table; `open` wraps them.
engine::Handler open(std::function<void(RunContext&)> handler)
{
    return [handler = std::move(handler)](RunContext& run) {
        if (requireOpenTable(run))
            handler(run);
    };
}

}  // namespace

// For example, n = 3 on a value whose text is "Berlin" gives "Ber", and n = 0 or -1 gives
// "Berlin".
QString fieldText(const QVariant& value, int n)
{
    const QString text = db::valueText(value);
    return n > 0 ? text.left(n) : text;
}

// Checks for an open table itself, because DB.REC.SELECT and control 79 both call it directly.
void recordBrowser(RunContext& run, bool selectionMode)
{
    if (!requireOpenTable(run))
        return;
    db::Database& database = databaseOf(run.engine);
    // Kept so that a cancelled browse returns the source to where it was before the browser
    // opened.
    const qint64 remembered = database.source.position();
    run.engine.ui().browseRecords(database);
    // A negative result record means the browser was cancelled.
    if (database.result.record < 0) {
        database.source.setPosition(remembered);
        if (selectionMode)
            run.cancel = true;
    } else {
        database.source.setPosition(database.result.record);
        // A negative field from the browser becomes field 0.
        database.currentField = std::max(0, database.result.field);
        if (selectionMode)
            run.cancel = false;
    }
    // In selection mode the run switches to ignore mode whether the user chose a record or
    // cancelled.
    if (selectionMode)
        run.errorMode = RunContext::ErrorMode::Ignore;
}

// Every handler registered here goes through open, so none of them runs without an open table.
void registerDatabaseRecordCommands(MacroEngine& engine)
{
    const auto add = [&engine](const char* name, std::function<void(RunContext&)> handler) {
        engine.registerHandler(QString::fromLatin1(name), open(std::move(handler)));
    };
    // Maps a 1-based number into the table. With 10 records, n = 0 gives position 0 and n = 25
    // gives 9; with no records, count - 1 is -1, the upper bound becomes 0, and the position is 0.
    const auto setRecord = [](RunContext& run, double n) {
        const qint64 count = sourceOf(run).recordCount();
        moveTo(run, std::clamp<qint64>(positionFrom(n) - 1, 0, std::max<qint64>(0, count - 1)));
    };
    // 1-based as well; a number below 1 gives field 0. There is no upper limit against the field
    // count.
    const auto setField = [](RunContext& run, double n) {
        databaseOf(run.engine).currentField = std::max(0, engine::wholeInt(n) - 1);
    };

    add("DB.REC.SET", [setRecord](RunContext& run) { setRecord(run, engine::lenientNumber(parameterAfter(run, "DB.REC.SET"))); });
    // An empty answer leaves the record unchanged.
    add("DB.REC.ASK", [setRecord](RunContext& run) {
        const QString code = run.engine.ui().askCode();
        if (!code.isEmpty())
            setRecord(run, engine::lenientNumber(code));
    });
    add("DB.REC.SELECT", [](RunContext& run) { recordBrowser(run, true); });
    add("DB.REC.VIEW", viewRecord);
    add("DB.FIELD.SET", [setField](RunContext& run) { setField(run, engine::lenientNumber(parameterAfter(run, "DB.FIELD.SET"))); });
    add("DB.FIELD.ASK", [setField](RunContext& run) {
        const QString code = run.engine.ui().askCode();
        if (!code.isEmpty())
            setField(run, engine::lenientNumber(code));
    });
    // The clipboard is cleared first, so a failed read or a null value leaves it empty rather than
    // holding older text.
    add("DB.FIELD.CLIP", [](RunContext& run) {
        run.engine.desktop().clearClipboard();
        QVariant value;
        if (currentValue(run, value) && !db::isNull(value))
            run.engine.desktop().setClipboardText(fieldText(value, engine::wholeInt(engine::lenientNumber(parameterAfter(run, "DB.FIELD.CLIP")))));
    });
    // The text after the command is the pattern for formatted; a null or unreadable field sets no
    // result.
    add("DB.FIELD.SEND.FRMT", [](RunContext& run) {
        QVariant value;
        if (currentValue(run, value) && !db::isNull(value))
            run.resultText = engine::EscapeSendChars(formatted(run, value, parameterAfter(run, "DB.FIELD.SEND.FRMT")), false);
    });
    add("DB.FIELD.SEND", [](RunContext& run) {
        QVariant value;
        if (currentValue(run, value) && !db::isNull(value))
            run.resultText = engine::EscapeSendChars(fieldText(value, engine::wholeInt(engine::lenientNumber(parameterAfter(run, "DB.FIELD.SEND")))), false);
    });
    add("DB.FIELD.VIEW", viewField);

    // The second chain's names, found by the whole command text.
    add("DB.REC.INC", [](RunContext& run) { moveTo(run, sourceOf(run).position() + 1); });
    // These moves are not clamped: stepping before the first or past the last record is left to
    // the source, whose refusal fails the command.
    add("DB.REC.DEC", [](RunContext& run) { moveTo(run, sourceOf(run).position() - 1); });
    add("DB.REC.NMB>VAR", [](RunContext& run) { run.engine.currentVariable() = static_cast<float>(sourceOf(run).position() + 1); });
    // Truncates the variable and clamps only at the bottom; 2.7 gives 2 and so position 1, and 0
    // or a negative value gives position 0.
    add("DB.REC.NMB<VAR", [](RunContext& run) {
        moveTo(run, std::max<qint64>(0, positionFrom(static_cast<double>(run.engine.currentVariable())) - 1));
    });
    // No upper bound is checked against the field count.
    add("DB.FIELD.INC", [](RunContext& run) { ++databaseOf(run.engine).currentField; });
    add("DB.FIELD.DEC", [](RunContext& run) {
        int& field = databaseOf(run.engine).currentField;
        field = std::max(0, field - 1);
    });
    add("DB.FIELD.NMB>VAR", [](RunContext& run) { run.engine.currentVariable() = static_cast<float>(databaseOf(run.engine).currentField + 1); });
    // Converts the variable with roundedInt, where DB.FIELD.SET uses wholeInt; results below 1
    // give field 0.
    add("DB.FIELD.NMB<VAR", [](RunContext& run) {
        databaseOf(run.engine).currentField = std::max(0, engine::roundedInt(static_cast<double>(run.engine.currentVariable())) - 1);
    });
}

}  // namespace commands
