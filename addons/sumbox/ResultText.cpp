#include "sumbox/ResultText.h"

namespace sumbox {

QString formatResult(double value)
{
    const QString shortest = QString::number(value, 'g', 15);
    const qsizetype e = shortest.indexOf(u'e');
    if (e < 0)
        return shortest;
    // 'g' switches to an exponent below 1e-4 and from 1e15 on; spell out the digits
    // instead as long as the number stays readable (1e-7 up to 1e21).
    const int exponent = shortest.mid(e + 1).toInt();
    if (exponent < -7 || exponent >= 21)
        return shortest;
    QString mantissa = shortest.left(e);
    const bool negative = mantissa.startsWith(u'-');
    if (negative)
        mantissa.remove(0, 1);
    const QString digits = mantissa.remove(u'.');
    const QString spelled = exponent < 0
        ? QStringLiteral("0.") + QString(-exponent - 1, u'0') + digits
        : digits + QString(exponent + 1 - digits.size(), u'0');
    return negative ? u'-' + spelled : spelled;
}

QString joinArguments(const QStringList& arguments)
{
    return arguments.join(u' ').trimmed();
}

QString clipboardText(const QString& expression, const std::optional<double>& value)
{
    return expression + u'=' + (value ? formatResult(*value) : QString());
}

}  // namespace sumbox
