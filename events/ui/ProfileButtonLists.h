#pragma once
// The profile list and button list an event window chooses what it runs with: the ten
// profile names, and the chosen profile's buttons by caption.
#include <QString>
#include <Qt>

class QListWidget;
class QWidget;

namespace core {
struct Store;
}

namespace events {

struct ProfileButtonLists {
    QListWidget* profiles = nullptr;  // object name "profiles"
    QListWidget* buttons = nullptr;   // object name "buttons", empty until filled
};

struct ProfileListsLook {
    int profileRows = 10;  // the heights, in whole rows
    int buttonRows = 20;
    int width = 170;
    QString offEntry;  // a first row of both lists that stands for none; empty: no such row
};

ProfileButtonLists makeProfileButtonLists(const core::Store& store, const ProfileListsLook& look, QWidget* parent);

// Refills `buttons` with the non-empty captions of profile `profile` (0-based; any other
// number lists none), sorted letter case aside, after `offEntry` when that is not empty.
// `caption` is selected, the first row when it is not listed.
void fillButtonList(QListWidget* buttons, const core::Store& store, int profile, const QString& caption,
                    Qt::CaseSensitivity match, const QString& offEntry = {});

// The first row whose text is `text`; the first row when none is, or `text` is empty.
int rowOf(const QListWidget* list, const QString& text, Qt::CaseSensitivity match);

}  // namespace events
