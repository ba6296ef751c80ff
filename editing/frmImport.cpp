/*
 * A modal file chooser with a drive box, a folder list, a file list and a name field. Its mode
 * (profile import, button picture or any file) fixes the start folder, the name patterns and
 * whether the result is a full path or a bare name. chooseFolder is the hub: it refreshes the
 * folder label, both lists and the drive selection, and folder items, drives and the constructor
 * all go through it. Clicks, double clicks or Enter on a file fill the name field, which
 * acceptChoice turns into chosen_ and the file-scope result. When the start folder cannot be
 * listed, showEvent queues a warning after which the dialog cancels itself.
 */
#include "editing/frmImport.h"

#include "core/FileError.h"
#include "core/Paths.h"
#include "core/Session.h"

#include <QComboBox>
#include <QCursor>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStorageInfo>
#include <QStyle>
#include <QTimer>
#include <algorithm>

namespace editing {

namespace {

// Result of the most recent chooser run, shared by every instance: set by acceptChoice, cleared by
// reject, read through lastChosenFile.
QString g_chosenFile;
// Read only by modeFromState, where it picks AnyFile over Image while ArrangeMode is on.
bool g_anyFileFlag = false;

// Delay between the start-folder warning and the dialog's self-cancel in reportStartFolder.
constexpr int kSelfCancelMs = 250;
// Spaces per depth level in the folder list, so an item at depth 3 is prefixed by 6 blanks.
constexpr int kIndentBlanks = 2;

const char* kProfilesFolderMessage =
    "TP needs a sub folder in the Tippomatic folder namend <Profiles> for the Im- & Export function!";

// Makes the path absolute against the current directory and drops ".", ".." and repeated
// separators, so folders compare as plain strings.
QString cleanFolder(const QString& path) { return QDir::cleanPath(QFileInfo(path).absoluteFilePath()); }

// The path and every folder above it, the root first.
QStringList pathChain(const QString& folder)
{
    QStringList chain;
    QString current = folder;
    while (true) {
        chain.prepend(current);
        const QString parent = QFileInfo(current).path();
        // Stops once the root has been prepended, since the root's parent is itself; for example
        // "/home/a" yields "/", "/home", "/home/a".
        if (parent == current || current == QLatin1String("/") || parent.isEmpty())
            break;
        // Each parent is cleaned again so the chain holds absolute paths without trailing
        // separators.
        current = cleanFolder(parent);
    }
    return chain;
}

bool folderUsable(const QString& path)
{
    const QFileInfo info(path);
    // A folder counts as listable only when it is a directory whose names can be read and which
    // can be entered (execute permission).
    return info.isDir() && info.isReadable() && info.isExecutable();
}

}  // namespace

// These live at file scope, so the result and the flag survive from one dialog to the next.
QString lastChosenFile() { return g_chosenFile; }
void setAnyFileFlag(bool on) { g_anyFileFlag = on; }
bool anyFileFlag() { return g_anyFileFlag; }

ChooserMode frmImport::modeFromState(const core::Session& session)
{
    if (!session.run.ArrangeMode)
        return ChooserMode::ProfileImport;
    return g_anyFileFlag ? ChooserMode::AnyFile : ChooserMode::Image;
}

// Maps each mode to the form number passed to FormLanguage; the trailing return covers a value
// outside the enum and falls back to the profile-import form.
int frmImport::languageForm(ChooserMode mode)
{
    switch (mode) {
    case ChooserMode::ProfileImport: return 13;
    case ChooserMode::Image: return 28;
    case ChooserMode::AnyFile: return 32;
    }
    return 13;
}

QList<frmImport::Drive> frmImport::systemDrives()
{
    // Home and root are appended first, so index 0 is home, the drive chooseDrive falls back to;
    // volumes follow in the order mountedVolumes reports them.
    QList<Drive> drives;
    drives.append({QStringLiteral("~  (home)"), cleanFolder(QDir::homePath())});
    drives.append({QStringLiteral("/  (file system)"), QStringLiteral("/")});
    // Removable and extra volumes, as a file manager lists them.
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        const QString root = volume.rootPath();
        // The root is already listed, and invalid volumes are skipped.
        if (!volume.isValid() || root == QLatin1String("/"))
            continue;
        // Only mount points below /media, /mnt or /run/media are offered.
        if (!(root.startsWith(QLatin1String("/media/")) || root.startsWith(QLatin1String("/mnt/"))
              || root.startsWith(QLatin1String("/run/media/"))))
            continue;
        // A volume without a display name uses the last part of its mount point; for example
        // /media/u/STICK gives the label "STICK  (/media/u/STICK)".
        const QString name = volume.displayName().isEmpty() ? QFileInfo(root).fileName() : volume.displayName();
        drives.append({name + QStringLiteral("  (") + root + QLatin1Char(')'), root});
    }
    return drives;
}

