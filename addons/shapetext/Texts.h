/*
 * Each addons::Text pairs an English and a German string for the clipboard-shaping dialog. An '&'
 * marks the keyboard shortcut letter.
 */
#pragma once
// shapetext's user-interface texts in both languages.
#include "common/AddOnEnvironment.h"

namespace shapetext::texts {

inline constexpr addons::Text kTitle{"Format the clipboard text", "Text der Zwischenablage formatieren"};
inline constexpr addons::Text kWidth{"&Line width:", "&Zeilenbreite:"};
// Shown in the width spin box in place of its minimum, -1.
inline constexpr addons::Text kLeave{"leave the lines", "Zeilen lassen"};
inline constexpr addons::Text kJoin{"join each paragraph", "Absätze zusammenfügen"};
inline constexpr addons::Text kSymbols{"&Symbols before each line:", "&Zeichen vor jeder Zeile:"};
inline constexpr addons::Text kPreview{"Preview:", "Vorschau:"};
inline constexpr addons::Text kApply{"&Apply to the clipboard", "Auf die &Zwischenablage anwenden"};
inline constexpr addons::Text kClose{"Close", "Schließen"};
inline constexpr addons::Text kNoText{"The clipboard holds no text.", "Die Zwischenablage enthält keinen Text."};
// Appended directly to the number in the spin box, hence the leading blank.
inline constexpr addons::Text kCharacters{" characters", " Zeichen"};

}  // namespace shapetext::texts
