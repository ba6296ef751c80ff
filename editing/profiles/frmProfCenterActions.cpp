// The profile center's actions: selecting, moving, clearing, copying, exporting and
// importing profiles, deleting files, backups.
#include "editing/profiles/frmProfCenter.h"

#include "core/ConfigFile.h"
#include "core/ConfigOperations.h"
#include "core/HelpText.h"
#include "core/Paths.h"
#include "core/ProfileFile.h"
#include "core/Session.h"
#include "editing/profiles/ProfileTexts.h"
#include "engine/MacroEngine.h"
#include "panel/dialogs/Placement.h"

#include <QCloseEvent>
#include <QCursor>
#include <QMenu>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace editing {

namespace texts = profiles::texts;

// --- Actions ---------------------------------------------------------------------------

void frmProfCenter::selectSlot(int slot)
{
    focusSlotList();
    // With no valid slot the focus still moves, but the name box and the button states stay as
    // they were.
    if (slot < 0 || slot >= slots_->count())
        return;
    {
        // The list's signals are blocked so that setting the row here emits no change signal; the
        // name box and the states are updated directly below instead.
        const QSignalBlocker block(slots_);
        slots_->setCurrentRow(slot);
    }
    profileName_->setText(slotEntry(slot));
    refreshStates();
}

void frmProfCenter::selectFile(const QString& name)
{
    focusSlotList();
    // An empty name or a name with no exact match clears the selection; with several matches the
    // first one is taken.
    const QList<QListWidgetItem*> found = name.isEmpty() ? QList<QListWidgetItem*>() : files_->findItems(name, Qt::MatchExactly);
    if (found.isEmpty())
        files_->setCurrentRow(-1);
    else
        files_->setCurrentItem(found.first());
    // With nothing selected, the file name box keeps its previous text.
    if (files_->currentItem())
        fileName_->setText(fileBaseName(files_->currentItem()->text()));
    refreshStates();
}

void frmProfCenter::selectSecondSlot(int slot)
{
    focusSlotList();
    showPage(SecondSetPage);
    secondList_->setCurrentRow(slot);
    refreshStates();
}

// Switching to the second set's page loads that set only when it is not loaded yet, so later
// visits keep the copy in memory, including exports not yet written at OK.
void frmProfCenter::showPage(Page page)
{
    pages_->setCurrentIndex(page);
    if (page == SecondSetPage && !secondSet_.loaded())
        fillSecondSet();
}

void frmProfCenter::moveUp()
{
    focusSlotList();
    const int slot = selectedSlot();
    // Slot 0 and no selection (-1) cannot move up.
    if (slot <= 0)
        return;
    // The store is swapped at once, while the list entries are swapped as text, so a pending
    // rename travels with its profile. Example: with slot 3 selected, store profiles 3 and 2 are
    // exchanged, rows 3 and 2 trade entries, and the selection moves to row 2.
    profiles::exchangeProfiles(session_.store, slot, slot - 1);
    const QString entry = slotEntry(slot);
    setEntry(slot, slotEntry(slot - 1));
    setEntry(slot - 1, entry);
    selectSlot(slot - 1);
}

void frmProfCenter::moveDown()
{
    focusSlotList();
    const int slot = selectedSlot();
    // The last slot, kProfileCount - 1, cannot move down.
    if (slot < 0 || slot >= core::kProfileCount - 1)
        return;
    profiles::exchangeProfiles(session_.store, slot, slot + 1);
    const QString entry = slotEntry(slot);
    setEntry(slot, slotEntry(slot + 1));
    setEntry(slot + 1, entry);
    selectSlot(slot + 1);
}

void frmProfCenter::clearSlot()
{
    focusSlotList();
    const int slot = selectedSlot();
    if (slot < 0)
        return;
    core::ClearProfile(session_.store, slot, session_.text(texts::kOptionsToolTip));
    // The entry is reset from the store's name after clearing, so any pending rename of this slot
    // is dropped.
    setEntry(slot, session_.store.profiles[slot].Name);
    selectSlot(slot);
}

