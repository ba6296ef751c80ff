#pragma once
// Run-time state kept beside the profile store; never saved.
#include <QString>

namespace core {

inline const QString kProgramVersion = QStringLiteral("8.7.3");
constexpr int kClipboardHistoryLimit = 10000;

struct RunState {
    int currentProfile = 0;
    int currentButton = 0;
    int currentMouseButton = 1;  // 1 left, 2 right
    int PickedColour = -1;

    QString ConfigPath;         // configuration file when it is not the default
    bool ConfigRedirected = false;
    QString BackupPath;         // set by a backup for exactly one write
    bool EndUserMode = false;
    bool Borderless = false;
    bool BorderOffRequested = false;
    bool ArrangeMode = false;
    bool FrozenInTray = false;

    bool startClickRequested = false;  // armed from the command line; clicks even with AutoClickOn off
    bool startClickBeep = false;       // the command line named a profile or button that does not exist
    int appliedTaskbarButton = 0;      // TaskbarButton value the taskbar style was last applied with

    int singleStepKeys[2] = {17, 123};
    int compactPanelSendMode = 1;
};

}  // namespace core
