#pragma once
// The event windows, each opened modally: function keys, keyboard events, the timer
// editor, window events and other events. One header for the program to call.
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

// True when it was closed with OK (the table was written and the temporary switch-off
// taken from the window).
bool openFunctionKeys(core::Session& session, engine::MacroEngine& engine, QWidget* parent);

// True when it was closed with OK.
bool openKeyEvents(core::Session& session, engine::MacroEngine& engine, QWidget* parent);

// What the timer editor needs from the program that owns the memories and the poll.
struct TimerEditorHost {
    TimerEvents* memories = nullptr;        // edited in place, as the window changes them
    QString path;                           // Profiles/Timer.dat
    std::function<QDateTime()> now;         // the wall clock (the desktop's currentDateTime)
    std::function<void()> accepted;         // after OK wrote the file: restart the poll, refresh menus
};
// The ten timer memories, edited in place. True when it was closed with OK.
bool openTimerEditor(core::Session& session, engine::MacroEngine& engine, TimerEditorHost& host, QWidget* parent);

// True when closed with OK (the configuration was written).
bool openWindowEvents(core::Session& session, engine::MacroEngine& engine, QWidget* parent);
// `networkNote`: a line shown while a network kind is chosen, empty for none. After true
// the caller resets the other-event poll, so running-time events may fire again.
bool openOtherEvents(core::Session& session, engine::MacroEngine& engine, QWidget* parent, const QString& networkNote);

}  // namespace events
