/*
 * Answers the run's dialogs from a queue of prepared answer strings instead of windows, and
 * records every dialog it is asked to show in shown_ as a kind, a title and a content text. Each
 * asking method takes the next answer via nextAnswer, which yields "{CANCEL}" once the queue is
 * empty. It turns that answer into the dialog's result: an entry by caption or 1-based number, a
 * yes/no word, a record and field pair, variable values or a date. Plain messages, the viewer and
 * the calendar consume no answer.
 */
#include "engine/ScriptedRunUi.h"

#include "core/ConnectText.h"
#include "db/Database.h"

#include <algorithm>

namespace engine {

QString ScriptedRunUi::nextAnswer(bool* had)
{
    // Tells the caller whether a real answer existed, since "{CANCEL}" can also be scripted as an
    // answer.
    if (had)
        *had = !answers_.isEmpty();
    return answers_.isEmpty() ? kCancelled : answers_.takeFirst();
}

QString ScriptedRunUi::inputText(const QString& caption, const QString& preset, bool password)
{
    // Password boxes are recorded under their own kind; the preset is recorded but never returned.
    shown_.append({password ? QStringLiteral("password") : QStringLiteral("input"), caption, preset});
    return nextAnswer();
}

int ScriptedRunUi::chooseFromList(const QString& caption, const QStringList& entries, int)
{
    shown_.append({QStringLiteral("list"), caption, entries.join(QLatin1Char('\n'))});
    const QString answer = nextAnswer();
    if (answer == kCancelled)
        return -1;
    // Matching an entry's text wins over reading a number. Example: with entries {"a","b","c"},
    // the answer "2" gives index 1, while "4" or "x" gives -1.
    const qsizetype index = entries.indexOf(answer);
    if (index >= 0)
        return static_cast<int>(index);
    bool ok = false;
    const int number = answer.toInt(&ok);
    return ok && number >= 1 && number <= entries.size() ? number - 1 : -1;
}

void ScriptedRunUi::browseRecords(db::Database& database)
{
    const db::DataSource& source = database.source;
    shown_.append({QStringLiteral("browser"), source.databaseName + QStringLiteral("  ") + source.recordSource + QStringLiteral("  ") + core::withoutPasswords(source.connect), {}});
    const QString answer = nextAnswer();
    const QStringList parts = answer.split(QLatin1Char(','));
    bool recordOk = false;
    bool fieldOk = parts.size() == 2;
    // Example: "3,2" means record 3 and field 2. Anything else, "{CANCEL}" included, stores record
    // -1 as Cancel does, so the close box cannot be scripted.
    const qint64 record = parts.value(0).trimmed().toLongLong(&recordOk);
    const int field = parts.value(1).trimmed().toInt(&fieldOk);
    if (recordOk && fieldOk && record >= 1 && field >= 1)
        database.result = {record - 1, field - 1};
    else
        database.result.record = -1;
}

QString ScriptedRunUi::askCode()
{
    shown_.append({QStringLiteral("code"), QStringLiteral("Val."), {}});
    const QString answer = nextAnswer();
    // Running out of answers means closing without Enter, which gives "".
    return answer == kCancelled ? QString() : answer;
}

RunUi::Answer ScriptedRunUi::messageBox(Icon, const QString& title, const QString& text, Buttons buttons)
{
    // Any button set other than Ok is a question and consumes an answer.
    const bool question = buttons != Buttons::Ok;
    shown_.append({question ? QStringLiteral("question") : QStringLiteral("message"), title, text});
    if (!question)
        return Answer::Ok;
    bool had = false;
    const QString answer = nextAnswer(&had).toLower();
    // Answers are compared in lower case, so "Yes", "OK" and "{Cancel}" all match. With no answer
    // or a cancel, a Yes/No box gives No and any other box gives Cancel.
    if (!had || answer == QLatin1String("{cancel}"))
        return buttons == Buttons::YesNo ? Answer::No : Answer::Cancel;
    if (answer == QLatin1String("yes") || answer == QLatin1String("ok"))
        return buttons == Buttons::OkCancel ? Answer::Ok : Answer::Yes;
    // Any other word picks the negative button, e.g. "no" or "maybe" on a Yes/No box gives No.
    return buttons == Buttons::OkCancel ? Answer::Cancel : Answer::No;
}

int ScriptedRunUi::popupMenu(const QStringList& captions)
{
    shown_.append({QStringLiteral("menu"), QString(), captions.join(QLatin1Char('\n'))});
    const QString answer = nextAnswer();
    // "{CANCEL}" is no number, so it gives -1 unless a caption reads exactly that.
    const qsizetype index = captions.indexOf(answer);
    if (index >= 0)
        return static_cast<int>(index);
    bool ok = false;
    const int number = answer.toInt(&ok);
    return ok && number >= 1 && number <= captions.size() ? number - 1 : -1;
}

void ScriptedRunUi::showViewer(const QString& text, const QImage& picture, unsigned options)
{
    // The options and picture stay readable after the call; the picture is replaced only in
    // picture mode, when the text is empty.
    viewerOptions_ = options;
    if (text.isEmpty())
        viewedPicture_ = picture;
    shown_.append({QStringLiteral("viewer"), text.isEmpty() ? QStringLiteral("picture") : QStringLiteral("text"), text});
}

bool ScriptedRunUi::editVariables(std::array<float, 11>& values, int& current)
{
    shown_.append({QStringLiteral("variables"), QString(), {}});
    const QString answer = nextAnswer();
    if (answer == kCancelled)
        return false;
    // Words fill variables 1..10 in order, and a "*n" word picks the current one, clamped to
    // 1..10. Example: "1,5 2 *3" sets 1.5 and 2 into variables 1 and 2 and makes 3 current. Words
    // past the tenth are ignored, and index 0 is never written.
    int n = 1;
    for (const QString& word : answer.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (word.startsWith(QLatin1Char('*')))
            current = std::clamp(word.mid(1).toInt(), 1, 10);
        else if (n <= 10)
            values[n++] = QString(word).replace(QLatin1Char(','), QLatin1Char('.')).toFloat();
    }
    return true;
}

std::optional<QDateTime> ScriptedRunUi::inputDate(const QDateTime& preset, DateInputMode mode)
{
    const bool calendar = mode == DateInputMode::Calendar;
    shown_.append({calendar ? QStringLiteral("calendar") : QStringLiteral("date"), QString(),
                   preset.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))});
    if (calendar)
        return std::nullopt;
    const QString answer = nextAnswer().trimmed();
    // "ok" in any case accepts the preset unchanged.
    if (answer.compare(QLatin1String("ok"), Qt::CaseInsensitive) == 0)
        return preset;
    // Full forms are tried first; the date and time read keep the preset's time spec.
    for (const char* form : {"yyyy-MM-dd HH:mm:ss", "yyyy-MM-dd HH:mm"}) {
        const QDateTime chosen = QDateTime::fromString(answer, QLatin1String(form));
        if (chosen.isValid())
            return QDateTime(chosen.date(), chosen.time(), preset.timeSpec());
    }
    // A bare yyyy-MM-dd keeps the preset's time of day; anything else, "{CANCEL}" included, counts
    // as a cancel.
    const QDate day = QDate::fromString(answer, QStringLiteral("yyyy-MM-dd"));
    if (day.isValid())
        return QDateTime(day, preset.time(), preset.timeSpec());
    return std::nullopt;
}

}  // namespace engine