frmImport::frmImport(core::Session& session, ChooserMode mode, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      session_(session),
      mode_(mode),
      drives_(new QComboBox(this)),
      folders_(new QListWidget(this)),
      files_(new QListWidget(this)),
      selection_(new QLineEdit(this)),
      folderLabel_(new QLabel(this)),
      patternLabel_(new QLabel(this)),
      ok_(new QPushButton(QStringLiteral("&OK"), this)),
      cancel_(new QPushButton(QStringLiteral("&Cancel"), this)),
      language_(session, languageForm(mode))
{
    // Object names are all set here, before language_.load runs at the end of the constructor.
    setObjectName(QStringLiteral("frmImport"));
    setModal(true);
    drives_->setObjectName(QStringLiteral("drives"));
    folders_->setObjectName(QStringLiteral("folders"));
    files_->setObjectName(QStringLiteral("files"));
    selection_->setObjectName(QStringLiteral("selection"));
    folderLabel_->setObjectName(QStringLiteral("folderPath"));
    ok_->setObjectName(QStringLiteral("ok"));
    cancel_->setObjectName(QStringLiteral("cancel"));
    folderLabel_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // The path never widens the window: it is shortened at its start to fit.
    folderLabel_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    // The drive box sizes to about 14 characters rather than its longest label, so long volume
    // names do not widen the window.
    drives_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    drives_->setMinimumContentsLength(14);
    folders_->setUniformItemSizes(true);
    files_->setUniformItemSizes(true);
    // OK is the default button, so Enter outside the two lists accepts; the event filter keeps
    // Enter pressed in a list from reaching it.
    ok_->setDefault(true);

    QString start;
    switch (mode_) {
    case ChooserMode::ProfileImport:
        setWindowTitle(QStringLiteral("Choose profile to import"));
        start = core::ResolvePath(session_.home, QStringLiteral("Profiles"));
        patterns_ = {QStringLiteral("*.tpp")};
        break;
    case ChooserMode::Image:
        setWindowTitle(QStringLiteral("Choose a picture for the button"));
        start = core::ResolvePath(session_.home, QStringLiteral("Profiles/Images"));
        // The program's three kinds, and what else the panel can show on Linux.
        patterns_ = {QStringLiteral("*.bmp"), QStringLiteral("*.gif"), QStringLiteral("*.jpg"),
                     QStringLiteral("*.jpeg"), QStringLiteral("*.png"), QStringLiteral("*.ico")};
        break;
    case ChooserMode::AnyFile:
        setWindowTitle(QStringLiteral("Choose a file"));
        start = QDir::homePath();  // the first drive's current folder
        patterns_ = {QStringLiteral("*")};
        break;
    }
    // Shown under the file list, e.g. "*.bmp;*.gif;*.jpg;*.jpeg;*.png;*.ico" for pictures.
    patternLabel_->setText(patterns_.join(QLatin1Char(';')));

    auto* folderCaption = new QLabel(QStringLiteral("&Folders:"), this);
    folderCaption->setBuddy(folders_);
    auto* fileCaption = new QLabel(QStringLiteral("F&iles:"), this);
    fileCaption->setBuddy(files_);
    auto* driveCaption = new QLabel(QStringLiteral("&Drive:"), this);
    driveCaption->setBuddy(drives_);
    auto* nameCaption = new QLabel(QStringLiteral("File &name:"), this);
    nameCaption->setBuddy(selection_);
    auto* nameRow = new QHBoxLayout;
    nameRow->addWidget(nameCaption);
    nameRow->addWidget(selection_, 1);
    auto* left = new QVBoxLayout;
    left->addWidget(folderCaption);
    left->addWidget(folderLabel_);
    left->addWidget(folders_, 1);
    auto* driveRow = new QHBoxLayout;
    driveRow->addWidget(driveCaption);
    driveRow->addWidget(drives_, 1);
    left->addLayout(driveRow);
    auto* right = new QVBoxLayout;
    right->addWidget(fileCaption);
    right->addWidget(files_, 1);
    right->addWidget(patternLabel_);
    auto* lists = new QHBoxLayout;
    lists->addLayout(left, 1);
    lists->addLayout(right, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok_);
    buttons->addWidget(cancel_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(nameRow);
    layout->addLayout(lists, 1);
    layout->addLayout(buttons);

    // Ignored while fillingDrives_ is set, that is while setDrives, selectDriveOf or chooseDrive
    // change the box themselves.
    connect(drives_, &QComboBox::activated, this, [this](int index) {
        if (!fillingDrives_)
            chooseDrive(index);
    });
    connect(folders_, &QListWidget::itemActivated, this, &frmImport::onFolderActivated);
    connect(files_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { clickFile(item->text()); });
    // Keyboard moves in the file list copy the new name too, but only for a selected item; a null
    // item, as when the list is cleared, leaves the field as it is.
    connect(files_, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* item) {
        if (item && item->isSelected())
            selection_->setText(item->text());
    });
    connect(files_, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) { doubleClickFile(item->text()); });
    // Any edit of the name, including the one clickFile makes, enables OK, which starts disabled
    // below.
    connect(selection_, &QLineEdit::textChanged, this, [this] { ok_->setEnabled(true); });
    connect(ok_, &QPushButton::clicked, this, &frmImport::acceptChoice);
    // Enter in a list acts on the list only (the dialog's default button would follow).
    folders_->installEventFilter(this);
    files_->installEventFilter(this);
    connect(cancel_, &QPushButton::clicked, this, &frmImport::reject);

    language_.load(this);
    // folder_ is still empty here, so setDrives lands on the first drive; a successful
    // chooseFolder then selects the drive that holds the start folder.
    setDrives(systemDrives());
    // On failure both lists stay empty, folder_ stays empty, and the path is kept in startFolder_
    // for the label and for reportStartFolder.
    startFolderUsable_ = folderUsable(start) && chooseFolder(start);
    if (!startFolderUsable_) {
        startFolder_ = start;
        showFolderPath(start);
    }
    // In Image mode only the Images folder can be browsed, which matches acceptChoice returning
    // the bare name.
    const bool browsing = mode_ != ChooserMode::Image;
    drives_->setEnabled(browsing);
    folders_->setEnabled(browsing);
    ok_->setEnabled(false);  // until the selection field changes

    resize(560, 360);
    // Centred on the mouse pointer, without keeping it on the screen.
    move(QCursor::pos() - QPoint(width() / 2, height() / 2));
}

