/*
 * Formats pointer positions as MOUSE.GO.SET commands and keeps them in a list. When the list is
 * full, the oldest command is dropped, and the whole list can be joined with CR LF for copying.
 */
#include "pointerlog/PositionList.h"

namespace pointerlog {

QString goSetCommand(QPoint position)
{
    return QStringLiteral("{/MOUSE.GO.SET %1,%2}").arg(position.x()).arg(position.y());
}

QString PositionList::take(QPoint position)
{
    if (commands_.size() >= kMostPositions)
        commands_.removeFirst();
    commands_.append(goSetCommand(position));
    return commands_.back();
}

QString PositionList::allCommands() const { return commands_.join(QStringLiteral("\r\n")); }

}  // namespace pointerlog
