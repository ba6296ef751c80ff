#pragma once
// The volume control's window: the default output's volume on a slider and its mute
// switch; the standard window names the output and shows the volume in per cent. The
// title always says the volume ("Volume: 40%", "Volume: muted").
#include "loudness/StartFlags.h"

#include <QWidget>

class QCheckBox;
class QLabel;
class QSlider;
class QSystemTrayIcon;

namespace loudness {

class OutputVolume;

class LoudnessWindow : public QWidget {
public:
    LoudnessWindow(OutputVolume& volume, const StartFlags& flags);

    // Shows the window as the flags ask: in the tray (when there is one), or on screen.
    void start();
    // Shows the window in front, from the tray too.
    void bringUp();

private:
    void showState(const QString& output, int percent, bool muted);
    void showUnavailable();
    void toggleFromTray();

    OutputVolume& volume_;
    StartFlags flags_;
    QSlider* slider_ = nullptr;
    QCheckBox* mute_ = nullptr;
    QLabel* output_ = nullptr;   // standard window only
    QLabel* percent_ = nullptr;  // standard window only
    QSystemTrayIcon* tray_ = nullptr;
    bool updating_ = false;  // the controls follow the server: no request back
};

}  // namespace loudness