void frmProfCenter::copySlot()
{
    focusSlotList();
    const int from = selectedSlot();
    if (from < 0)
        return;
    QStringList entries;
    // Entries are numbered from 1, but the chosen index is 0-based: picking "4: ..." gives to = 3.
    for (int slot = 0; slot < core::kProfileCount; ++slot)
        entries.append(QStringLiteral("%1: %2").arg(slot + 1).arg(slotEntry(slot)));
    // Without a chooser nothing is copied.
    const int to = chooseEntry ? chooseEntry(QStringLiteral("Copy \"%1\" to").arg(slotEntry(from)), entries) : -1;
    if (to < 0 || to >= core::kProfileCount)
        return;
    // Copying a slot onto itself only beeps.
    if (to == from) {
        engine_.beep();
        return;
    }
    const auto answer = session_.notifier().ask(core::Notifier::Icon::Warning, texts::overwriteTitle(session_),
                                                texts::overwriteText(session_, slotEntry(to)),
                                                core::Notifier::Buttons::YesNo);
    if (answer != core::Notifier::Answer::Yes)
        return;
    profiles::copyProfileData(session_.store.profiles[from], session_.store.profiles[to]);
    // Named after the source as the list shows it.
    session_.store.profiles[to].Name = slotEntry(from) + profiles::kCopySuffix;
    setEntry(to, session_.store.profiles[to].Name);
    selectSlot(to);
}

void frmProfCenter::exportSlot()
{
    focusSlotList();
    const int slot = selectedSlot();
    if (slot < 0)
        return;
    // The page decides the target: the second set's selected row, or otherwise a profile file in
    // Profiles/.
    if (pages_->currentIndex() == SecondSetPage) {
        const int target = secondList_->currentRow();
        // An unusable second set or no selected row beeps and changes nothing.
        if (!secondSet_.usable() || target < 0) {
            engine_.beep();
            return;
        }
        const QStringList names = secondSet_.names();
        // When the set holds fewer names than the target row, the free profile name for that row
        // is shown in the question.
        const QString targetName = names.value(target, core::freeProfileName(target));
        const auto answer = session_.notifier().ask(core::Notifier::Icon::Warning, texts::overwriteTitle(session_),
                                                    texts::overwriteText(session_, targetName),
                                                    core::Notifier::Buttons::YesNo);
        if (answer != core::Notifier::Answer::Yes)
            return;
        // Only the in-memory second set changes here; the list is then rebuilt from it.
        secondSet_.copyFromStore(session_.store, slot, target, session_.text(texts::kOptionsToolTip), slotEntry(slot));
        fillSecondSet();
        refreshStates();
        return;
    }
    // An empty result means nothing was written, so the previous file selection is kept; otherwise
    // the new file is selected by its file name.
    const QString written = core::ExportProfile(session_, slotEntry(slot), slot);
    readFileList(written.isEmpty() ? selectedFile() : QFileInfo(written).fileName());
    refreshStates();
}

void frmProfCenter::importToSlot()
{
    focusSlotList();
    const int slot = selectedSlot();
    if (slot < 0)
        return;
    if (pages_->currentIndex() == SecondSetPage) {
        const int from = secondList_->currentRow();
        // A failed copy from the second set beeps and leaves the slot entry unchanged.
        if (from < 0 || !secondSet_.copyToStore(session_.store, from, slot)) {
            engine_.beep();
            return;
        }
    } else {
        const QString file = selectedFile();
        if (file.isEmpty()) {
            engine_.beep();
            return;
        }
        core::ImportProfile(session_, QDir(profilesFolder()).filePath(file), slot);
    }
    // After a successful import, the entry takes the store's name, replacing any pending rename of
    // this slot.
    setEntry(slot, session_.store.profiles[slot].Name);
    refreshStates();
}

