/*
 * Each Text holds the English label first, then the German one; an & marks the following letter as
 * the button's keyboard shortcut in Qt.
 */
#pragma once
// endproc's user-interface texts in both languages.
#include "common/AddOnEnvironment.h"

namespace endproc::texts {

inline constexpr addons::Text kTitle{"Task List", "Taskliste"};
inline constexpr addons::Text kSwitchTo{"&Switch to", "&Wechseln zu"};
inline constexpr addons::Text kMinimize{"&Minimize", "&Minimieren"};
inline constexpr addons::Text kCopy{"&Copy list", "Liste &kopieren"};
inline constexpr addons::Text kRefresh{"&Refresh", "&Aktualisieren"};
inline constexpr addons::Text kClose{"Close", "Schließen"};
// refresh fills %1 with the list's count, so seven entries read "7 windows".
inline constexpr addons::Text kCount{"%1 windows", "%1 Fenster"};

}  // namespace endproc::texts
