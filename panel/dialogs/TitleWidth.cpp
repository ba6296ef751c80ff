#include "panel/dialogs/TitleWidth.h"

#include <QApplication>
#include <QFontMetrics>

namespace panel {

namespace {
// The window's icon and its minimise, maximise and close buttons, with their spacing.
constexpr int kTitleBarRoom = 110;
}  // namespace

int titleBarWidth(const QString& title)
{
    // Title bars draw in a bold face of about the desktop's font size.
    QFont font = QApplication::font();
    font.setBold(true);
    return QFontMetrics(font).horizontalAdvance(title) + kTitleBarRoom;
}

}  // namespace panel
