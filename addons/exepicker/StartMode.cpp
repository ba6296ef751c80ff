/*
 * Maps start parameters to a Mode and a Mode back to its parameter.
 */
#include "exepicker/StartMode.h"

namespace exepicker {

Mode modeOf(const QStringList& arguments)
{
    // The first "/P" or "/B" wins, in any case and with blanks trimmed; no arguments give Edit.
    for (const QString& argument : arguments) {
        if (argument.trimmed().compare(QLatin1String("/P"), Qt::CaseInsensitive) == 0)
            return Mode::PopUp;
        if (argument.trimmed().compare(QLatin1String("/B"), Qt::CaseInsensitive) == 0)
            return Mode::Buttons;
    }
    return Mode::Edit;
}

QString parameterOf(Mode mode)
{
    // Edit maps to an empty string, which modeOf reads back as Edit.
    return mode == Mode::PopUp ? QStringLiteral("/P") : mode == Mode::Buttons ? QStringLiteral("/B") : QString();
}

}  // namespace exepicker
