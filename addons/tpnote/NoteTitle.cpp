/*
 * Builds the memo pad's window title. It always contains the title mark, plus a profile and button
 * suffix when the note belongs to a button.
 */
#include "tpnote/NoteTitle.h"

namespace tpnote {

namespace {

constexpr addons::Text kMemoPad{"Memo Pad", "Notizblock"};
constexpr addons::Text kProfile{"Profile %1", "Profil %1"};
constexpr addons::Text kButton{"Button %1", "Taste %1"};

}  // namespace

QString noteTitle(const NoteKey& key, const QString& profileName, const QString& caption, addons::Language language)
{
    QString title = kMemoPad.pick(language) + QLatin1Char(' ') + kTitleMark;
    if (!key)
        return title;
    const QString profile = profileName.trimmed().isEmpty() ? kProfile.pick(language).arg(key->profile + 1) : profileName.trimmed();
    // A caption is simplified, which collapses inner blanks and line breaks; the profile name is
    // only trimmed. Empty ones give numbered fallbacks, such as "Button 13" for index 12.
    const QString button = caption.trimmed().isEmpty() ? kButton.pick(language).arg(key->button + 1) : caption.simplified();
    return title + QStringLiteral(" - ") + profile + QStringLiteral(": ") + button;
}

}  // namespace tpnote
