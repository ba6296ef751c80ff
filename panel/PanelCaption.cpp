/*
 * Picks the title for a hovered button; only the first 100 characters of the left macro are used,
 * and the right macro in full.
 */
#include "panel/PanelCaption.h"

namespace panel {

namespace {
constexpr int kMacroChars = 100;  // of the left macro
}

QString hoverCaption(const core::Button& button, bool toolTipAsTitle, const QString& profileName)
{
    if (!toolTipAsTitle || (button.ToolTip.isEmpty() && button.LeftMacro.isEmpty()))
        return profileName;
    if (!button.ToolTip.isEmpty())
        return button.ToolTip;
    return button.LeftMacro.left(kMacroChars) + QStringLiteral(" / ") + button.RightMacro;
}

}  // namespace panel