frmImport::~frmImport() = default;

void frmImport::setDrives(const QList<Drive>& drives)
{
    // The guard stays set while the box is cleared and refilled, with each drive's path as item
    // data; then the drive that holds the current folder is selected.
    fillingDrives_ = true;
    driveEntries_ = drives;
    drives_->clear();
    for (const Drive& drive : drives)
        drives_->addItem(drive.label, drive.path);
    fillingDrives_ = false;
    selectDriveOf(folder_);
}

void frmImport::selectDriveOf(const QString& path)
{
    // The drive whose folder holds the path (the longest such folder); else the first.
    int best = -1;
    qsizetype bestLength = -1;
    for (int i = 0; i < driveEntries_.size(); ++i) {
        const QString root = driveEntries_[i].path;
        // A root holds the path itself or anything below it; appending the slash keeps /media/a
        // from claiming /media/ab, and "/" is used as is. Example: for /media/u/S/x both "/"
        // (length 1) and /media/u/S (length 10) hold, so the volume wins.
        const bool holds = path == root || path.startsWith(root.endsWith(QLatin1Char('/')) ? root : root + QLatin1Char('/'));
        if (holds && root.size() > bestLength) {
            best = i;
            bestLength = root.size();
        }
    }
    fillingDrives_ = true;
    // With no match the first drive is shown; -1 only when the list is empty.
    drives_->setCurrentIndex(best >= 0 ? best : (driveEntries_.isEmpty() ? -1 : 0));
    fillingDrives_ = false;
}

