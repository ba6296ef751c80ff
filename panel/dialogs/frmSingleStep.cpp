/*
 * A top-level window that stays on top while a run goes step by step, showing the next step and
 * blinking a small square. The run pushes its state in through setStepText and reads the buttons
 * through tempOffDown and breakDown, and releaseBreak lifts Break again. The window's own 300 ms
 * timer calls tick, which decides from running_ and "Temp Off" whether a step is waiting. Closing
 * stops the timer and calls the onClosed callback.
 */
#include "panel/dialogs/frmSingleStep.h"

#include "panel/dialogs/Placement.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace panel {

namespace {
constexpr int kEdgeOffsetTwips = 500;
const QColor kWaiting(Qt::green);
const QColor kIdle(Qt::red);
}  // namespace

frmSingleStep::frmSingleStep(core::Session& session, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint),
      caption_(new QLabel(QStringLiteral("Next Step:"), this)),
      step_(new QLineEdit(this)),
      tempOff_(new QPushButton(QStringLiteral("Temp Off"), this)),
      break_(new QPushButton(QStringLiteral("Break"), this)),
      off_(new QPushButton(QStringLiteral("Off"), this)),
      focusSink_(new QPushButton(this)),
      flashField_(new QLabel(this)),
      language_(session, kLanguageForm)
{
    setWindowTitle(QStringLiteral("Single step"));
    caption_->setObjectName(QStringLiteral("caption"));
    step_->setObjectName(QStringLiteral("step"));
    tempOff_->setObjectName(QStringLiteral("tempOff"));
    break_->setObjectName(QStringLiteral("break"));
    off_->setObjectName(QStringLiteral("off"));
    flashField_->setObjectName(QStringLiteral("flash"));

    step_->setReadOnly(true);
    step_->setMinimumWidth(260);
    tempOff_->setCheckable(true);
    break_->setCheckable(true);
    // Takes the focus from "Temp Off" so a later Space or Enter cannot toggle it again.
    focusSink_->setObjectName(QStringLiteral("focusSink"));
    // With zero size and flat, the button cannot be seen but can still take the keyboard focus.
    focusSink_->setFixedSize(0, 0);
    focusSink_->setFlat(true);
    flashField_->setFixedSize(14, 14);
    flashField_->setAutoFillBackground(true);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(flashField_);
    buttons->addWidget(tempOff_);
    buttons->addWidget(break_);
    buttons->addWidget(off_);
    buttons->addWidget(focusSink_);
    auto* layout = new QGridLayout(this);
    layout->addWidget(caption_, 0, 0);
    layout->addWidget(step_, 1, 0);
    layout->addLayout(buttons, 2, 0);

    connect(tempOff_, &QPushButton::clicked, this, [this] {
        focusSink_->setFocus();
        // When the single-step callback reports the mode as off, a click on "Temp Off" also lifts
        // "Break".
        if (!singleStepOn())
            releaseBreak();
    });
    connect(off_, &QPushButton::clicked, this, &QWidget::close);
    connect(&timer_, &QTimer::timeout, this, &frmSingleStep::tick);

    language_.load();
    setFlash(kIdle);
    // Break stays disabled until a tick finds a step waiting.
    break_->setEnabled(false);
    placeFromBottomRight(*this, kEdgeOffsetTwips);
    timer_.start(kTickMs);
}

void frmSingleStep::setStepText(const QString& text, bool running)
{
    // The flash turns green as soon as a run begins, rather than up to one 300 ms beat later.
    if (running && !running_)
        setFlash(kWaiting);  // a run starts: show at once that it waits
    running_ = running;
    // The text is taken only while running. Otherwise the field keeps its text until the next tick
    // clears it.
    if (running && step_->text() != text)
        step_->setText(text);
}

bool frmSingleStep::tempOffDown() const { return tempOff_->isChecked(); }

bool frmSingleStep::breakDown() const { return break_->isChecked(); }

void frmSingleStep::releaseBreak() { break_->setChecked(false); }

void frmSingleStep::tick()
{
    // With a run going and "Temp Off" down, waiting is false: the square turns red, the field is
    // cleared and Break is disabled, though a checked Break stays checked.
    const bool waiting = running_ && !tempOff_->isChecked();
    break_->setEnabled(waiting);
    caption_->setEnabled(waiting);  // greyed while no step waits
    if (!waiting) {
        setFlash(kIdle);
        step_->clear();
        return;
    }
    // Green gives way to the button face colour and anything else gives way to green. From red the
    // square goes green, then button face, then green, so it changes once per beat and one blink
    // lasts 600 ms.
    setFlash(flash_ == kWaiting ? buttonFace() : kWaiting);
}

void frmSingleStep::closeEvent(QCloseEvent* event)
{
    // Stopping the timer first means no tick runs after the window has closed.
    timer_.stop();
    event->accept();
    if (onClosed_)
        onClosed_();
}

void frmSingleStep::setFlash(const QColor& color)
{
    flash_ = color;
    QPalette palette = flashField_->palette();
    palette.setColor(QPalette::Window, color);
    flashField_->setPalette(palette);
}

// Taking the colour from the window's palette makes the blink's off phase look like the button
// surface of the current style.
QColor frmSingleStep::buttonFace() const { return palette().color(QPalette::Button); }

}  // namespace panel
