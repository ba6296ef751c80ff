#pragma once
// Step window of single-step mode: shows the next step, lets the user run on without
// waiting ("Temp Off"), end the run ("Break") or leave single-step mode ("Off"). A
// flash field blinks while a run waits for its steps.
#include "panel/dialogs/FormLanguage.h"

#include <QColor>
#include <QTimer>
#include <QWidget>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace panel {

class frmSingleStep : public QWidget {
    Q_OBJECT
public:
    static constexpr int kLanguageForm = 38;
    static constexpr int kTickMs = 300;

    explicit frmSingleStep(core::Session& session, QWidget* parent = nullptr);

    // Called whenever the window closes (the single-step mode ends with it).
    void setOnClosed(std::function<void()> onClosed) { onClosed_ = std::move(onClosed); }
    // Whether single-step mode is on; unset counts as on.
    void setSingleStepOn(std::function<bool()> singleStepOn) { singleStepOn_ = std::move(singleStepOn); }

    // The next step's text, and whether a run is in progress.
    void setStepText(const QString& text, bool running);
    bool tempOffDown() const;
    bool breakDown() const;
    void releaseBreak();

    // One beat of the window's own timer (public so the state can be checked beat by beat).
    void tick();

    QPushButton* tempOffButton() const { return tempOff_; }
    QPushButton* breakButton() const { return break_; }
    QPushButton* offButton() const { return off_; }
    QLineEdit* stepField() const { return step_; }
    QColor flashColor() const { return flash_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void setFlash(const QColor& color);
    QColor buttonFace() const;
    bool singleStepOn() const { return !singleStepOn_ || singleStepOn_(); }

    QLabel* caption_;
    QLineEdit* step_;
    QPushButton* tempOff_;
    QPushButton* break_;
    QPushButton* off_;
    QPushButton* focusSink_;
    QLabel* flashField_;
    QColor flash_;
    QTimer timer_;
    bool running_ = false;
    std::function<void()> onClosed_;
    std::function<bool()> singleStepOn_;
    FormLanguage language_;
};

}  // namespace panel
