#pragma once
// How the volume control starts: "P/" and four flags, each 0 or 1.
//   1  a tray icon (a click on it shows or hides the window)
//   2  start in the tray: the window stays hidden until the icon is clicked
//   3  the small window: the slider and the mute switch only
//   4  the window stays on top of the others
// "P/1111" (MCI.VOL.SYSTRAY) starts in the tray; "P/0011" (MCI.VOL.TP) opens the small
// window on top; no parameter (MCI.VOL.STANDARD), or one of another form, opens the
// standard window.
#include <QString>

namespace loudness {

struct StartFlags {
    bool trayIcon = false;
    bool startInTray = false;
    bool small = false;
    bool onTop = false;
};

StartFlags parseStartFlags(const QString& parameter);

}  // namespace loudness
