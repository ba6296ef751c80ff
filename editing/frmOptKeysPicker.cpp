// The button editor's command picker: groups, the command list, descriptions,
// inserting an entry and the favourites.
#include "core/Paths.h"
#include "core/Session.h"
#include "editing/CommandCatalogue.h"
#include "editing/CommandDescription.h"
#include "editing/EditorMacros.h"
#include "editing/EditorWidgets.h"
#include "editing/Favourites.h"
#include "editing/frmOptKeys.h"
#include "engine/MacroEngine.h"
#include "core/ManualPages.h"

#include <QComboBox>
#include <QLabel>
#include <QMenu>

#include <algorithm>

namespace editing {

namespace {
// Numbers of texts in the session's text table, fetched with session_.text for the description
// line.
constexpr int kNoReferenceText = 360;
constexpr int kUserApplicationsText = 361;

// Each combo item carries its index into commandGroups() as item data, because sorting makes the
// combo row differ from that index; this maps a row back to its group.
const CommandGroup& groupAt(const QComboBox& box, int index)
{
    return commandGroups()[static_cast<size_t>(box.itemData(index).toInt())];
}
}  // namespace

// Puts one item per command group into the combo, labelled by groupName with that group's entry in
// groupTexts_, and makes the dropdown tall enough to show every item without scrolling.
void frmOptKeys::buildGroupBox()
{
    struct Named {
        QString name;
        int group;
    };
    std::vector<Named> named;
    const auto groups = commandGroups();
    for (size_t group = 0; group < groups.size(); ++group)
        named.push_back({groupName(groups[group], groupTexts_[group]), static_cast<int>(group)});
    // Sorted by name, the favourites always first.
    std::stable_sort(named.begin(), named.end(), [&groups](const Named& a, const Named& b) {
        // The stable sort keeps the commandGroups order for names that compare equal ignoring
        // case; with a favourites group named Z and others named b and A, the combo reads Z, A, b.
        const bool aFirst = groups[static_cast<size_t>(a.group)].kind == CommandGroup::Kind::Favourites;
        const bool bFirst = groups[static_cast<size_t>(b.group)].kind == CommandGroup::Kind::Favourites;
        if (aFirst != bFirst)
            return aFirst;
        return a.name.compare(b.name, Qt::CaseInsensitive) < 0;
    });
    groups_->clear();
    for (const Named& entry : named)
        groups_->addItem(entry.name, entry.group);
    groups_->setMaxVisibleItems(groups_->count());
}

// Searches the sorted combo rows rather than commandGroups; with no favourites group it falls back
// to row 0.
int frmOptKeys::favouritesGroupIndex() const
{
    for (int index = 0; index < groups_->count(); ++index)
        if (groupAt(*groups_, index).kind == CommandGroup::Kind::Favourites)
            return index;
    return 0;
}

// Indexes outside the combo, such as -1, are ignored. The favourites are read anew through
// Favourites on each selection, so a list shown after an add or remove reflects what is stored.
void frmOptKeys::selectGroup(int comboIndex)
{
    if (comboIndex < 0 || comboIndex >= groups_->count())
        return;
    groups_->setCurrentIndex(comboIndex);
    const CommandGroup& group = groupAt(*groups_, comboIndex);
    switch (group.kind) {
    case CommandGroup::Kind::Favourites:
        fillList(Favourites(session_.home, session_.userApplications).read());
        break;
    case CommandGroup::Kind::UserApplications:
        fillList(userApplicationEntries(session_.userApplications));
        break;
    case CommandGroup::Kind::Prefix:
        fillList(catalogueEntriesWithPrefix(QLatin1String(group.prefix)));
        break;
    }
}

// The description is refreshed because replacing the items changes the current item.
void frmOptKeys::fillList(const QStringList& entries)
{
    list_->clear();
    list_->addItems(entries);
    updateDescription();
}

void frmOptKeys::updateDescription()
{
    const QListWidgetItem* item = list_->currentItem();
    if (!item || list_->currentRow() < 0) {
        description_->clear();
        return;
    }
    // User application entries have no reference page, so a fixed text naming Profiles/UserApp.dat
    // is shown instead.
    if (groupAt(*groups_, groups_->currentIndex()).kind == CommandGroup::Kind::UserApplications) {
        description_->setText(session_.text(kUserApplicationsText) + QStringLiteral(" Profiles/UserApp.dat"));
        return;
    }
    // Other entries are looked up in the command reference manual file, resolved against the
    // session's home; when nothing is found, the not-found text is shown with the reference path
    // in parentheses.
    const QString reference = core::manual::kFolder + session_.text(core::manual::kCommandReference);
    const std::optional<QString> text = describeEntryFromFile(core::ResolvePath(session_.home, reference), item->text());
    description_->setText(text ? *text : session_.text(kNoReferenceText) + QStringLiteral(" (") + reference + QLatin1Char(')'));
}

void frmOptKeys::insertSelectedEntry()
{
    const QListWidgetItem* item = list_->currentItem();
    if (!item)
        return;
    // Focus goes to the macro box before the lock test, so even a refused insertion leaves focus
    // there.
    macroBox_->setFocus();
    if (textLocked()) {
        engine_.beep();
        return;
    }
    insertAtCursor(insertionText(item->text()));
}

void frmOptKeys::showFavouritesMenu(const QPoint& position)
{
    // The right button selects the entry under the pointer first.
    if (QListWidgetItem* under = list_->itemAt(position))
        list_->setCurrentItem(under);
    const QListWidgetItem* item = list_->currentItem();
    if (!item)
        return;
    const QString entry = item->text();
    const bool favourite = Favourites(session_.home, session_.userApplications).contains(entry);
    QMenu menu(this);
    // The entry is copied into each lambda, so the actions do not rely on the list item; only the
    // action that matches the entry's current membership is enabled.
    QAction* add = menu.addAction(QStringLiteral("Add to the favourites"), this, [this, entry] { addFavourite(entry); });
    add->setEnabled(!favourite);
    QAction* remove =
        menu.addAction(QStringLiteral("Remove from the favourites"), this, [this, entry] { removeFavourite(entry); });
    remove->setEnabled(favourite);
    menu.exec(list_->viewport()->mapToGlobal(position));
}

void frmOptKeys::addFavourite(const QString& entry)
{
    const Favourites favourites(session_.home, session_.userApplications);
    // An entry already present returns at once; otherwise a failed add beeps, and the favourites
    // group is selected and reloaded to show the result.
    if (favourites.contains(entry))
        return;
    if (!favourites.add(entry))
        engine_.beep();
    selectGroup(favouritesGroupIndex());
}

void frmOptKeys::removeFavourite(const QString& entry)
{
    if (!Favourites(session_.home, session_.userApplications).remove(entry))
        engine_.beep();
    // The list reloads only when the favourites group is the one shown.
    if (groups_->currentIndex() == favouritesGroupIndex())
        selectGroup(favouritesGroupIndex());
}

}  // namespace editing
