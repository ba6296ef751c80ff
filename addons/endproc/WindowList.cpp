#include "endproc/WindowList.h"

namespace endproc {

QString windowListText(const QStringList& titles)
{
    QString text;
    for (const QString& title : titles) {
        QString line = title;
        // A title with a line break would read as two windows.
        line.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
        if (!line.trimmed().isEmpty())
            text += line + QLatin1Char('\n');
    }
    return text;
}

bool isListRequest(const QString& parameter)
{
    return parameter.trimmed().compare(QLatin1String("LIST"), Qt::CaseInsensitive) == 0;
}

}  // namespace endproc
