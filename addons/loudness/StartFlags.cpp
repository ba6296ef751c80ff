/*
 * Turns the start parameter into StartFlags. Anything other than "P/" and four digits of 0 or 1,
 * after trimming, leaves every flag off.
 */
#include "loudness/StartFlags.h"

namespace loudness {

StartFlags parseStartFlags(const QString& parameter)
{
    const QString p = parameter.trimmed();
    if (p.size() != 6 || !p.startsWith(QLatin1String("P/"), Qt::CaseInsensitive))
        return {};
    for (qsizetype i = 2; i < 6; ++i)
        if (p[i] != QLatin1Char('0') && p[i] != QLatin1Char('1'))
            return {};
    // Flag n sits at index 1 + n, so "P/0011" sets flags 3 and 4.
    const auto on = [&p](int flag) { return p[1 + flag] == QLatin1Char('1'); };
    StartFlags flags;
    flags.trayIcon = on(1);
    flags.startInTray = on(1) && on(2);
    flags.small = on(3);
    flags.onTop = on(4);
    return flags;
}

}  // namespace loudness
