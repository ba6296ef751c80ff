#pragma once
// Colour picker: the sixteen palette colours as swatches (four rows of four, index 0 top
// left), centred on the mouse pointer. A click on a swatch sets the run state's
// PickedColour to its index and closes; Cancel leaves it at -1.
#include "panel/dialogs/FormLanguage.h"

#include <QColor>
#include <QDialog>
#include <array>

class QPushButton;

namespace editing {

class frmColor : public QDialog {
    Q_OBJECT
public:
    static constexpr int kLanguageForm = 12;

    explicit frmColor(core::Session& session, QWidget* parent = nullptr);

    QPushButton* swatch(int index) const { return swatches_[index]; }
    QPushButton* cancelButton() const { return cancel_; }

private:
    core::Session& session_;
    std::array<QPushButton*, 16> swatches_{};
    QPushButton* cancel_;
    panel::FormLanguage language_;
};

// Opens the picker modally; the picked palette index, or -1.
int pickColour(core::Session& session, QWidget* parent);
// A palette entry (0x00BBGGRR) as a colour to draw with.
QColor colourOfPaletteEntry(uint32_t bgr);

}  // namespace editing
