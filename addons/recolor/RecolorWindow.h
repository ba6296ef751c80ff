#pragma once
// The colour scheme editor: the sixteen palette colours, of which 2..15 can be changed
// with a colour chooser or as #RRGGBB, a sample button in the chosen colours, and
// OK / Apply writing Profiles/Colors.dat.
#include "common/AddOnEnvironment.h"
#include "recolor/ColourScheme.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace recolor {

class RecolorWindow : public QWidget {
    Q_OBJECT
public:
    RecolorWindow(QString colorsPath, addons::Language language, QWidget* parent = nullptr);

    // Reads the file again, dropping unsaved changes.
    void reload();

private:
    int currentEntry() const;  // 0..15
    void setEntry(int entry, uint32_t value);
    void showEntry();
    void showSample();
    void typedValue();
    void choose();
    void builtIn();
    bool save();

    QString path_;
    addons::Language language_;
    Scheme scheme_;
    QListWidget* entries_ = nullptr;
    QLineEdit* value_ = nullptr;
    QPushButton* choose_ = nullptr;
    QLabel* sample_ = nullptr;
    QComboBox* textColour_ = nullptr;
    QLabel* status_ = nullptr;
};

}  // namespace recolor
