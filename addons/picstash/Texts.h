/*
 * Holds each text of the image-memory window as an addons::Text pair, the first English and the
 * second German, with pick choosing one by language; only the title is a plain string. An
 * ampersand marks a button's keyboard accelerator, and each language places its own. The
 * placeholders are filled with arg: %1 is the slot number in the slot messages, and %2 is the
 * error text.
 */
#pragma once
// picstash's user-interface texts in both languages.
#include "common/AddOnEnvironment.h"

namespace picstash::texts {

// The panel recognises its add-on windows by these titles; they stay the same in every language.
inline constexpr char kTitle[] = "Image Memory [F9]";

inline constexpr addons::Text kStore{"&Store clipboard picture", "Bild der Zwischenablage &speichern"};
inline constexpr addons::Text kToClipboard{"&To clipboard", "In die &Zwischenablage"};
inline constexpr addons::Text kOpen{"&Open file...", "Datei ö&ffnen..."};
inline constexpr addons::Text kDelete{"&Delete", "&Löschen"};
inline constexpr addons::Text kClose{"Close", "Schließen"};
inline constexpr addons::Text kEmpty{"empty", "leer"};
inline constexpr addons::Text kTooLarge{"too large", "zu groß"};
inline constexpr addons::Text kUnreadable{"unreadable", "unlesbar"};
inline constexpr addons::Text kNoPicture{"The clipboard holds no picture.", "Die Zwischenablage enthält kein Bild."};
inline constexpr addons::Text kStored{"Picture %1 stored.", "Bild %1 gespeichert."};
inline constexpr addons::Text kOnClipboard{"Picture %1 is on the clipboard.", "Bild %1 ist in der Zwischenablage."};
inline constexpr addons::Text kDeleted{"Picture %1 deleted.", "Bild %1 gelöscht."};
inline constexpr addons::Text kNotStored{"Picture %1 could not be stored: %2", "Bild %1 konnte nicht gespeichert werden: %2"};
inline constexpr addons::Text kNotDeleted{"Picture %1 could not be deleted: %2", "Bild %1 konnte nicht gelöscht werden: %2"};
inline constexpr addons::Text kNotRead{"%1 could not be read: %2", "%1 konnte nicht gelesen werden: %2"};
inline constexpr addons::Text kFileTooLarge{"%1 is too large.", "%1 ist zu groß."};
inline constexpr addons::Text kOpenTitle{"Picture for slot %1", "Bild für Platz %1"};
// Qt file-dialog filter format: the filters are separated by ";;", and each is a label followed by
// its patterns in parentheses. The patterns are the same in both languages.
inline constexpr addons::Text kPictures{"Pictures (*.bmp *.png *.jpg *.jpeg *.gif *.ico);;All files (*)",
                                        "Bilder (*.bmp *.png *.jpg *.jpeg *.gif *.ico);;Alle Dateien (*)"};

}  // namespace picstash::texts
