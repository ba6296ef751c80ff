#pragma once
// Code dialog: a small tool window that takes a number (digits , - .) and closes on
// Enter.
#include "panel/dialogs/FormLanguage.h"

#include <QDialog>
#include <QPoint>
#include <QString>
#include <functional>

class QLineEdit;

namespace panel {

class frmASCASK : public QDialog {
    Q_OBJECT
public:
    static constexpr int kLanguageForm = 9;

    // Placed 200 twips right of and below `anchor`. `beep` answers a refused key.
    frmASCASK(core::Session& session, QPoint anchor, std::function<void()> beep, QWidget* parent = nullptr);

    // The text confirmed with Enter; "" when the dialog was closed otherwise.
    QString codeInput() const { return result() == Accepted ? confirmed_ : QString(); }

    QLineEdit* textBox() const { return text_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* text_;
    std::function<void()> beep_;
    QString confirmed_;
    FormLanguage language_;
};

}  // namespace panel
