#pragma once
// The automatic profile switch: the window in front names the profile the panel shows,
// and with auto-hide the panel goes away where no profile belongs. Pure rules; the
// panel carries the decision out.
#include "core/ProfileStore.h"

#include <QString>
#include <QStringList>
#include <array>

namespace panel {

// How much of the title in front is looked at.
constexpr int kSwitchTitleBuffer = 128;

struct AutoSwitchState {
    bool frozen = false;  // "Freeze on Screen" or "Freeze in Systray" checked, or FrozenInTray
    bool autoSwitch = false;
    bool autoHide = false;
    bool arrangeMode = false;
    QStringList ownCaptions;  // the panel's (and the mirror's) caption: never a reason to switch
    QString lastChecked;      // the title of the last evaluation
};

struct AutoSwitchDecision {
    enum class Kind {
        Skip,     // nothing evaluated; the last checked title stays
        Switch,   // show the panel (if auto-hidden) on `profile` and rebuild
        Hide,     // no profile belongs to the title: auto-hide
        Nothing,  // evaluated, no match, no auto-hide
    };
    Kind kind = Kind::Skip;
    int profile = -1;
    QString lastChecked;
    bool operator==(const AutoSwitchDecision&) const = default;
};

AutoSwitchDecision decideAutoSwitch(const QString& title, const AutoSwitchState& state,
                                    const std::array<core::Profile, core::kProfileCount>& profiles);

}  // namespace panel
