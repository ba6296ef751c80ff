#pragma once
// What the button editor asks of the panel. The panel fills these hooks; any hook may
// be left empty (then that step does nothing). The editor itself sets
// Session::run.ArrangeMode and the run's panel-menu block.
#include <QRect>
#include <functional>

namespace editing {

struct EditorHost {
    // Redraws one panel button from the store: caption, tool tip, colours.
    std::function<void(int button)> refreshButton;
    // Rebuilds and draws the whole matrix (and restarts the panel's window check).
    std::function<void()> MakeMatrix;
    // ArrangeMode changed: a click selects a button for editing, buttons can be dragged.
    std::function<void(bool on)> arrangeModeChanged;
    // Starts or stops the flashing of the current button.
    std::function<void(bool on)> flashEditedButton;
    // Every panel button shows the editing mouse pointer (true) or the default one.
    std::function<void(bool editing)> editingPointer;
    // Switches a borderless panel to its bordered form; true when it was borderless.
    std::function<bool()> switchToBordered;
    // Switches the panel back to the borderless form.
    std::function<void()> switchBackToBorderless;
    // Shows the panel in the normal window state.
    std::function<void()> showPanelNormal;
    // Stops the panel's foreground-window check while the editor opens.
    std::function<void()> stopWindowCheck;
    // The panel's frame in screen pixels (the editor opens above or below it).
    std::function<QRect()> panelGeometry;
    // While recording: the panel moves below the screen and its polls rest, so nothing
    // of it gets recorded or runs meanwhile; false puts both back.
    std::function<void(bool away)> panelAway;
};

}  // namespace editing
