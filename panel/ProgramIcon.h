#pragma once
// The program's own icon, drawn from the SVG in the tree at the sizes desktops ask for.
#include <QIcon>

namespace panel {

const QIcon& programIcon();

}  // namespace panel
