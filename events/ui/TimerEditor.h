#pragma once
// The timer editor: the ten timer memories, edited in place.
#include "events/TimerFile.h"

#include <QDateTime>
#include <QString>
#include <functional>

class QWidget;

namespace core {
struct Session;
}
namespace engine {
class MacroEngine;
}

namespace events {
// What the timer editor needs from the program that owns the memories and the poll.
struct TimerEditorHost {
    TimerEvents* memories = nullptr;        // edited in place, as the window changes them
    QString path;                           // Profiles/Timer.dat
    std::function<QDateTime()> now;         // the wall clock (the desktop's currentDateTime)
    std::function<void()> requestYearAdjust; // an arrow press: a passed once-date moves to next year
    std::function<void()> accepted;         // after OK wrote the file: restart the poll, refresh menus
};
// Opens the timer editor modally. True when it was closed with OK.
bool openTimerEditor(core::Session& session, engine::MacroEngine& engine, TimerEditorHost& host, QWidget* parent);
}  // namespace events
