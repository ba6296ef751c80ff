#pragma once
// The profile center (frmProfCenter, "ProfCenter"): the ten slots ("Profiles in Use")
// beside the profile files of Profiles/ and the second configuration file
// (profiles2.dat). Renames live in the slot list until OK; moves, clears, copies and
// imports change the store at once (Cancel reads the configuration back); file
// operations (export, rename, delete) happen at once and are not undone. "Backup"
// writes Profiles/ProfilesYYMMDD_hhmm.bak; "Restore" loads such a backup into the
// store (OK saves it, Cancel drops it). Changes to the second set are written at OK.
#include "editing/profiles/ProfileOperations.h"
#include "editing/profiles/ProfileWindows.h"
#include "panel/dialogs/FormLanguage.h"

#include <QDialog>
#include <functional>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;
class QToolButton;

namespace core {
struct Session;
}
namespace engine {
class MacroEngine;
}

namespace editing {

class frmProfCenter : public QDialog {
    Q_OBJECT
public:
    static constexpr int kLanguageForm = 29;
    enum Page { FilesPage = 0, SecondSetPage = 1 };

    frmProfCenter(core::Session& session, engine::MacroEngine& engine, ProfileWindowHost& host, QWidget* parent = nullptr);
    ~frmProfCenter() override;

    // The user's actions, callable directly (each first moves the focus to the slot
    // list, which ends an edit in a name box).
    void selectSlot(int slot);               // slot list click
    void selectFile(const QString& name);    // file list click ("" = none)
    void selectSecondSlot(int slot);         // second set list click
    void showPage(Page page);
    void moveUp();
    void moveDown();
    void clearSlot();
    void copySlot();                         // "Copy to ...": the selected slot into another one
    void exportSlot();                       // upper arrow: to a profile file or the second set
    void importToSlot();                     // lower arrow: from a profile file or the second set
    void deleteFile();
    void backup();
    void restoreBackup();
    void showHelp();
    void ok();
    void cancel();
    // What leaving a name box does (also run by the focus moving away).
    void leaveProfileNameBox();
    void leaveFileNameBox();
    // Enter and Esc in a name box.
    void nameBoxKey(QLineEdit* box, bool escape);

    // Lists to choose from (the copy target, the backup); tests may replace it. The
    // chosen index, or -1.
    std::function<int(const QString& caption, const QStringList& entries)> chooseEntry;

    int selectedSlot() const;
    QString slotEntry(int slot) const;
    QString selectedFile() const;
    bool escapeMark() const { return escapeMark_; }
    const profiles::SecondSet& secondSet() const { return secondSet_; }

    QListWidget* slotList() const { return slots_; }
    QLineEdit* profileNameBox() const { return profileName_; }
    QListWidget* fileList() const { return files_; }
    QLineEdit* fileNameBox() const { return fileName_; }
    QListWidget* secondSetList() const { return secondList_; }
    QLabel* secondSetState() const { return secondState_; }
    QTabWidget* pages() const { return pages_; }
    QToolButton* upArrow() const { return up_; }
    QToolButton* downArrow() const { return down_; }
    QToolButton* exportArrow() const { return export_; }
    QToolButton* importArrow() const { return import_; }
    QPushButton* clearButton() const { return clear_; }
    QPushButton* copyButton() const { return copy_; }
    QPushButton* deleteButton() const { return delete_; }
    QPushButton* backupButton() const { return backup_; }
    QPushButton* restoreButton() const { return restore_; }
    QToolButton* helpButton() const { return help_; }
    QPushButton* okButton() const { return ok_; }
    QPushButton* cancelButton() const { return cancel_; }

public slots:
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void build();
    void loadLanguage();
    void fillSlotList();
    void readFileList(const QString& keepSelected = QString());
    void fillSecondSet();
    void refreshStates();
    void focusSlotList();
    void setEntry(int slot, const QString& text);
    QString profilesFolder() const;
    QString fileBaseName(const QString& fileName) const;
    void warn(const QString& text);
    void finish();

    core::Session& session_;
    engine::MacroEngine& engine_;
    ProfileWindowHost& host_;
    profiles::SecondSet secondSet_;
    bool escapeMark_ = false;
    bool finished_ = false;
    bool closeBox_ = false;
    bool filling_ = false;
    bool oldDialogOpen_ = false;
    bool oldMenuBlock_ = false;

    QListWidget* slots_ = nullptr;
    QLineEdit* profileName_ = nullptr;
    QToolButton* up_ = nullptr;
    QToolButton* down_ = nullptr;
    QPushButton* clear_ = nullptr;
    QPushButton* copy_ = nullptr;
    QToolButton* export_ = nullptr;
    QToolButton* import_ = nullptr;
    QTabWidget* pages_ = nullptr;
    QListWidget* files_ = nullptr;
    QLineEdit* fileName_ = nullptr;
    QPushButton* delete_ = nullptr;
    QListWidget* secondList_ = nullptr;
    QLabel* secondState_ = nullptr;
    QPushButton* backup_ = nullptr;
    QPushButton* restore_ = nullptr;
    QToolButton* help_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
    panel::FormLanguage language_;
};

}  // namespace editing
