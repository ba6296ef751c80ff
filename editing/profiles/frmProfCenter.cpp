/*
 * Runs the profile center, a modal, always-on-top dialog that manages the store's profile slots
 * against the .tpp files of the Profiles folder and a second profile set. The slot list holds the
 * names; renaming edits only the list until ok copies every entry into the store and writes the
 * configuration, while cancel and Esc read the configuration back. The name boxes commit when they
 * are left, by focus-out, Return, Enter or Esc, tracked with an "editing" property and
 * escapeMark_. filling_ mutes the list handlers while lists are refilled, and finish restores the
 * engine flags saved by the constructor. openProfileCenter runs the dialog and rebuilds the matrix
 * afterwards.
 */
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

namespace {

// fileBaseName strips this many characters, so "Work.tpp" gives "Work".
constexpr int kExtensionLength = 4;  // ".tpp"

QToolButton* arrowButton(QWidget* parent, Qt::ArrowType type, const char* name, const QString& tip)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setArrowType(type);
    button->setToolTip(tip);
    // Every arrow gets the same fixed 28 by 28 size; the object name lets it be found by name.
    button->setFixedSize(28, 28);
    return button;
}

QPushButton* pushButton(QWidget* parent, const QString& caption, const char* name)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    // With autoDefault off, no button becomes the default when focused, so Return does not click
    // it.
    button->setAutoDefault(false);
    return button;
}

}  // namespace

