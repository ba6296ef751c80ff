#pragma once
// Gives a window's controls the program's own texts (core/OwnTexts) in the current
// language: labels, buttons, boxes, group titles, tabs, menu entries, tool tips and the
// window title whose English caption the table knows. Each control keeps its English
// caption, so a later switch back to English finds it again; a caption the program has
// set anew since counts as the new English one.
class QWidget;

namespace core {
struct Session;
}

namespace panel {

void applyOwnTexts(QWidget* root, bool german);
void applyOwnTexts(QWidget* root, const core::Session& session);

}  // namespace panel
