// Entry points of the profile windows that do not belong to one window's file.
#include "editing/profiles/ProfileWindows.h"

#include "core/Session.h"
#include "editing/profiles/frmProfCopy.h"

#include <algorithm>

namespace editing {

bool openProfileCopy(core::Session& session, QWidget* parent)
{
    const int current = std::clamp(session.run.currentProfile, 0, core::kProfileCount - 1);
    frmProfCopy dialog(session, session.store.profiles[current].Name, parent);
    return dialog.exec() == QDialog::Accepted;
}

}  // namespace editing