frmProfCenter::frmProfCenter(core::Session& session, engine::MacroEngine& engine, ProfileWindowHost& host,
                             QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      session_(session),
      engine_(engine),
      host_(host),
      secondSet_(session),
      language_(session, kLanguageForm)
{
    setObjectName(QStringLiteral("frmProfCenter"));
    setWindowTitle(QStringLiteral("ProfCenter"));
    setModal(true);
    // A menu at the mouse pointer (the button just clicked), headed by the caption.
    chooseEntry = [this](const QString& caption, const QStringList& entries) {
        QMenu menu(this);
        menu.addSection(caption);
        for (int i = 0; i < entries.size(); ++i)
            menu.addAction(entries[i])->setData(i);
        const QAction* chosen = menu.exec(QCursor::pos());
        return chosen ? chosen->data().toInt() : -1;
    };
    build();

    // 1. The dialog-open flag and the panel-menu block, both cleared when it unloads.
    oldDialogOpen_ = engine_.state().dialogOpen;
    oldMenuBlock_ = engine_.state().panelMenuBlock;
    engine_.state().dialogOpen = true;
    engine_.state().panelMenuBlock = true;
    // 2. Texts; the ten names, entry 0 selected.
    loadLanguage();
    fillSlotList();
    {
        // Signals are blocked so the currentRowChanged handler does not run; the name box is
        // filled directly below.
        const QSignalBlocker block(slots_);
        slots_->setCurrentRow(0);
    }
    profileName_->setText(slotEntry(0));
    // 3. The profile files; the states.
    readFileList();
    // States are set after the file list exists, because refreshStates reads its selection.
    refreshStates();
    adjustSize();
    panel::centerOnScreen(*this);
    slots_->setFocus();
}

frmProfCenter::~frmProfCenter()
{
    // If neither ok, cancel nor the close box ran, the destructor still restores the engine flags.
    if (!finished_)
        finish();
}

void frmProfCenter::build()
{
    auto* inUse = new QGroupBox(QStringLiteral("Profiles in Use"), this);
    slots_ = new QListWidget(inUse);
    slots_->setObjectName(QStringLiteral("slots"));
    slots_->setUniformItemSizes(true);
    profileName_ = new QLineEdit(inUse);
    profileName_->setObjectName(QStringLiteral("profileName"));
    profileName_->setToolTip(QStringLiteral("New name of the selected profile (Esc keeps the old one)"));
    up_ = arrowButton(inUse, Qt::UpArrow, "up", QStringLiteral("Move the profile one place up"));
    down_ = arrowButton(inUse, Qt::DownArrow, "down", QStringLiteral("Move the profile one place down"));
    clear_ = pushButton(inUse, QStringLiteral("Clear"), "clear");
    clear_->setToolTip(QStringLiteral("Empty the selected profile"));
    copy_ = pushButton(inUse, QStringLiteral("Copy to ..."), "copyTo");
    copy_->setToolTip(QStringLiteral("Copy the selected profile into another slot"));
    auto* inUseLayout = new QGridLayout(inUse);
    // The list spans three grid rows beside the arrows; the stretch on row 2 keeps the arrows at
    // the top.
    inUseLayout->addWidget(slots_, 0, 0, 3, 1);
    inUseLayout->addWidget(up_, 0, 1);
    inUseLayout->addWidget(down_, 1, 1);
    inUseLayout->setRowStretch(2, 1);
    inUseLayout->addWidget(profileName_, 3, 0, 1, 2);
    auto* slotButtons = new QHBoxLayout;
    slotButtons->addWidget(clear_);
    slotButtons->addWidget(copy_);
    slotButtons->addStretch();
    inUseLayout->addLayout(slotButtons, 4, 0, 1, 2);

    export_ = arrowButton(this, Qt::RightArrow, "export", QStringLiteral("Export the selected profile"));
    import_ = arrowButton(this, Qt::LeftArrow, "import", QStringLiteral("Import into the selected profile"));
    auto* arrows = new QVBoxLayout;
    arrows->addStretch();
    arrows->addWidget(export_);
    arrows->addWidget(import_);
    arrows->addStretch();

    auto* external = new QGroupBox(QStringLiteral("External Profiles"), this);
    pages_ = new QTabWidget(external);
    pages_->setObjectName(QStringLiteral("pages"));
    auto* filePage = new QWidget(pages_);
    files_ = new QListWidget(filePage);
    files_->setObjectName(QStringLiteral("files"));
    files_->setUniformItemSizes(true);
    fileName_ = new QLineEdit(filePage);
    fileName_->setObjectName(QStringLiteral("fileName"));
    fileName_->setToolTip(QStringLiteral("New name of the selected file, renamed when you leave the box (Esc keeps it)"));
    delete_ = pushButton(filePage, QStringLiteral("Delete"), "delete");
    delete_->setToolTip(QStringLiteral("Delete the selected file at once"));
    auto* fileLayout = new QVBoxLayout(filePage);
    fileLayout->addWidget(files_);
    fileLayout->addWidget(fileName_);
    auto* fileButtons = new QHBoxLayout;
    fileButtons->addWidget(delete_);
    fileButtons->addStretch();
    fileLayout->addLayout(fileButtons);
    // The files page gets tab index 0 and the second-set page index 1; SecondSetPage is compared
    // with these indexes.
    pages_->addTab(filePage, QStringLiteral("Files (*.tpp)"));
    pages_->setTabToolTip(0, QStringLiteral("The profile files in the folder Profiles"));
    auto* secondPage = new QWidget(pages_);
    secondList_ = new QListWidget(secondPage);
    secondList_->setObjectName(QStringLiteral("secondSet"));
    secondList_->setUniformItemSizes(true);
    secondState_ = new QLabel(secondPage);
    secondState_->setObjectName(QStringLiteral("secondSetState"));
    secondState_->setWordWrap(true);
    auto* secondLayout = new QVBoxLayout(secondPage);
    secondLayout->addWidget(secondList_);
    secondLayout->addWidget(secondState_);
    pages_->addTab(secondPage, QStringLiteral("profiles2.dat"));
    pages_->setTabToolTip(1, QStringLiteral("The second profile set (the one \"Swap Profile Set\" brings in)"));
    pages_->setMinimumWidth(230);
    auto* externalLayout = new QVBoxLayout(external);
    externalLayout->addWidget(pages_);

    backup_ = pushButton(this, QStringLiteral("Backup"), "backup");
    backup_->setToolTip(QStringLiteral("Write a copy of the configuration to Profiles/ProfilesYYMMDD_hhmm.bak"));
    restore_ = pushButton(this, QStringLiteral("Restore ..."), "restore");
    restore_->setToolTip(QStringLiteral("Load a backup into the profile center (OK saves it)"));
    help_ = new QToolButton(this);
    help_->setObjectName(QStringLiteral("help"));
    help_->setText(QStringLiteral("?"));
    help_->setToolTip(QStringLiteral("Help on the profile center"));
    ok_ = pushButton(this, QStringLiteral("OK"), "ok");
    cancel_ = pushButton(this, QStringLiteral("Cancel"), "cancel");

    auto* lists = new QHBoxLayout;
    lists->addWidget(inUse, 1);
    lists->addLayout(arrows);
    lists->addWidget(external, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(backup_);
    bottom->addWidget(restore_);
    bottom->addWidget(help_);
    bottom->addStretch();
    bottom->addWidget(ok_);
    bottom->addWidget(cancel_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(lists);
    layout->addLayout(bottom);

    // Both name boxes are filtered for keys and focus in eventFilter.
    profileName_->installEventFilter(this);
    fileName_->installEventFilter(this);
    connect(slots_, &QListWidget::currentRowChanged, this, [this](int row) {
        // Ignored while a list is refilled, and when the list has emptied (row -1).
        if (filling_ || row < 0)
            return;
        profileName_->setText(slotEntry(row));
        refreshStates();
    });
    // A click on the entry already selected does what a new selection does.
    connect(slots_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        // The name box takes the clicked entry's text and the states are refreshed, as on a change
        // of selection.
        profileName_->setText(item->text());
        refreshStates();
    });
    connect(files_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        fileName_->setText(fileBaseName(item->text()));
        refreshStates();
    });
    connect(files_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (filling_)
            return;
        // Row -1 leaves the box alone here; refreshStates clears it when no file is selected.
        if (row >= 0)
            fileName_->setText(fileBaseName(files_->item(row)->text()));
        refreshStates();
    });
    connect(secondList_, &QListWidget::currentRowChanged, this, [this] {
        if (!filling_)
            refreshStates();
    });
    connect(profileName_, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (filling_)
            return;
        // An empty text beeps and leaves the list entry with its last non-empty name.
        if (text.isEmpty()) {
            engine_.beep();  // an empty name never reaches the list
            return;
        }
        // Every other change renames the selected list entry at once; the store is not touched
        // until ok.
        const int slot = selectedSlot();
        if (slot >= 0)
            slots_->item(slot)->setText(text);
    });
    connect(fileName_, &QLineEdit::textChanged, this, [this](const QString& text) {
        // Only beeps; the file is renamed in leaveFileNameBox when the box is left.
        if (text.isEmpty())
            engine_.beep();
    });
    connect(pages_, &QTabWidget::currentChanged, this, [this](int page) {
        // The second set is loaded again each time its page is opened.
        if (page == SecondSetPage)
            fillSecondSet();
        refreshStates();
    });
    connect(up_, &QToolButton::clicked, this, &frmProfCenter::moveUp);
    connect(down_, &QToolButton::clicked, this, &frmProfCenter::moveDown);
    connect(clear_, &QPushButton::clicked, this, &frmProfCenter::clearSlot);
    connect(copy_, &QPushButton::clicked, this, &frmProfCenter::copySlot);
    connect(export_, &QToolButton::clicked, this, &frmProfCenter::exportSlot);
    connect(import_, &QToolButton::clicked, this, &frmProfCenter::importToSlot);
    connect(delete_, &QPushButton::clicked, this, &frmProfCenter::deleteFile);
    connect(backup_, &QPushButton::clicked, this, &frmProfCenter::backup);
    connect(restore_, &QPushButton::clicked, this, &frmProfCenter::restoreBackup);
    connect(help_, &QToolButton::clicked, this, &frmProfCenter::showHelp);
    connect(ok_, &QPushButton::clicked, this, &frmProfCenter::ok);
    connect(cancel_, &QPushButton::clicked, this, &frmProfCenter::cancel);
}

