/*
 * Each addons::Text gives the English wording first and the German one second, and the code takes
 * one of them with pick(language). An "&" marks the letter that becomes the control's keyboard
 * shortcut.
 */
#pragma once
// pastelog's user-interface texts in both languages.
#include "common/AddOnEnvironment.h"

namespace pastelog::texts {

// The panel recognises its add-on windows by these titles; they stay the same in every language.
inline constexpr char kHistoryTitle[] = "Clip History [SH+F9]";

inline constexpr addons::Text kSearch{"Search", "Suchen"};
inline constexpr addons::Text kCopy{"&Copy to clipboard", "In die &Zwischenablage"};
inline constexpr addons::Text kClose{"Close", "Schließen"};
// %1 is the count of all entries.
inline constexpr addons::Text kEntries{"%1 entries", "%1 Einträge"};
// %1 is the count of matching entries; %2 is the count of all entries.
inline constexpr addons::Text kMatching{"%1 of %2 entries", "%1 von %2 Einträgen"};
inline constexpr addons::Text kNoHistory{"No clipboard history yet: switch on \"Clip History Scanning\" in the preferences.",
                                         "Noch kein Verlauf: \"Clip History Scanning\" in den Einstellungen einschalten."};
// %1 is the system's error text for the file.
inline constexpr addons::Text kUnreadable{"The history could not be read: %1", "Der Verlauf konnte nicht gelesen werden: %1"};
// %1 is the count of entries kept; these are the newest, because the file lists them first.
inline constexpr addons::Text kTruncated{"The history file is too large; its first %1 entries are shown.",
                                         "Die Verlaufsdatei ist zu groß; die ersten %1 Einträge werden gezeigt."};

// These serve as titles both for the edit dialog and for its message that there is no text.
inline constexpr addons::Text kRemoveTitle{"Remove from the clipboard text", "Aus dem Text der Zwischenablage entfernen"};
inline constexpr addons::Text kReplaceTitle{"Replace in the clipboard text", "Im Text der Zwischenablage ersetzen"};
inline constexpr addons::Text kRemoveLabel{"&Remove:", "&Entfernen:"};
inline constexpr addons::Text kFindLabel{"&Find:", "&Suchen:"};
inline constexpr addons::Text kReplaceLabel{"Replace &with:", "Ersetzen &durch:"};
inline constexpr addons::Text kMatchCase{"Match &case", "&Groß-/Kleinschreibung beachten"};
// %1 is the number of non-overlapping changes that replaceEvery counted.
inline constexpr addons::Text kChanges{"%1 occurrences", "%1 Vorkommen"};
inline constexpr addons::Text kResult{"Result:", "Ergebnis:"};
inline constexpr addons::Text kCancel{"Cancel", "Abbrechen"};
inline constexpr addons::Text kNoText{"The clipboard holds no text.", "Die Zwischenablage enthält keinen Text."};

}  // namespace pastelog::texts