bool frmImport::chooseDrive(int index)
{
    if (index < 0 || index >= driveEntries_.size())
        return false;
    const QString path = driveEntries_[index].path;
    // chooseFolder has already run selectDriveOf, which may prefer a longer matching root; setting
    // index afterwards keeps the drive the user picked.
    if (folderUsable(path) && chooseFolder(path)) {
        fillingDrives_ = true;
        drives_->setCurrentIndex(index);
        fillingDrives_ = false;
        return true;
    }
    // A failure beeps and warns with session texts 344 and 345.
    session_.notifier().beep();
    session_.notifier().message(core::Notifier::Icon::Warning, session_.text(344), session_.text(345) + QStringLiteral(" !"));
    // Back to the first drive ("C:").
    if (!driveEntries_.isEmpty()) {
        fillingDrives_ = true;
        drives_->setCurrentIndex(0);
        fillingDrives_ = false;
        // The result is not checked: if the first drive cannot be listed either, the lists keep
        // showing the previous folder.
        chooseFolder(driveEntries_.first().path);
    }
    return false;
}

bool frmImport::chooseFolder(const QString& path)
{
    const QString folder = cleanFolder(path);
    // A path that cannot be listed changes nothing, so a failed call leaves the previous folder,
    // lists and drive in place.
    if (!folderUsable(folder))
        return false;
    // folder_ is set first because every refresh below reads it.
    folder_ = folder;
    showFolderPath(folder_);
    fillFolderList();
    fillFileList();
    selectDriveOf(folder_);
    return true;
}

void frmImport::fillFolderList()
{
    // The chain from the root down to folder_ gets open-folder icons, and the sub-folders get
    // closed icons one level deeper; each item keeps its full path under Qt::UserRole for
    // onFolderActivated. For /home/a the rows are "/", "  home", "    a", then the sub-folders
    // indented by 6 blanks, with row 2 current.
    folders_->clear();
    const QStringList chain = pathChain(folder_);
    const QIcon open = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closed = style()->standardIcon(QStyle::SP_DirClosedIcon);
    for (int depth = 0; depth < chain.size(); ++depth) {
        // The root row shows its whole path, deeper rows only their last part.
        const QString name = depth == 0 ? chain[depth] : QFileInfo(chain[depth]).fileName();
        auto* item = new QListWidgetItem(open, QString(depth * kIndentBlanks, QLatin1Char(' ')) + name, folders_);
        item->setData(Qt::UserRole, chain[depth]);
    }
    const int below = static_cast<int>(chain.size());
    const QDir dir(folder_);
    // Sub-folders are sorted case-insensitively, without "." and "..", since the chain above
    // already leads upward.
    for (const QString& sub : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase)) {
        auto* item = new QListWidgetItem(closed, QString(below * kIndentBlanks, QLatin1Char(' ')) + sub, folders_);
        item->setData(Qt::UserRole, dir.filePath(sub));
    }
    folders_->setCurrentRow(below - 1);
}

void frmImport::fillFileList()
{
    files_->clear();
    // Only readable files matching patterns_ are listed, sorted case-insensitively; no row is made
    // current, so nothing is preselected and the name field keeps its text.
    const QStringList names =
        QDir(folder_).entryList(patterns_, QDir::Files | QDir::Readable, QDir::Name | QDir::IgnoreCase);
    files_->addItems(names);
    files_->setCurrentRow(-1);
}

void frmImport::onFolderActivated(QListWidgetItem* item)
{
    if (!item)
        return;
    const QString path = item->data(Qt::UserRole).toString();
    // A folder item that can no longer be listed only beeps; the current folder stays.
    if (!chooseFolder(path))
        session_.notifier().beep();
}

