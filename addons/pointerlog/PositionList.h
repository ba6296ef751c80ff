#pragma once
// The positions taken in the mouse-position window, each as the command that moves the
// pointer there, newest last; a long session is cut at the front.
#include <QPoint>
#include <QStringList>

namespace pointerlog {

constexpr int kMostPositions = 1000;

// "{/MOUSE.GO.SET x,y}" in screen pixels, as the command reads them.
QString goSetCommand(QPoint position);

class PositionList {
public:
    // Adds the position; returns its command. The oldest goes once the list is full.
    QString take(QPoint position);
    const QStringList& commands() const { return commands_; }
    // All commands, one a line (CR LF), for pasting into a macro.
    QString allCommands() const;
    void clear() { commands_.clear(); }

private:
    QStringList commands_;
};

}  // namespace pointerlog
