/*
 * Splits the parameter at its first "|". With no "|", indexOf gives -1 and left(-1) keeps the
 * whole text as the language number, so the mode stays History.
 */
#include "pastelog/Request.h"

namespace pastelog {

Request parseRequest(const QString& parameter)
{
    Request request;
    const qsizetype bar = parameter.indexOf(QLatin1Char('|'));
    request.languageNumber = parameter.left(bar).trimmed();
    if (bar >= 0) {
        const QString mode = parameter.mid(bar + 1).trimmed();
        if (mode == QLatin1String("1"))
            request.mode = Mode::Remove;
        else if (mode == QLatin1String("2"))
            request.mode = Mode::Replace;
    }
    return request;
}

}  // namespace pastelog
