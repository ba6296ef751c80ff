#pragma once
// The character-code window "AscProbe": a character typed or pasted into its box is
// described (table code, Unicode code point and name) with the command that types it;
// below, the table of codes 32..255 to pick from.
#include "common/AddOnEnvironment.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace ascprobe {

class AscProbeWindow : public QWidget {
    Q_OBJECT
public:
    explicit AscProbeWindow(addons::Language language, QWidget* parent = nullptr);

    // Describes this character in the fields (what a click in the table does).
    void showCharacter(char32_t character);

private:
    void onTextEdited(const QString& text);
    void copyCommand();
    QTableWidget* makeTable();

    addons::Language language_;
    QLineEdit* input_ = nullptr;
    QLabel* glyph_ = nullptr;
    QLabel* tableCode_ = nullptr;
    QLabel* unicode_ = nullptr;
    QLabel* name_ = nullptr;
    QLineEdit* command_ = nullptr;
    QPushButton* copy_ = nullptr;
};

}  // namespace ascprobe
