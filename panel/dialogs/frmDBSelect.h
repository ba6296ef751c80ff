#pragma once
// Record browser: the records of the open table on the left, the fields of the record
// clicked on the right, a splitter bar between them; below them the groups that shape
// the lines (fields shown, font, columns) and the counts. OK chooses the record and the
// selected field. Its settings are the working set of the layout numbers; OK also makes
// them the saved set and writes the configuration file.
#include "db/Database.h"
#include "db/RecordLines.h"
#include "panel/dialogs/FormLanguage.h"

#include <QDialog>
#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;
class QListView;
class QListWidget;
class QPushButton;
class QTimer;
class QToolButton;

namespace panel {

class RecordListModel;

class frmDBSelect : public QDialog {
    Q_OBJECT
public:
    static constexpr int kLanguageForm = 31;
    // Pause between Enter or Space in a list and the OK it chooses, and between opening
    // and filling the lists.
    static constexpr int kDelayMs = 100;

    frmDBSelect(core::Session& session, db::Database& database, QWidget* parent = nullptr);

    QListView* recordList() const { return records_; }
    QListWidget* fieldList() const { return fields_; }
    QWidget* splitterBar() const { return bar_; }
    QToolButton* stepButton(db::Stepper stepper, int direction) const;
    QLabel* stepValue(db::Stepper stepper) const;
    QCheckBox* columnModeBox() const { return columnMode_; }
    QCheckBox* autoWidthBox() const { return autoWidth_; }
    QGroupBox* rangeGroup() const { return range_; }
    QGroupBox* columnsGroup() const { return columns_; }
    QLabel* maxRecords() const { return maxRecords_; }
    QLabel* maxFields() const { return maxFields_; }
    QLabel* selectedRecord() const { return selRecord_; }
    QLabel* selectedField() const { return selField_; }
    QPushButton* okButton() const { return ok_; }
    QPushButton* cancelButton() const { return cancel_; }
    RecordListModel* recordModel() const { return model_; }

    const db::BrowserSettings& settings() const { return settings_; }
    // Whether the lists were filled (kDelayMs after the window opened).
    bool filled() const { return filled_; }
    // The splitter bar's place, in twips from the window's left edge.
    int splitterTwips() const { return splitter_; }

    void accept() override;
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    struct StepperControls {
        QToolButton* minus = nullptr;
        QLabel* value = nullptr;
        QToolButton* plus = nullptr;
    };

    void buildGroups();
    void addStepper(QGroupBox* group, int row, const QString& caption, db::Stepper stepper);
    void placeWindow();
    void layOut();
    void moveSplitter(int wanted);  // twips
    int twipsWide() const;
    void connectLists();
    void fill();
    void settingsChanged(bool shapesLines);
    void applyFont();
    void showSettings();
    void refillRecords();
    void selectShownRecord();
    bool automaticWidthsWanted() const;
    void measureColumns();
    void chooseRecord(int row);
    void fillFields();
    void showSelection();
    void chooseCurrentRecord();
    void okSoon();
    void storeWorkingSettings();
    QString title() const;

    core::Session& session_;
    db::Database& database_;
    db::BrowserSettings settings_;
    QListView* records_;
    QListWidget* fields_;
    QWidget* bar_;
    RecordListModel* model_;
    QTimer* relayout_ = nullptr;
    QGroupBox* range_;
    QGroupBox* font_;
    QGroupBox* columns_;
    QGroupBox* info_;
    std::array<StepperControls, 5> steppers_{};
    QCheckBox* columnMode_;
    QCheckBox* autoWidth_;
    QLabel* maxRecords_;
    QLabel* maxFields_;
    QLabel* selRecord_;
    QLabel* selField_;
    QPushButton* ok_;
    QPushButton* cancel_;
    int splitter_ = 0;
    int selectedField_ = 0;
    bool textTable_ = false;
    bool filled_ = false;
    bool fillStarted_ = false;
    bool recordChosen_ = false;
    bool widthsTried_ = false;
    bool closingByBox_ = false;
    bool selecting_ = false;  // the program, not the user, is selecting in a list
    qint64 shownRecord_ = -1;  // the record whose fields the right list shows
    FormLanguage language_;
};

}  // namespace panel