void frmProfCenter::loadLanguage()
{
    std::vector<core::LanguageBinding> bindings;
    core::LanguageBinding title;
    title.textNumber = texts::kProfileCenter;
    title.set = [this](const QString& text) {
        // An empty text keeps the current title.
        if (!text.isEmpty())
            setWindowTitle(text);
    };
    bindings.push_back(title);
    language_.load(this, std::move(bindings));
}

// --- Lists and states ------------------------------------------------------------------

void frmProfCenter::fillSlotList()
{
    filling_ = true;
    // The selection survives the refill; -1 becomes row 0.
    const int row = slots_->currentRow();
    slots_->clear();
    for (const core::Profile& profile : session_.store.profiles)
        slots_->addItem(profile.Name);
    slots_->setCurrentRow(std::max(row, 0));
    filling_ = false;
}

QString frmProfCenter::profilesFolder() const { return core::ResolvePath(session_.home, QStringLiteral("Profiles")); }

QString frmProfCenter::fileBaseName(const QString& fileName) const
{
    // A name shorter than the extension gives an empty string, so "ab" becomes "".
    return fileName.left(std::max<qsizetype>(fileName.size() - kExtensionLength, 0));
}

void frmProfCenter::readFileList(const QString& keepSelected)
{
    filling_ = true;
    files_->clear();
    const QDir folder(profilesFolder());
    // Only .tpp files, sorted by name with case ignored. The selection is cleared while filling_
    // is raised.
    files_->addItems(folder.entryList({QStringLiteral("*.tpp")}, QDir::Files, QDir::Name | QDir::IgnoreCase));
    files_->setCurrentRow(-1);
    filling_ = false;
    // After filling_ drops, an exact, case-sensitive match is selected again, and its
    // currentRowChanged fills the name box.
    if (!keepSelected.isEmpty()) {
        const QList<QListWidgetItem*> found = files_->findItems(keepSelected, Qt::MatchExactly);
        if (!found.isEmpty())
            files_->setCurrentItem(found.first());  // the file name box follows
    }
}

