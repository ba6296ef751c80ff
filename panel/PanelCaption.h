#pragma once
// What the panel's title shows while the pointer is over a button.
#include "core/ProfileStore.h"

#include <QString>

namespace panel {

// With `toolTipAsTitle`: the button's tool tip, else the start of its left macro with its
// right macro; otherwise (or for a button with neither) the profile name.
QString hoverCaption(const core::Button& button, bool toolTipAsTitle, const QString& profileName);

}  // namespace panel
