#pragma once
// Window managers draw a window's title in their own bar, beside the window's icon and
// buttons, and cut what does not fit: a window that is to show its whole title must be
// at least this wide.
#include <QString>

namespace panel {

// Pixels a window needs to show `title` whole in its title bar.
int titleBarWidth(const QString& title);

}  // namespace panel
