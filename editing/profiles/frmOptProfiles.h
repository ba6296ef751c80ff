#pragma once
// The profile settings (frmOptProfiles): name, matrix and button size, caption font,
// the colours of empty buttons and of the panel, three window-title parts for the
// automatic switch and the saved panel position of the current profile; clearing,
// copying, exporting and importing it. Modal and always on top. Every change except
// name and weight goes into the store at once; OK writes the configuration file,
// Cancel (Esc, the close box) reads it back.
#include "editing/profiles/ProfileWindows.h"
#include "panel/dialogs/FormLanguage.h"

#include <QDialog>
#include <array>
#include <functional>

class QCheckBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace core {
struct Profile;
struct Session;
}  // namespace core
namespace engine {
class MacroEngine;
}

namespace editing {

class frmOptProfiles : public QDialog {
    Q_OBJECT
public:
    static constexpr int kLanguageForm = 4;
    // The value rows with "-" and "+" arrows.
    enum Row { Columns = 0, Rows, Width, Height, FontSize, FontWeight, EmptyColour, GraphicsColour, RowCount };

    frmOptProfiles(core::Session& session, engine::MacroEngine& engine, ProfileWindowHost& host, QWidget* parent = nullptr);
    ~frmOptProfiles() override;

    // Fills every field from the current profile and refreshes the enabled states.
    void FillFields();

    // The user's actions, callable directly.
    void step(Row row, bool up);
    void pickColourFor(bool graphics);
    void clearProfile();
    void copyProfile();
    void exportProfile();
    void importProfile();
    void showHelp(bool autoSwitch);
    void ok();
    void cancel();

    // The choosers; tests may replace them. chooseColour: a palette index or -1;
    // chooseProfileFile: the file chooser in the profile-import mode; copyDialog: the
    // profile copy dialog with the given "To :" text.
    std::function<int()> chooseColour;
    std::function<QString()> chooseProfileFile;
    std::function<void(const QString& toName)> copyDialog;

    // The weight as chosen (0 default, 1 normal, 2 bold): stored only by OK.
    int chosenWeight() const { return weight_; }
    // The text of the label of a row, as shown.
    QString valueText(Row row) const;

    QLineEdit* nameBox() const { return name_; }
    QLabel* valueLabel(Row row) const { return values_[row]; }
    QToolButton* minusArrow(Row row) const { return minus_[row]; }
    QToolButton* plusArrow(Row row) const { return plus_[row]; }
    QPushButton* pickButton(bool graphics) const { return graphics ? graphicsPick_ : emptyPick_; }
    QLabel* colourSample(bool graphics) const { return graphics ? graphicsSample_ : emptySample_; }
    QLineEdit* sampleTextBox() const { return sampleText_; }
    QLabel* sample() const { return sample_; }
    QLabel* sampleMarker() const { return marker_; }
    QLineEdit* switchTitleBox(int k) const { return switchTitles_[k]; }
    QCheckBox* savePositionBox() const { return savePosition_; }
    QCheckBox* relativeBox() const { return relative_; }
    QPushButton* clearButton() const { return clear_; }
    QPushButton* copyButton() const { return copy_; }
    QPushButton* exportButton() const { return export_; }
    QPushButton* importButton() const { return import_; }
    QToolButton* helpButton() const { return help_; }
    QToolButton* switchHelpButton() const { return switchHelp_; }
    QPushButton* okButton() const { return ok_; }
    QPushButton* cancelButton() const { return cancel_; }

public slots:
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // The sample grows with the steps up to this one; beyond it a marker shows.
    static constexpr int kLargestSampleStep = 9;

    // The screen the panel is on (the host may name one).
    QRect panelScreen(const QRect& panel) const;
    core::Profile& profile() const;
    void buildValueRow(QGridLayout* grid, int gridRow, Row row, const QString& caption);
    void refreshStates();
    void refreshSample();
    void showColours();
    void loadLanguage();
    void place();
    void finish();

    core::Session& session_;
    engine::MacroEngine& engine_;
    ProfileWindowHost& host_;
    int weight_ = 0;
    bool filling_ = false;
    bool finished_ = false;
    bool framePlaced_ = false;
    bool oldDialogOpen_ = false;
    bool oldMenuBlock_ = false;

    QLineEdit* name_ = nullptr;
    std::array<QLabel*, RowCount> values_{};
    std::array<QToolButton*, RowCount> minus_{};
    std::array<QToolButton*, RowCount> plus_{};
    QPushButton* emptyPick_ = nullptr;
    QPushButton* graphicsPick_ = nullptr;
    QLabel* emptySample_ = nullptr;
    QLabel* graphicsSample_ = nullptr;
    QLineEdit* sampleText_ = nullptr;
    QWidget* sampleFrame_ = nullptr;
    QLabel* sample_ = nullptr;
    QLabel* marker_ = nullptr;
    std::array<QLineEdit*, 3> switchTitles_{};
    QCheckBox* savePosition_ = nullptr;
    QCheckBox* relative_ = nullptr;
    QPushButton* clear_ = nullptr;
    QPushButton* copy_ = nullptr;
    QPushButton* export_ = nullptr;
    QPushButton* import_ = nullptr;
    QToolButton* help_ = nullptr;
    QToolButton* switchHelp_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
    panel::FormLanguage language_;
};

}  // namespace editing
