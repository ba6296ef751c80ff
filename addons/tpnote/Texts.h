/*
 * Each text pairs an English and a German form, and pick chooses one by the program language.
 */
#pragma once
// tpnote's user-interface texts in both languages.
#include "common/AddOnEnvironment.h"

namespace tpnote::texts {

// %1 receives kMaxNoteBytes / 1024, which is 1024 for the current limit.
inline constexpr addons::Text kTooLarge{"This note file is larger than %1 KB and is not a note: it is left as it is.",
                                        "Diese Notizdatei ist größer als %1 KB und keine Notiz: sie bleibt, wie sie ist."};
// %1 receives the read error's description.
inline constexpr addons::Text kUnreadable{"This note could not be read (%1); it is left as it is.",
                                          "Diese Notiz konnte nicht gelesen werden (%1); sie bleibt, wie sie ist."};
inline constexpr addons::Text kNotSaved{"The note could not be saved: %1", "Die Notiz konnte nicht gespeichert werden: %1"};
// Shown in the status line whenever the note loaded normally.
inline constexpr addons::Text kHint{"Notes are saved as you type. {/ME.MEMOPAD} on a button opens that button's note.",
                                    "Notizen werden beim Tippen gespeichert. {/ME.MEMOPAD} auf einer Taste öffnet deren Notiz."};

}  // namespace tpnote::texts