void frmProfCenter::fillSecondSet()
{
    secondSet_.load();
    filling_ = true;
    const int row = secondList_->currentRow();
    secondList_->clear();
    // An unreadable set shows its problem and disables the list, so refreshStates turns both
    // arrows off.
    if (!secondSet_.usable()) {
        secondState_->setText(QStringLiteral("profiles2.dat cannot be read: ") + secondSet_.problem());
        secondList_->setEnabled(false);
    } else {
        QStringList names = secondSet_.names();
        if (!secondSet_.exists()) {
            // With no file yet, a free name is appended for every slot after whatever names()
            // gave.
            for (int slot = 0; slot < core::kProfileCount; ++slot)
                names.append(core::freeProfileName(slot));
            secondState_->setText(QStringLiteral("There is no second set yet. A profile exported to it starts one; "
                                                 "it is written with OK."));
        } else {
            secondState_->setText(secondSet_.changed() ? QStringLiteral("Changed: written with OK.")
                                                       : QDir::toNativeSeparators(secondSet_.path()));
        }
        for (int slot = 0; slot < names.size(); ++slot)
            secondList_->addItem(QStringLiteral("%1: %2").arg(slot + 1).arg(names[slot]));
        secondList_->setEnabled(true);
        // The earlier row is selected again after the refill.
        secondList_->setCurrentRow(row);
    }
    filling_ = false;
}

int frmProfCenter::selectedSlot() const { return slots_->currentRow(); }

QString frmProfCenter::slotEntry(int slot) const
{
    // Gives an empty string for a slot outside the list.
    return slot >= 0 && slot < slots_->count() ? slots_->item(slot)->text() : QString();
}

QString frmProfCenter::selectedFile() const { return files_->currentItem() ? files_->currentItem()->text() : QString(); }

void frmProfCenter::setEntry(int slot, const QString& text)
{
    if (slot >= 0 && slot < slots_->count())
        slots_->item(slot)->setText(text);
}

