#include "engine/Params.h"

#include "core/Numbers.h"

#include <QLocale>
#include <algorithm>
#include <cmath>

namespace engine {

QString& ReplaceAll(QString& text, const QString& find, const QString& replacement)
{
    const QString what = find.isEmpty() ? QStringLiteral("&") : find;
    static const QString marker = QString(QChar(254)) + QChar(253) + QChar(255);
    text.replace(what, marker, Qt::CaseInsensitive);
    text.replace(marker, replacement);
    return text;
}

QString CommaToDot(QString text) { return text.replace(QLatin1Char(','), QLatin1Char('.')); }
QString DotToComma(QString text) { return text.replace(QLatin1Char('.'), QLatin1Char(',')); }

qsizetype FindParamEnd(const QString& textAfterName)
{
    const QString text = textAfterName + QStringLiteral("}{");
    qsizetype offset = 0;
    QStringView rest(text);
    while (true) {
        const qsizetype close = rest.indexOf(QLatin1Char('}'));
        const qsizetype open = rest.indexOf(QLatin1Char('{'));
        if (close < 0)
            return -1;
        if (open < 0 || close < open)
            return offset + close;  // the length of the text when nothing closes it
        // A group in braces: continue behind its closing brace.
        offset += close + 1;
        rest = rest.mid(close + 1);
    }
}

double lenientNumber(const QString& text)
{
    const QString t = text.trimmed();
    if (t.startsWith(QLatin1String("&H"), Qt::CaseInsensitive)) {
        qsizetype end = 2;
        while (end < t.size() && isxdigit(t[end].toLatin1()))
            ++end;
        bool ok = false;
        const qlonglong value = t.mid(2, end - 2).toLongLong(&ok, 16);
        return ok ? static_cast<double>(value) : 0.0;
    }
    // A number too large for a double ("1e309") reads like a word: no number.
    const double value = core::leadingValue(t);
    return std::isfinite(value) ? value : 0.0;
}

int wholeInt(double value)
{
    if (!(value == value))
        return 0;
    return static_cast<int>(std::clamp(std::trunc(value), -1e9, 1e9));  // room for small offsets
}

int roundedInt(double value) { return wholeInt(std::round(value)); }

std::optional<double> strictNumber(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    bool ok = false;
    const double value = QLocale::c().toDouble(t, &ok);
    // "nan", "inf" and overflowing texts convert, but name no number a command can use.
    return ok && std::isfinite(value) ? std::optional<double>(value) : std::nullopt;
}

}  // namespace engine
