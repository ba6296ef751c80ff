#pragma once
// The memo pad's window title. It always holds "RA - DuvoVod": the program looks for
// that text among the running windows to tell whether the memo pad is open.
#include "common/AddOnEnvironment.h"
#include "tpnote/NoteStore.h"

#include <QString>

namespace tpnote {

inline const QString kTitleMark = QStringLiteral("RA - DuvoVod");

// "Memo Pad RA - DuvoVod - Profile: Caption"; an unknown profile name or an empty caption
// gives "Profile 1" or "Button 13"; the general note has no suffix.
QString noteTitle(const NoteKey& key, const QString& profileName, const QString& caption, addons::Language language);

}  // namespace tpnote