void frmProfCenter::refreshStates()
{
    const int slot = selectedSlot();
    up_->setEnabled(slot > 0);
    // Up is off on the first slot and down is off on the last one.
    down_->setEnabled(slot >= 0 && slot < core::kProfileCount - 1);
    const bool hasFile = files_->currentItem() != nullptr;
    delete_->setEnabled(hasFile);
    if (!hasFile)
        fileName_->clear();
    // On the second-set page, export needs a usable set and a selected row, and import also needs
    // the set's file to exist. On the files page, export is always on and import needs a selected
    // file.
    if (pages_->currentIndex() == SecondSetPage) {
        const bool target = secondSet_.usable() && secondList_->currentRow() >= 0;
        export_->setEnabled(target);
        import_->setEnabled(target && secondSet_.exists());
    } else {
        export_->setEnabled(true);
        import_->setEnabled(hasFile);
    }
    const QString entry = slotEntry(slot);
    // filling_ keeps this resync from renaming the list entry through textChanged.
    if (profileName_->text() != entry) {
        filling_ = true;
        profileName_->setText(entry);
        filling_ = false;
    }
}

// --- Name boxes ------------------------------------------------------------------------

void frmProfCenter::focusSlotList()
{
    slots_->setFocus();
    // Without an active window the focus does not move: end the edit here.
    if (profileName_->property("editing").toBool()) {
        profileName_->setProperty("editing", false);
        leaveProfileNameBox();
    }
    if (fileName_->property("editing").toBool()) {
        fileName_->setProperty("editing", false);
        leaveFileNameBox();
    }
}

void frmProfCenter::leaveProfileNameBox()
{
    const int slot = selectedSlot();
    // Esc with text in the box puts back the stored name, and textChanged then renames the list
    // entry back as well. An empty box gets the list entry, which kept the last non-empty name.
    if (!profileName_->text().isEmpty() && escapeMark_ && slot >= 0)
        profileName_->setText(session_.store.profiles[slot].Name);  // the entry follows
    else if (profileName_->text().isEmpty())
        profileName_->setText(slotEntry(slot));  // the refused empty text gives way to the entry
    escapeMark_ = false;
}

// Each refusal warns and puts the file's base name back in the box, so the box never keeps a name
// that failed.
void frmProfCenter::leaveFileNameBox()
{
    const QString text = fileName_->text();
    const bool escaped = escapeMark_;
    escapeMark_ = false;
    if (text.isEmpty())
        return;
    const QString current = selectedFile();
    if (escaped) {
        fileName_->setText(fileBaseName(current));
        return;
    }
    if (current.isEmpty()) {
        warn(QStringLiteral("No profile file is selected, so nothing can be renamed."));
        fileName_->clear();
        return;
    }
    if (text == fileBaseName(current))
        return;
    if (const QString problem = profiles::fileNameProblem(text); !problem.isEmpty()) {
        warn(QStringLiteral("The file \"%1\" cannot be renamed to \"%2.tpp\".\r%3").arg(current, text, problem));
        fileName_->setText(fileBaseName(current));
        return;
    }
    const QDir folder(profilesFolder());
    const QString target = text + QStringLiteral(".tpp");
    // The case-insensitive comparison lets a rename change only case ("work" to "Work") even where
    // the existing file is the same one.
    if (QFileInfo::exists(folder.filePath(target)) && target.compare(current, Qt::CaseInsensitive) != 0) {
        warn(QStringLiteral("The file \"%1\" cannot be renamed: a profile file \"%2\" exists already.").arg(current, target));
        fileName_->setText(fileBaseName(current));
        return;
    }
    QFile file(folder.filePath(current));
    if (!file.rename(folder.filePath(target))) {
        warn(QStringLiteral("The file \"%1\" cannot be renamed to \"%2\": %3").arg(current, target, file.errorString()));
        fileName_->setText(fileBaseName(current));
        return;
    }
    // The list is read again with the renamed file selected.
    readFileList(target);
    refreshStates();
}

void frmProfCenter::nameBoxKey(QLineEdit* box, bool escape)
{
    // Esc only raises escapeMark_. Enter and Return leave the box the same way, and the leave
    // handler decides whether to keep the text.
    if (escape)
        escapeMark_ = true;
    box->setProperty("editing", true);
    focusSlotList();
}

