#pragma once
// The file chooser (frmImport): a drive list, a folder list, a file list and a
// selection field. Three modes, fixed when it opens: importing a profile file (*.tpp in
// Profiles/, the full path chosen), choosing a button picture (Profiles/Images, the bare
// file name chosen; drive and folder lists disabled) and choosing any file (the full
// path). Modal, topmost, centred on the mouse pointer.
//
// On Linux there are no drive letters: the drive list offers the home folder, the root
// of the file system and the mounted volumes below /media, /mnt and /run/media; the
// folder list shows the path from the root down to the current folder and its
// sub-folders (a double click or Enter opens one).
#include "panel/dialogs/FormLanguage.h"

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace core {
struct Session;
}

namespace editing {

enum class ChooserMode { ProfileImport, Image, AnyFile };

class frmImport : public QDialog {
    Q_OBJECT
public:
    struct Drive {
        QString label;
        QString path;
    };

    frmImport(core::Session& session, ChooserMode mode, QWidget* parent = nullptr);
    ~frmImport() override;

    // The mode the state asks for: ArrangeMode off gives the profile import; on, the
    // any-file flag chooses between any file and the picture.
    static ChooserMode modeFromState(const core::Session& session);
    static int languageForm(ChooserMode mode);
    // The drives offered on this system (home, root, mounted volumes).
    static QList<Drive> systemDrives();

    ChooserMode mode() const { return mode_; }
    // The result, valid once the dialog has closed: "" when nothing was chosen.
    const QString& chosenFile() const { return chosen_; }
    // The folder the folder list shows and the file list reads.
    const QString& folder() const { return folder_; }
    const QStringList& patterns() const { return patterns_; }
    // False when the mode's folder was missing or unreadable at opening (the chooser
    // then warns and cancels itself 250 ms after the warning).
    bool startFolderUsable() const { return startFolderUsable_; }

    // The user's actions, callable directly.
    // Moves the folder list to drive `index` of the drive list; on failure: a beep, the
    // warning, and both lists back on the first drive.
    bool chooseDrive(int index);
    // Points the folder and file lists at `path` (false when it cannot be listed).
    bool chooseFolder(const QString& path);
    void clickFile(const QString& name);
    void doubleClickFile(const QString& name);
    void acceptChoice();  // "&OK"
    // Replaces the drive list (tests).
    void setDrives(const QList<Drive>& drives);

    QComboBox* driveList() const { return drives_; }
    QListWidget* folderList() const { return folders_; }
    QListWidget* fileList() const { return files_; }
    QLineEdit* selectionField() const { return selection_; }
    QLabel* folderLabel() const { return folderLabel_; }
    QPushButton* okButton() const { return ok_; }
    QPushButton* cancelButton() const { return cancel_; }

public slots:
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void fillFolderList();
    void fillFileList();
    void selectDriveOf(const QString& path);
    void reportStartFolder();
    void showFolderPath(const QString& path);
    void onFolderActivated(QListWidgetItem* item);

    core::Session& session_;
    ChooserMode mode_;
    QString folder_;
    QStringList patterns_;
    QString chosen_;
    QString startFolder_;  // the mode's folder when it could not be listed
    bool startFolderUsable_ = true;
    bool reported_ = false;
    bool fillingDrives_ = false;
    QList<Drive> driveEntries_;
    QComboBox* drives_;
    QListWidget* folders_;
    QListWidget* files_;
    QLineEdit* selection_;
    QLabel* folderLabel_;
    QLabel* patternLabel_;
    QPushButton* ok_;
    QPushButton* cancel_;
    panel::FormLanguage language_;
};

// `chosen file`: the result of the last use of the chooser, "" when nothing was chosen.
QString lastChosenFile();
// The any-file flag: a caller sets it just before opening the chooser and clears it
// right after the chooser closed.
void setAnyFileFlag(bool on);
bool anyFileFlag();

// Opens the chooser modally in the mode of the state and returns `chosen file`.
QString openFileChooser(core::Session& session, QWidget* parent = nullptr);
// The same in a given mode.
QString openFileChooser(core::Session& session, ChooserMode mode, QWidget* parent = nullptr);

}  // namespace editing
