/*
 * Turns a date-time into text, either by a named format built from the locale's own Qt formats or
 * by a pattern of letter fields such as dd, mmmm, hh:nn and am/pm, read case-insensitively.
 * formatDate chooses between them: an empty pattern means general date, a known name its named
 * format, and anything else a pattern. The named formats rewrite the locale's Qt formats with
 * rewriteFields before Qt formats the value. Patterns are first cut into literal and field pieces,
 * which are then rendered with the value and the locale.
 */
#include "commands/DateFormat.h"

#include <initializer_list>
#include <vector>

namespace commands {

namespace {

// Matched case-insensitively by namedFormat; any other text is treated as a pattern.
const std::pair<const char*, NamedFormat> kNamedFormats[] = {
    {"general date", NamedFormat::GeneralDate}, {"long date", NamedFormat::LongDate},
    {"medium date", NamedFormat::MediumDate},   {"short date", NamedFormat::ShortDate},
    {"long time", NamedFormat::LongTime},       {"medium time", NamedFormat::MediumTime},
    {"short time", NamedFormat::ShortTime},
};

// ---- The locale's own formats (Qt format strings) ----

// A field of a Qt format (a run of one letter outside quotes) and what it becomes;
// count 0 matches runs of any length.
struct FieldRule {
    char letter;
    int count;
    const char* replacement;
};

// Rewrites the fields of a Qt date or time format by the rules, then drops the blanks
// and commas a removed field leaves at either end or doubled.
QString rewriteFields(const QString& format, std::initializer_list<FieldRule> rules)
{
    QString out;
    bool quoted = false;
    for (qsizetype i = 0; i < format.size();) {
        const QChar c = format[i];
        // Text inside quotes is copied with its quotes and never rewritten; a doubled quote
        // toggles twice and so leaves the state unchanged.
        if (c == QLatin1Char('\'')) {
            quoted = !quoted;
            out += c;
            ++i;
            continue;
        }
        // A run is the longest sequence of the same character, so "yy" and "yyyy" are different
        // counts under a rule for count 2.
        qsizetype run = 1;
        while (i + run < format.size() && format[i + run] == c)
            ++run;
        QString piece = format.mid(i, run);
        if (!quoted) {
            for (const FieldRule& rule : rules)
                if (c == QLatin1Char(rule.letter) && (rule.count == 0 || rule.count == run)) {
                    piece = QString::fromLatin1(rule.replacement);
                    break;
                }
        }
        out += piece;
        i += run;
    }
    out.replace(QLatin1String("  "), QLatin1String(" "));
    const auto loose = [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char(','); };
    while (!out.isEmpty() && loose(out.front()))
        out.remove(0, 1);
    while (!out.isEmpty() && loose(out.back()))
        out.chop(1);
    return out;
}

// Desktop short dates show the whole year.
QString shortDateFormat(const QLocale& locale) { return rewriteFields(locale.dateFormat(QLocale::ShortFormat), {{'y', 2, "yyyy"}}); }
// The long date without its weekday and with the abbreviated month name.
QString mediumDateFormat(const QLocale& locale)
{
    return rewriteFields(locale.dateFormat(QLocale::LongFormat), {{'d', 4, ""}, {'M', 4, "MMM"}});
}
// Typed times carry no time zone.
QString timeFormat(const QLocale& locale, QLocale::FormatType type) { return rewriteFields(locale.timeFormat(type), {{'t', 0, ""}}); }

// The first character between the fields of the locale's short format.
QChar separatorOf(const QString& format, QChar fallback)
{
    for (const QChar c : format)
        if (!(c.isLetter() && c.unicode() < 128) && c != QLatin1Char('\'') && c != QLatin1Char(' '))
            return c;
    return fallback;
}

// ---- Patterns ----

enum class Field {
    Day, Day2, DayShort, DayLong, ShortDate, Month, Month2, MonthShort, MonthLong, DayOfYear, Year2, Year4,
    Hour, Hour2, Minute, Minute2, Second, Second2, LongTime, Weekday, Week, Quarter, HalfDay, HalfDayLetter,
    DateSeparator, TimeSeparator,
};

// Longest first: the first entry that matches at a position wins.
const std::pair<const char*, Field> kPatternFields[] = {
    {"ddddd", Field::ShortDate}, {"ttttt", Field::LongTime}, {"am/pm", Field::HalfDay}, {"dddd", Field::DayLong},
    {"mmmm", Field::MonthLong},  {"yyyy", Field::Year4},     {"ddd", Field::DayShort},  {"mmm", Field::MonthShort},
    {"a/p", Field::HalfDayLetter}, {"dd", Field::Day2},      {"mm", Field::Month2},     {"yy", Field::Year2},
    {"hh", Field::Hour2},        {"nn", Field::Minute2},     {"ss", Field::Second2},    {"ww", Field::Week},
    {"d", Field::Day},           {"m", Field::Month},        {"y", Field::DayOfYear},   {"h", Field::Hour},
    {"n", Field::Minute},        {"s", Field::Second},       {"w", Field::Weekday},     {"q", Field::Quarter},
    {"/", Field::DateSeparator}, {":", Field::TimeSeparator},
};

// The last two digits, with a leading zero.
void appendTwoDigits(QString& out, int n)
{
    out += QLatin1Char(static_cast<char>('0' + n / 10 % 10));
    out += QLatin1Char(static_cast<char>('0' + n % 10));
}

// Week of the year with weeks beginning on Sunday and 1 January in week 1.
int sundayWeek(const QDate& date)
{
    // With 1 January on a Saturday the offset is 6, so 1 January gives (0 + 6) / 7 + 1 = 1 and the
    // Sunday after it gives (1 + 6) / 7 + 1 = 2.
    const int offset = QDate(date.year(), 1, 1).dayOfWeek() % 7;  // Sunday 0
    return (date.dayOfYear() - 1 + offset) / 7 + 1;
}

// Works in two passes because the hour's twelve-hour form depends on whether am/pm or a/p appears
// anywhere, even after the hour.
QString formatPattern(const QDateTime& value, const QString& pattern, const QLocale& locale)
{
    struct Piece {
        std::optional<Field> field;
        QStringView text;  // a literal, or the pattern text a half-day mark was written with
    };
    const QStringView view(pattern);
    std::vector<Piece> pieces;
    pieces.reserve(static_cast<size_t>(pattern.size()));
    bool twelveHour = false;
    for (qsizetype i = 0; i < pattern.size();) {
        const QChar c = pattern[i];
        // A backslash makes the next character a literal; a trailing backslash adds nothing.
        if (c == QLatin1Char('\\')) {
            pieces.push_back({std::nullopt, view.mid(i + 1, 1)});
            i += 2;
            continue;
        }
        // An unclosed quote takes the rest of the pattern as literal text.
        if (c == QLatin1Char('"')) {
            const qsizetype close = pattern.indexOf(QLatin1Char('"'), i + 1);
            const qsizetype end = close < 0 ? pattern.size() : close;
            pieces.push_back({std::nullopt, view.mid(i + 1, end - i - 1)});
            i = end + 1;
            continue;
        }
        bool matched = false;
        // Only entries starting with the same letter are compared, and the comparison ignores
        // case, so "DD" reads the same as "dd".
        const char16_t lower = c.toLower().unicode();
        for (const auto& [text, field] : kPatternFields) {
            const QLatin1String name(text);
            if (name.front() != QLatin1Char(lower) || view.mid(i, name.size()).compare(name, Qt::CaseInsensitive) != 0)
                continue;
            pieces.push_back({field, view.mid(i, name.size())});
            twelveHour = twelveHour || field == Field::HalfDay || field == Field::HalfDayLetter;
            i += name.size();
            matched = true;
            break;
        }
        if (!matched) {
            pieces.push_back({std::nullopt, view.mid(i, 1)});
            ++i;
        }
    }

    const QDate date = value.date();
    const QTime time = value.time();
    // In twelve-hour form, hour 0 gives 12, 12 stays 12 and 13 gives 1.
    const int hour = twelveHour ? (time.hour() % 12 == 0 ? 12 : time.hour() % 12) : time.hour();
    const bool pm = time.hour() >= 12;
    QString out;
    out.reserve(2 * pattern.size());
    bool afterHour = false;
    for (const Piece& piece : pieces) {
        if (!piece.field) {
            out += piece.text;
            continue;
        }
        Field field = *piece.field;
        // An m or mm right after h or hh means minutes. Separators and literals between them do
        // not break the link, so "hh:mm" and "h m" both give hour and minutes, while any other
        // field resets it.
        if (afterHour && field == Field::Month)
            field = Field::Minute;
        else if (afterHour && field == Field::Month2)
            field = Field::Minute2;
        if (field != Field::DateSeparator && field != Field::TimeSeparator)
            afterHour = field == Field::Hour || field == Field::Hour2;
        switch (field) {
        case Field::Day: out += QString::number(date.day()); break;
        case Field::Day2: appendTwoDigits(out, date.day()); break;
        case Field::DayShort: out += locale.dayName(date.dayOfWeek(), QLocale::ShortFormat); break;
        case Field::DayLong: out += locale.dayName(date.dayOfWeek(), QLocale::LongFormat); break;
        case Field::ShortDate: out += formatNamed(value, NamedFormat::ShortDate, locale); break;
        case Field::Month: out += QString::number(date.month()); break;
        case Field::Month2: appendTwoDigits(out, date.month()); break;
        case Field::MonthShort: out += locale.monthName(date.month(), QLocale::ShortFormat); break;
        case Field::MonthLong: out += locale.monthName(date.month(), QLocale::LongFormat); break;
        case Field::DayOfYear: out += QString::number(date.dayOfYear()); break;
        case Field::Year2: appendTwoDigits(out, date.year()); break;
        case Field::Year4: out += QString::number(date.year()); break;
        case Field::Hour: out += QString::number(hour); break;
        case Field::Hour2: appendTwoDigits(out, hour); break;
        case Field::Minute: out += QString::number(time.minute()); break;
        case Field::Minute2: appendTwoDigits(out, time.minute()); break;
        case Field::Second: out += QString::number(time.second()); break;
        case Field::Second2: appendTwoDigits(out, time.second()); break;
        case Field::LongTime: out += formatNamed(value, NamedFormat::LongTime, locale); break;
        case Field::Weekday: out += QString::number(date.dayOfWeek() % 7 + 1); break;
        case Field::Week: out += QString::number(sundayWeek(date)); break;
        case Field::Quarter: out += QString::number((date.month() - 1) / 3 + 1); break;
        // The mark keeps the case it was written in: "am/pm" gives "am" or "pm", "AM/PM" gives
        // "AM" or "PM", and "A/P" gives "A" or "P".
        case Field::HalfDay: out += pm ? piece.text.mid(3, 2) : piece.text.left(2); break;
        case Field::HalfDayLetter: out += pm ? piece.text.mid(2, 1) : piece.text.left(1); break;
        // The separators come from the locale's short formats, not from the pattern, so "/" may
        // come out as '.' or '-'.
        case Field::DateSeparator:
            out += separatorOf(locale.dateFormat(QLocale::ShortFormat), QLatin1Char('/'));
            break;
        case Field::TimeSeparator:
            out += separatorOf(locale.timeFormat(QLocale::ShortFormat), QLatin1Char(':'));
            break;
        }
    }
    return out;
}

}  // namespace

// Case-insensitive, so "Short Date" is found too; anything else gives nullopt.
std::optional<NamedFormat> namedFormat(const QString& name)
{
    for (const auto& [text, format] : kNamedFormats)
        if (name.compare(QLatin1String(text), Qt::CaseInsensitive) == 0)
            return format;
    return std::nullopt;
}

QString formatNamed(const QDateTime& value, NamedFormat format, const QLocale& locale)
{
    const QDate date = value.date();
    const QTime time = value.time();
    switch (format) {
    // Midnight on the zero date has no time, so it shows as the zero date's short date, not as a
    // time.
    case NamedFormat::GeneralDate: {
        // A date alone at midnight, a time alone on the zero date.
        const bool noTime = time == QTime(0, 0);
        const bool noDate = date == QDate(1899, 12, 30);
        if (noDate && !noTime)
            return formatNamed(value, NamedFormat::LongTime, locale);
        const QString day = formatNamed(value, NamedFormat::ShortDate, locale);
        return noTime ? day : day + QLatin1Char(' ') + formatNamed(value, NamedFormat::LongTime, locale);
    }
    case NamedFormat::LongDate: return locale.toString(date, locale.dateFormat(QLocale::LongFormat));
    case NamedFormat::MediumDate: return locale.toString(date, mediumDateFormat(locale));
    case NamedFormat::ShortDate: return locale.toString(date, shortDateFormat(locale));
    case NamedFormat::LongTime: return locale.toString(time, timeFormat(locale, QLocale::LongFormat));
    // Qt's hh shows twelve-hour hours here because AP appears in the same format.
    case NamedFormat::MediumTime: {
        // Twelve-hour hours and minutes with the half-day mark.
        const QString separator(separatorOf(locale.timeFormat(QLocale::ShortFormat), QLatin1Char(':')));
        return locale.toString(time, QStringLiteral("hh'") + separator + QStringLiteral("'mm AP"));
    }
    case NamedFormat::ShortTime: return locale.toString(time, timeFormat(locale, QLocale::ShortFormat));
    }
    return QString();
}

// An empty pattern is checked first, so it never reaches namedFormat or the pattern parser.
QString formatDate(const QDateTime& value, const QString& pattern, const QLocale& locale)
{
    if (pattern.isEmpty())
        return formatNamed(value, NamedFormat::GeneralDate, locale);
    if (const auto named = namedFormat(pattern))
        return formatNamed(value, *named, locale);
    return formatPattern(value, pattern, locale);
}

}  // namespace commands