bool frmProfCenter::eventFilter(QObject* watched, QEvent* event)
{
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (box && (box == profileName_ || box == fileName_)) {
        switch (event->type()) {
        case QEvent::KeyPress: {
            const int key = static_cast<QKeyEvent*>(event)->key();
            // These three keys are swallowed so that the box does not get them; they end the edit
            // instead.
            if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape) {
                nameBoxKey(box, key == Qt::Key_Escape);
                return true;
            }
            box->setProperty("editing", true);
            break;
        }
        case QEvent::ShortcutOverride: {
            // Esc belongs to the box, not to the dialog's Cancel.
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Escape || key == Qt::Key_Return || key == Qt::Key_Enter) {
                // Accepting the ShortcutOverride makes Esc, Return and Enter arrive as KeyPress in
                // the box rather than trigger the dialog's Cancel or default button.
                event->accept();
                return true;
            }
            break;
        }
        case QEvent::FocusIn: box->setProperty("editing", true); break;
        case QEvent::FocusOut: {
            const auto reason = static_cast<QFocusEvent*>(event)->reason();
            // A message box or menu taking the focus for a moment is no leaving.
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason
                && box->property("editing").toBool()) {
                box->setProperty("editing", false);
                if (box == profileName_)
                    leaveProfileNameBox();
                else
                    leaveFileNameBox();
            }
            break;
        }
        default: break;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// --- Closing ---------------------------------------------------------------------------

void frmProfCenter::ok()
{
    if (finished_)
        return;
    // Moving the focus first commits a name still being edited, so the list holds it before the
    // names are copied.
    focusSlotList();
    // The second set first: when it cannot be written nothing else happens.
    core::FileError error;
    // On failure the dialog stays open and neither the names nor the configuration are written.
    if (!secondSet_.save(&error)) {
        session_.errorBox(error);
        warn(QStringLiteral("The second profile set was not written:\r%1\rThe profile center stays open.")
                 .arg(QDir::toNativeSeparators(secondSet_.path())));
        return;
    }
    // Every slot takes its name from the list, and every MatrixOverride is emptied.
    for (int slot = 0; slot < core::kProfileCount; ++slot) {
        core::Profile& profile = session_.store.profiles[slot];
        profile.Name = slotEntry(slot);
        profile.MatrixOverride = {};
    }
    core::WriteConfiguration(session_);
    // After OK the current profile is always slot 0.
    session_.run.currentProfile = 0;
    if (host_.refreshMenus)
        host_.refreshMenus();
    if (host_.compactPanelMessage)
        host_.compactPanelMessage(3);
    finish();
    accept();
}

void frmProfCenter::cancel()
{
    if (finished_)
        return;
    // Reading the file back drops whatever the slot actions changed in the store.
    core::ReadConfiguration(session_, true);
    finish();
    QDialog::reject();
}

void frmProfCenter::reject()
{
    // closeBox_ is set only by closeEvent, so that path just closes. Esc comes here without it and
    // takes Cancel's path.
    if (finished_ || closeBox_)
        QDialog::reject();
    else
        cancel();  // Esc
}

void frmProfCenter::closeEvent(QCloseEvent* event)
{
    // The close box neither saves nor reads back: the store keeps what was done in it,
    // the renames of the list are dropped.
    if (!finished_) {
        // closeBox_ is set before the base closeEvent, so the reject that may follow only closes.
        closeBox_ = true;
        finish();
    }
    QDialog::closeEvent(event);
}

void frmProfCenter::finish()
{
    finished_ = true;
    engine_.state().dialogOpen = oldDialogOpen_;
    engine_.state().panelMenuBlock = oldMenuBlock_;
}

bool openProfileCenter(core::Session& session, engine::MacroEngine& engine, ProfileWindowHost& host, QWidget* parent)
{
    bool accepted = false;
    {
        // The window lives in its own scope, so its destructor has restored the engine flags
        // before the matrix is rebuilt. The rebuild happens whether the dialog was accepted or
        // not.
        frmProfCenter window(session, engine, host, parent);
        accepted = window.exec() == QDialog::Accepted;
    }
    if (host.MakeMatrix)
        host.MakeMatrix();
    return accepted;
}

}  // namespace editing
