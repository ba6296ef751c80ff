/*
 * Creates and fills two lists: one to pick a profile and one to pick a button of that profile.
 * Both are sized to whole rows measured on the profile list. An optional off entry heads each list
 * as row 0. With it, profile rows lie one below their profile indices. rowOf falls back to row 0,
 * which is the off entry or the first item.
 */
#include "events/ui/ProfileButtonLists.h"

#include "core/ProfileStore.h"

#include <QListWidget>
#include <algorithm>

namespace events {

namespace {

// Whole rows of `rowHeight`.
void setRows(QListWidget* list, int rowHeight, int rows)
{
    // Two frame widths plus two pixels: 5 rows of 20 in a 1-pixel frame gives 104.
    list->setFixedHeight(rowHeight * rows + 2 * list->frameWidth() + 2);
}

QListWidget* makeList(const char* name, QWidget* parent)
{
    auto* list = new QListWidget(parent);
    list->setObjectName(QString::fromLatin1(name));
    return list;
}

}  // namespace

ProfileButtonLists makeProfileButtonLists(const core::Store& store, const ProfileListsLook& look, QWidget* parent)
{
    ProfileButtonLists lists{makeList("profiles", parent), makeList("buttons", parent)};
    if (!look.offEntry.isEmpty())
        lists.profiles->addItem(look.offEntry);
    for (const core::Profile& profile : store.profiles)
        lists.profiles->addItem(profile.Name);
    // Measured on the profile list: the button list is still empty.
    const int rowHeight = std::max(lists.profiles->fontMetrics().height() + 2, lists.profiles->sizeHintForRow(0));
    setRows(lists.profiles, rowHeight, look.profileRows);
    setRows(lists.buttons, rowHeight, look.buttonRows);
    lists.profiles->setFixedWidth(look.width);
    lists.buttons->setFixedWidth(look.width);
    return lists;
}

void fillButtonList(QListWidget* buttons, const core::Store& store, int profile, const QString& caption,
                    Qt::CaseSensitivity match, const QString& offEntry)
{
    buttons->clear();
    if (!offEntry.isEmpty())
        buttons->addItem(offEntry);
    // An out-of-range profile index leaves only the off entry, if there is one.
    if (profile >= 0 && profile < core::kProfileCount) {
        QStringList captions;
        // Buttons with empty captions are left out, and the rest are sorted without regard to
        // case.
        for (const core::Button& button : store.profiles[profile].Buttons)
            if (!button.Caption.isEmpty())
                captions.append(button.Caption);
        captions.sort(Qt::CaseInsensitive);
        buttons->addItems(captions);
    }
    // An unknown or empty caption selects row 0.
    buttons->setCurrentRow(rowOf(buttons, caption, match));
}

// Returns the first matching row; empty text or no match gives 0.
int rowOf(const QListWidget* list, const QString& text, Qt::CaseSensitivity match)
{
    if (!text.isEmpty())
        for (int row = 0; row < list->count(); ++row)
            if (list->item(row)->text().compare(text, match) == 0)
                return row;
    return 0;
}

}  // namespace events
