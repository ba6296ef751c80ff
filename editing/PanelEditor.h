#pragma once
// Connects the button editor to the panel: the panel's editor hooks open it, and the
// editor's host hooks act on the panel. One per panel; it keeps what the editor
// remembers between openings while the program runs.
#include "editing/EditorHost.h"
#include "editing/EditorMemory.h"

#include <QPointer>

namespace core {
struct Session;
}
namespace engine {
class MacroEngine;
}
namespace panel {
class frmMain;
}

namespace editing {

class frmOptKeys;

class PanelEditor {
public:
    // Installs itself into the panel's editor hooks; the panel, the session and the
    // engine must outlive it. `canRecord`: the desktop reports global input.
    PanelEditor(core::Session& session, engine::MacroEngine& engine, panel::frmMain& panel, bool canRecord);
    ~PanelEditor();
    PanelEditor(const PanelEditor&) = delete;
    PanelEditor& operator=(const PanelEditor&) = delete;

    // The open editor, or null.
    frmOptKeys* window() const;
    // Opens it (or, when open, shows the current button), as the panel's menus do
    // (`fromPanelMenu`: on button 0) or as the macro command does.
    void open(bool fromPanelMenu);
    void openForCommand();

private:
    void openAs(int opening);

    core::Session& session_;
    engine::MacroEngine& engine_;
    panel::frmMain& panel_;
    bool canRecord_;
    EditorHost host_;
    EditorMemory memory_;
    QPointer<frmOptKeys> window_;
};

}  // namespace editing
