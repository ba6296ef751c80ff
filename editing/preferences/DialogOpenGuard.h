#pragma once
// While one of our dialogs is open the event polls pause and the panel's menus wait.
// The flags go back to what they were when the dialog closes, however it closes, so a
// dialog opened from another one does not release the outer one's block.
#include "engine/MacroEngine.h"

namespace editing {

class DialogOpenGuard {
public:
    explicit DialogOpenGuard(engine::EngineState& state)
        : state_(state), dialogOpen_(state.dialogOpen), menuBlock_(state.panelMenuBlock)
    {
        state_.dialogOpen = true;
        state_.panelMenuBlock = true;
    }
    ~DialogOpenGuard()
    {
        state_.dialogOpen = dialogOpen_;
        state_.panelMenuBlock = menuBlock_;
    }
    DialogOpenGuard(const DialogOpenGuard&) = delete;
    DialogOpenGuard& operator=(const DialogOpenGuard&) = delete;

private:
    engine::EngineState& state_;
    bool dialogOpen_;
    bool menuBlock_;
};

}  // namespace editing