void frmProfCenter::deleteFile()
{
    focusSlotList();
    const QString file = selectedFile();
    if (file.isEmpty()) {
        engine_.beep();
        return;
    }
    // The selected name is joined to the profiles folder; a failed removal is reported with the
    // file system's error text.
    QFile doomed(QDir(profilesFolder()).filePath(file));
    if (!doomed.remove())
        warn(QStringLiteral("The file \"%1\" cannot be deleted: %2").arg(file, doomed.errorString()));
    // If the file still exists after the attempt it stays selected, otherwise nothing is selected.
    readFileList(QFileInfo::exists(doomed.fileName()) ? file : QString());
    refreshStates();
}

void frmProfCenter::backup()
{
    focusSlotList();
    const QDateTime now = QDateTime::currentDateTime();
    // A true result means the backup was written and reported; a redirected configuration is never
    // written and already warned, so neither case warns again.
    if (core::BackupConfiguration(session_, now) || session_.run.ConfigRedirected)
        return;  // reported (a redirected configuration is never written: its warning said so)
    // The message shows the path the backup would have had, with native separators; \r breaks the
    // lines.
    warn(QStringLiteral("The backup could not be written to\r%1\rThe folder Profiles must be writable.")
             .arg(QDir::toNativeSeparators(session_.profilesFile(core::backupFileName(now)))));
}

void frmProfCenter::restoreBackup()
{
    focusSlotList();
    const QList<profiles::BackupFile> backups = profiles::listBackups(session_);
    // Without any backup only an information message appears.
    if (backups.isEmpty()) {
        session_.notifier().message(core::Notifier::Icon::Information, session_.text(texts::kInformation),
                                    QStringLiteral("There is no backup (ProfilesYYMMDD_hhmm.bak) in\r%1")
                                        .arg(QDir::toNativeSeparators(profilesFolder())));
        return;
    }
    QStringList entries;
    for (const profiles::BackupFile& file : backups)
        entries.append(file.when.isValid() ? file.name + QStringLiteral("  (") + file.when.toString(QStringLiteral("yyyy-MM-dd hh:mm"))
                                                 + QLatin1Char(')')
                                           : file.name);
    const int chosen = chooseEntry ? chooseEntry(QStringLiteral("Restore a backup"), entries) : -1;
    // No chooser, a cancelled choice or an out-of-range index restores nothing.
    if (chosen < 0 || chosen >= backups.size())
        return;
    const profiles::BackupFile& file = backups[chosen];
    const auto answer = session_.notifier().ask(
        core::Notifier::Icon::Warning, texts::overwriteTitle(session_),
        QStringLiteral("All ten profiles and the settings are replaced by the backup %1.\r"
                       "OK in the profile center saves them; Cancel keeps the set saved now.\r")
                .arg(file.name)
            + session_.text(texts::kAreYouSure) + QLatin1Char('?'),
        core::Notifier::Buttons::YesNo);
    if (answer != core::Notifier::Answer::Yes)
        return;
    core::FileError error;
    // The backup is read into a separate store; on failure an error box appears and the session
    // store is untouched.
    std::unique_ptr<core::Store> restored = profiles::readConfigurationCopy(session_, file.path, session_.store, &error);
    if (!restored) {
        session_.errorBox(error, file.path);
        return;
    }
    session_.store = *restored;
    // The selection is taken before the list is refilled; with none, slot 0 is selected.
    const int slot = std::max(selectedSlot(), 0);
    // Refilling from the restored store replaces all entries, so pending renames are dropped.
    fillSlotList();
    selectSlot(slot);
}

void frmProfCenter::showHelp()
{
    focusSlotList();
    // A help page is shown in the viewer only when one is returned, with an empty image.
    if (const std::optional<QString> page = core::ShowHelpText(session_, texts::kCenterHelp))
        engine_.ui().showViewer(*page, QImage(), 0);
}

void frmProfCenter::warn(const QString& text)
{
    // Every warning of the center uses the same warning caption.
    session_.notifier().message(core::Notifier::Icon::Warning, session_.text(texts::kWarning), text);
}

}  // namespace editing