void frmImport::clickFile(const QString& name)
{
    // A name missing from the list leaves the current row as it is and only sets the field.
    const QList<QListWidgetItem*> found = files_->findItems(name, Qt::MatchExactly);
    if (!found.isEmpty())
        files_->setCurrentItem(found.first());
    selection_->setText(name);
}

void frmImport::doubleClickFile(const QString& name)
{
    // A double click or Enter accepts at once with the name just set.
    clickFile(name);
    acceptChoice();
}

void frmImport::acceptChoice()
{
    const QString name = selection_->text();
    // An empty field gives an empty result, yet the dialog still closes as accepted.
    if (name.isEmpty())
        chosen_.clear();
    else if (mode_ == ChooserMode::Image)
        chosen_ = name;
    else
        chosen_ = folder_ + (folder_.endsWith(QLatin1Char('/')) ? QString() : QStringLiteral("/")) + name;
    g_chosenFile = chosen_;
    QDialog::accept();
}

void frmImport::reject()
{
    // Cancel, Escape, the close box and the self-cancel timer all end here, clearing both the
    // dialog's result and the shared one.
    chosen_.clear();
    g_chosenFile.clear();
    QDialog::reject();
}

void frmImport::showFolderPath(const QString& path)
{
    folderLabel_->setToolTip(path);
    // The tool tip keeps the full path, while the label is elided on the left to its width (at
    // least 40 pixels), so the deepest folders stay visible.
    const int room = std::max(folderLabel_->width(), 40);
    folderLabel_->setText(folderLabel_->fontMetrics().elidedText(QDir::toNativeSeparators(path), Qt::ElideLeft, room));
}

void frmImport::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    // The width changed, so the elision is redone; before any folder opened, the unusable start
    // folder is shown.
    showFolderPath(folder_.isEmpty() ? startFolder_ : folder_);
}

bool frmImport::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && (watched == folders_ || watched == files_)) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Enter in the folder list opens the current item, in the file list it accepts the current
        // file; the key is consumed even with no current file, so it never triggers OK.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (watched == folders_)
                onFolderActivated(folders_->currentItem());
            else if (files_->currentItem())
                doubleClickFile(files_->currentItem()->text());
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmImport::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The zero timer shows the warning once the dialog is on screen, and reported_ keeps it to one
    // time even if the dialog is shown again.
    if (!startFolderUsable_ && !reported_) {
        reported_ = true;
        QTimer::singleShot(0, this, &frmImport::reportStartFolder);
    }
}

void frmImport::reportStartFolder()
{
    const QFileInfo info(startFolder_);
    // The error depends on whether the folder exists: FileError 70 when it exists but cannot be
    // listed, 76 when it is absent.
    session_.errorBox(info.exists() ? core::FileError{70, QStringLiteral("Permission denied")}
                                    : core::FileError{76, QStringLiteral("Path not found")});
    QString text;
    if (mode_ == ChooserMode::ProfileImport) {
        text = QString::fromLatin1(kProfilesFolderMessage);
    } else {
        text = QStringLiteral("TP needs a sub folder including the TP Profiles-folder named <Images> as store for the images!\r"
                              "Please create: ")
               + core::ResolvePath(session_.home, QStringLiteral("Profiles/Images"))
               + QStringLiteral("\rand copy the images into this folder which should be displayed on the buttons.");
    }
    session_.notifier().message(core::Notifier::Icon::Warning, QStringLiteral("Message"), text);
    // After the warning the dialog rejects itself, so exec returns an empty result.
    QTimer::singleShot(kSelfCancelMs, this, &frmImport::reject);
}

QString openFileChooser(core::Session& session, ChooserMode mode, QWidget* parent)
{
    // Runs the dialog modally on the stack; the result is empty after Cancel or the self-cancel.
    frmImport chooser(session, mode, parent);
    chooser.exec();
    return chooser.chosenFile();
}

QString openFileChooser(core::Session& session, QWidget* parent)
{
    // The mode follows ArrangeMode and the any-file flag at the moment of the call.
    return openFileChooser(session, frmImport::modeFromState(session), parent);
}

}  // namespace editing
