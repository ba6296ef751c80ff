#pragma once
// Window events: a window whose title matches a memory's text comes to the front, leaves
// it or is closed, and the memory's button runs. The memories live in the store
// (Settings::WindowEvents, WindowEventsOn); this part decides which of them fire. It is
// told about every change of the window in front, of its title and of the window list
// (evaluate()); nothing is polled.
#include "core/ProfileStore.h"
#include "platform/Desktop.h"

#include <QString>
#include <QStringList>
#include <array>
#include <functional>

namespace core {
struct Session;
}

namespace events {

// The fields of a window-event memory by name.
namespace windowevent {
enum Text { ProfileName = 0, ButtonCaption = 1, TitleText = 2 };
enum Number { MemoryOn = 0, JokerMode = 1, IgnoreCase = 2, TopBackMode = 3, OpenCloseOnly = 4, StateCondition = 5 };
// JokerMode: where the memory's text may stand in the title.
enum Joker { Contains = 0, EndsWith = 1, BeginsWith = 2, Equals = 3 };
// TopBackMode.
enum TopBack { ComesToTop = 0, GoesToBackground = 1, TopAndBack = 2 };
// StateCondition.
enum State { AnySize = 0, NormalOnly = 1, MaximizedOnly = 2 };
}  // namespace windowevent

constexpr int kWindowEventCount = 10;

// The memory's text stands in the title where its joker mode says (case folded when the
// memory ignores case). An empty text matches nothing: such a memory is not armed.
bool titleMatchesMemory(const QString& title, const core::WindowEvent& memory);
// Switched on and with a title text: the memory can fire.
bool isArmed(const core::WindowEvent& memory);
// The size state of the window passes the memory's condition.
bool statePasses(const core::WindowEvent& memory, platform::ShowState state);

class WindowEventWatcher {
public:
    struct Hooks {
        // Run the memory's button (the caller may queue it; runs go one after the other).
        std::function<void(int memory)> fire;
        // A dialog of the program is open or the button editor arranges the panel.
        std::function<bool()> blocked;
        // True while the memory's run is queued or going: it does not fire again meanwhile.
        std::function<bool(int memory)> busy;
        // Title prefixes of the program's own panels (the main panel first).
        std::function<QStringList()> ownCaptions;
        // The panel came to the front while no evaluation ran: clear the dialog-open flag
        // and the panel-menu block.
        std::function<void()> clearDialogFlags;
    };
    WindowEventWatcher(core::Session& session, platform::Desktop& desktop, Hooks hooks);

    // Runs the steps once; call it on every change of the window in front, its title and
    // the window list. A call made from inside a fired run is done after the current one.
    void evaluate();

    // For tests and the window's status: the title a memory waits to see leave ("" = none).
    const QString& rememberedTitle(int memory) const { return remembered_.at(memory).title; }
    const QString& previousTitle() const { return previousTitle_; }

private:
    struct Remembered {
        QString title;               // "" = nothing remembered
        platform::WindowId window = 0;  // the window that had it
    };
    void pass();
    void leavingChecks(platform::WindowId front, const QString& title, bool on);
    bool isOwnPanel(const QString& title) const;
    bool titleChangeEvaluation(platform::WindowId front, const QString& title);
    bool windowWithTitleExists(const QString& title);
    QString fullTitle(platform::WindowId window);
    void fire(int memory);

    core::Session& session_;
    platform::Desktop& desktop_;
    Hooks hooks_;
    std::array<Remembered, kWindowEventCount> remembered_{};
    QString previousTitle_;              // the title in front at the last evaluation
    platform::WindowId previousWindow_ = 0;  // the window that had it
    std::array<bool, kWindowEventCount> firedThisPass_{};
    bool evaluating_ = false;
    bool again_ = false;
};

}  // namespace events
