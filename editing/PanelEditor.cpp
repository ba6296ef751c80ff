/*
 * Wires the editor and the panel together in both directions. The constructor fills host_ with
 * lambdas that forward to the panel, and installs its own lambdas into the panel's editor hooks
 * and onRearranged. The destructor clears those again before deleting the window. openAs() creates
 * the frmOptKeys window once; later openings only reselect and raise it.
 */
#include "editing/PanelEditor.h"

#include "core/Session.h"
#include "editing/frmOptKeys.h"
#include "panel/frmMain.h"

namespace editing {

PanelEditor::PanelEditor(core::Session& session, engine::MacroEngine& engine, panel::frmMain& panel, bool canRecord)
    : session_(session), engine_(engine), panel_(panel), canRecord_(canRecord)
{
    // Every host lambda captures this, so each is valid only while this object lives.
    host_.refreshButton = [this](int button) { panel_.refreshButton(button); };
    // After the matrix is rebuilt, the panel's window check is started again.
    host_.MakeMatrix = [this] {
        panel_.MakeMatrix();
        panel_.restartWindowCheck();
    };
    host_.arrangeModeChanged = [this](bool on) { panel_.grid()->setArrangeMode(on); };
    host_.flashEditedButton = [this](bool on) { panel_.setFlashing(on); };
    host_.editingPointer = [this](bool on) { panel_.setEditingPointer(on); };
    host_.switchToBordered = [this] { return panel_.switchToBordered(); };
    host_.switchBackToBorderless = [this] { panel_.switchBackToBorderless(); };
    host_.showPanelNormal = [this] {
        if (panel_.isMinimized() || panel_.isHidden())
            panel_.restorePanel();
    };
    host_.stopWindowCheck = [this] { panel_.stopWindowCheck(); };
    host_.panelGeometry = [this] { return panel_.frameGeometry(); };
    host_.panelAway = [this](bool away) { panel_.setAway(away); };

    panel_.editor.open = [this](bool fromPanelMenu) { open(fromPanelMenu); };
    panel_.editor.buttonSelected = [this] {
        // window_ is a QPointer, so it reads null once the window is destroyed, and these hooks
        // then do nothing.
        if (window_)
            window_->buttonSelected();
    };
    panel_.onRearranged = [this] {
        if (window_)
            window_->EnableOK();
    };
}

PanelEditor::~PanelEditor()
{
    // The panel's hooks are cleared first, so the panel cannot call back into this object after it
    // is gone. Deleting null does nothing when the window is already closed.
    panel_.editor = {};
    panel_.onRearranged = nullptr;
    delete window_.data();
}

frmOptKeys* PanelEditor::window() const { return window_.data(); }

void PanelEditor::open(bool fromPanelMenu)
{
    openAs(static_cast<int>(fromPanelMenu ? frmOptKeys::Opening::PanelMenu : frmOptKeys::Opening::ButtonMenu));
}

void PanelEditor::openForCommand() { openAs(static_cast<int>(frmOptKeys::Opening::Command)); }

void PanelEditor::openAs(int opening)
{
    const auto how = static_cast<frmOptKeys::Opening>(opening);
    if (window_) {
        // Already open: show the button asked for.
        if (how == frmOptKeys::Opening::PanelMenu)
            session_.run.currentButton = 0;
        window_->buttonSelected();
        window_->raise();
        window_->activateWindow();
        return;
    }
    // memory_ belongs to this object, so what the editor keeps survives closing and reopening the
    // window.
    window_ = frmOptKeys::open(session_, engine_, host_, memory_, how);
    window_->setRecorderAvailable(canRecord_);
    // Opened by a click on the panel, which keeps no keyboard focus: the window manager
    // may leave the focus where it was unless the editor asks for it.
    window_->raise();
    window_->activateWindow();
}

}  // namespace editing
