#pragma once
// What a running add-on does when a later start hands over to it: its window comes back
// from wherever it was (minimised, behind others) to the front with the focus.
#include <QWidget>

namespace addons {

inline void bringToFront(QWidget* window)
{
    if (window->isMinimized())
        window->showNormal();
    else
        window->show();
    window->raise();
    window->activateWindow();
}

}  // namespace addons
