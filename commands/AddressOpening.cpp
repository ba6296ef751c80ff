/*
 * Turns copied text into an address to open: it trims the text, adds a scheme when there is none
 * and reduces the first bracketed group.
 */
#include "commands/AddressOpening.h"

namespace commands {

QString addressFromCopiedText(const QString& text)
{
    QString address = text.trimmed();
    if (!address.contains(QLatin1Char(':')))
        address.prepend(QStringLiteral("http://"));
    const qsizetype open = address.indexOf(QLatin1Char('['));
    const qsizetype dash = open < 0 ? -1 : address.indexOf(QLatin1Char('-'), open);
    const qsizetype close = dash < 0 ? -1 : address.indexOf(QLatin1Char(']'), dash);
    // The group is reduced only when all three marks appear in that order, so "[en" alone stays as
    // it is.
    if (close >= 0)
        address.replace(open, close - open + 1, address.mid(open + 1, dash - open - 1));
    return address;
}

}  // namespace commands
