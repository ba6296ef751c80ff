#pragma once
// The task list as text: what `endproc LIST` puts on the clipboard.
#include <QString>
#include <QStringList>

namespace endproc {

// One window title per line (LF after each), in the order given; untitled windows are
// left out, as they name no program a user could recognise.
QString windowListText(const QStringList& titles);

// True for the parameter that asks for the list on the clipboard ("LIST", any case).
bool isListRequest(const QString& parameter);

}  // namespace endproc
