/*
 * Each addons::Text holds an English and a German string, and pick(language) returns the one for
 * the program's language. An '&' marks the letter Qt underlines as the keyboard shortcut of a
 * label or button. A "%1" is a placeholder for a value given where the text is used.
 */
#pragma once
// recolor's user-interface texts in both languages.
#include "common/AddOnEnvironment.h"

namespace recolor::texts {

inline constexpr addons::Text kTitle{"Colors Change", "Farben ändern"};
// "%1" takes a number. kChooserTitle below has the same strings but is its own constant.
inline constexpr addons::Text kColour{"Colour %1", "Farbe %1"};
// The "%1" here wraps a label such as one made from kColour.
inline constexpr addons::Text kFixed{"%1 (fixed)", "%1 (fest)"};
inline constexpr addons::Text kValue{"&Colour:", "&Farbe:"};
inline constexpr addons::Text kChoose{"C&hoose...", "&Auswählen..."};
inline constexpr addons::Text kSample{"Sample", "Beispiel"};
inline constexpr addons::Text kSampleLabel{"Button:", "Taste:"};
inline constexpr addons::Text kTextColour{"&Text colour:", "&Textfarbe:"};
inline constexpr addons::Text kBuiltIn{"&Built-in colours", "&Standardfarben"};
inline constexpr addons::Text kApply{"A&pply", "Ü&bernehmen"};
inline constexpr addons::Text kCancel{"Cancel", "Abbrechen"};
inline constexpr addons::Text kChooserTitle{"Colour %1", "Farbe %1"};
inline constexpr addons::Text kSaved{"Saved. \"Colors Refresh\" shows the colours on the panel.",
                                     "Gespeichert. \"Colors Refresh\" zeigt die Farben auf der Tastenleiste."};
inline constexpr addons::Text kNotSaved{"Colors.dat could not be written: %1", "Colors.dat konnte nicht geschrieben werden: %1"};
// In both read messages "%1" takes the reason the file fell short.
inline constexpr addons::Text kUnreadable{"Colors.dat could not be read (%1); the built-in colours are shown.",
                                          "Colors.dat konnte nicht gelesen werden (%1); die Standardfarben werden gezeigt."};
inline constexpr addons::Text kPartial{"Colors.dat is incomplete (%1); the rest are built-in colours.",
                                       "Colors.dat ist unvollständig (%1); der Rest sind Standardfarben."};

}  // namespace recolor::texts
