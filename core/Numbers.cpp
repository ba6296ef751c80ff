/*
 * Reads and writes the numeric texts of the data files. leadingValue scans a number prefix and
 * parses it with the C locale; leadingInt clamps that value to int. The parse functions trim only
 * spaces and tabs, and parseNumber builds on parseReal. The format functions put a blank where a
 * minus would stand, so positive and negative values take the same width.
 */
#include "core/Numbers.h"

#include <QLocale>
#include <cmath>

namespace core {

namespace {
bool isBlank(QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); }

QStringView trimmedBlanks(QStringView text)
{
    qsizetype b = 0, e = text.size();
    while (b < e && isBlank(text[b]))
        ++b;
    while (e > b && isBlank(text[e - 1]))
        --e;
    return text.mid(b, e - b);
}
}  // namespace

// Scans only the numeric prefix: "12.5abc" gives 12.5, "1.2.3" gives 1.2, and "-" or "." alone
// gives 0. An exponent is taken only when digits follow it, so "3E+" reads as 3.
double leadingValue(QStringView text)
{
    qsizetype i = 0;
    while (i < text.size() && isBlank(text[i]))
        ++i;
    const qsizetype start = i;
    if (i < text.size() && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+')))
        ++i;
    bool digits = false, dot = false;
    while (i < text.size()) {
        const QChar c = text[i];
        if (c.unicode() >= '0' && c.unicode() <= '9') {
            digits = true;
        } else if (c == QLatin1Char('.') && !dot) {
            dot = true;
        } else {
            break;
        }
        ++i;
    }
    if (!digits)
        return 0.0;
    // An exponent as the variables' text form writes it: "1E+10".
    if (i + 1 < text.size() && (text[i] == QLatin1Char('E') || text[i] == QLatin1Char('e'))) {
        qsizetype j = i + 1;
        if (text[j] == QLatin1Char('+') || text[j] == QLatin1Char('-'))
            ++j;
        const qsizetype firstDigit = j;
        while (j < text.size() && text[j].unicode() >= '0' && text[j].unicode() <= '9')
            ++j;
        if (j > firstDigit)
            i = j;
    }
    bool ok = false;
    // The C locale makes '.' the decimal point whatever the system locale is.
    const double value = QLocale::c().toDouble(text.mid(start, i - start), &ok);
    return ok ? value : 0.0;
}

// Clamps to the int range before the cast, because casting an out-of-range double is undefined.
// Within range the cast truncates: 2.9 gives 2 and -2.9 gives -2.
int leadingInt(QStringView text)
{
    const double v = leadingValue(text);
    if (v >= 2147483647.0)
        return 2147483647;
    if (v <= -2147483648.0)
        return -2147483647 - 1;
    return static_cast<int>(v);
}

QString formatNumber(int value)
{
    return (value < 0 ? QString::number(value) : QLatin1Char(' ') + QString::number(value)) + QLatin1Char(' ');
}

QString formatSize(int value)
{
    return value < 0 ? QString::number(value) : QLatin1Char(' ') + QString::number(value);
}

QString formatReal(double value)
{
    const QString digits = QString::number(value, 'g', QLocale::FloatingPointShortest);
    // Uses the shortest digits that read back to the same value. -0.0 is not below 0 but has its
    // sign bit set, so it gets no leading blank either.
    return (value < 0 || std::signbit(value) ? digits : QLatin1Char(' ') + digits) + QLatin1Char(' ');
}

QString formatFlag(bool value) { return value ? QStringLiteral("1") : QStringLiteral("0"); }

// Only when no '.' is present are commas read as the decimal point: "0,5" gives 0.5. Infinity and
// NaN are rejected, and a line of blanks gives 0.
std::optional<double> parseReal(QStringView line)
{
    const QStringView t = trimmedBlanks(line);
    if (t.isEmpty())
        return 0.0;
    QString text = t.toString();
    // Files written where the decimal separator is a comma hold "0,5".
    if (!text.contains(QLatin1Char('.')))
        text.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double value = QLocale::c().toDouble(text, &ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<int16_t> parseNumber(QStringView line)
{
    const auto value = parseReal(line);
    if (!value)
        return std::nullopt;
    // nearbyint in the default rounding mode rounds half to even: 2.5 gives 2 and 3.5 gives 4.
    // Values outside the int16_t range fail instead of wrapping.
    const double rounded = std::nearbyint(*value);  // round half to even, like the original conversion
    if (rounded < -32768.0 || rounded > 32767.0)
        return std::nullopt;
    return static_cast<int16_t>(rounded);
}

QString parseField(QStringView line)
{
    const QStringView t = trimmedBlanks(line);
    // A quoted field keeps its commas and ends at the closing quote: ` "a,b", 3` gives "a,b". An
    // unclosed quote takes the rest. An unquoted field ends at the first comma and is trimmed: ` x
    // , y` gives "x".
    if (t.startsWith(QLatin1Char('"'))) {
        const qsizetype close = t.indexOf(QLatin1Char('"'), 1);
        return (close < 0 ? t.mid(1) : t.mid(1, close - 1)).toString();
    }
    const qsizetype comma = t.indexOf(QLatin1Char(','));
    return trimmedBlanks(comma < 0 ? t : t.left(comma)).toString();
}

}  // namespace core
