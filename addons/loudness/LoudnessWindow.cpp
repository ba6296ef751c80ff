/*
 * Builds the volume window and keeps it in step with OutputVolume. Moving the slider or the mute
 * box sends a request to the server, and the server's changed and unavailable signals set the
 * controls back. updating_ is raised while showState sets the controls, so their own signals do
 * not send the server's values back as new requests. StartFlags choose stay-on-top, a small
 * tool-window row or the standard column with the output name and per cent, and a tray icon.
 * start() must follow construction to show anything.
 */
#include "loudness/LoudnessWindow.h"

#include "common/BringToFront.h"
#include "loudness/OutputVolume.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QSlider>
#include <QStyle>
#include <QSystemTrayIcon>
#include <QVBoxLayout>

namespace loudness {

LoudnessWindow::LoudnessWindow(OutputVolume& volume, const StartFlags& flags) : volume_(volume), flags_(flags)
{
    setWindowTitle(QStringLiteral("Volume"));
    if (flags_.onTop)
        setWindowFlag(Qt::WindowStaysOnTopHint);
    if (flags_.small)
        setWindowFlag(Qt::Tool);

    slider_ = new QSlider(Qt::Horizontal, this);
    // The range matches the kMaxPercent that OutputVolume clamps its requests to.
    slider_->setRange(0, OutputVolume::kMaxPercent);
    slider_->setSingleStep(1);
    slider_->setPageStep(10);
    slider_->setAccessibleName(QStringLiteral("Volume"));
    mute_ = new QCheckBox(QStringLiteral("&Mute"), this);

    if (flags_.small) {
        auto* row = new QHBoxLayout(this);
        row->setContentsMargins(6, 4, 6, 4);
        row->addWidget(slider_, 1);
        row->addWidget(mute_);
        slider_->setMinimumWidth(140);
    } else {
        output_ = new QLabel(this);
        percent_ = new QLabel(this);
        percent_->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("100 %")));
        percent_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        auto* column = new QVBoxLayout(this);
        column->addWidget(output_);
        auto* row = new QHBoxLayout;
        row->addWidget(slider_, 1);
        row->addWidget(percent_);
        column->addLayout(row);
        column->addWidget(mute_);
        slider_->setMinimumWidth(240);
    }
    slider_->setFocus();
    // The controls stay disabled until the server reports its first state.
    showUnavailable();

    connect(slider_, &QSlider::valueChanged, this, [this](int percent) {
        // The percent label still follows the slider while updating_ is raised; only the request
        // is held back.
        if (!updating_)
            volume_.setPercent(percent);
        if (percent_)
            percent_->setText(QStringLiteral("%1 %").arg(percent));
    });
    connect(mute_, &QCheckBox::toggled, this, [this](bool muted) {
        if (!updating_)
            volume_.setMuted(muted);
    });
    connect(&volume_, &OutputVolume::changed, this, &LoudnessWindow::showState);
    connect(&volume_, &OutputVolume::unavailable, this, &LoudnessWindow::showUnavailable);

    // A tray icon is made only when the flags ask for it and the system has a tray; otherwise
    // tray_ stays null and start() shows the window.
    if (flags_.trayIcon && QSystemTrayIcon::isSystemTrayAvailable()) {
        tray_ = new QSystemTrayIcon(style()->standardIcon(QStyle::SP_MediaVolume), this);
        tray_->setToolTip(windowTitle());
        connect(tray_, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
            // Only a plain click toggles the window; the context menu is left to Qt.
            if (reason == QSystemTrayIcon::Trigger)
                toggleFromTray();
        });
        auto* menu = new QMenu(this);
        menu->addAction(QStringLiteral("Quit"), qApp, &QApplication::quit);
        tray_->setContextMenu(menu);
    }
}

void LoudnessWindow::start()
{
    if (tray_) {
        tray_->show();
        // With a tray, closing the window puts it there; the icon's menu quits.
        QApplication::setQuitOnLastWindowClosed(false);
    }
    // Without a tray, a window that starts "in the tray" shows at once, so it can be reached.
    if (!(tray_ && flags_.startInTray))
        show();
}

void LoudnessWindow::toggleFromTray()
{
    // A visible window hides to the tray; a hidden one is raised in front.
    if (isVisible())
        hide();
    else
        bringUp();
}

void LoudnessWindow::bringUp() { addons::bringToFront(this); }

void LoudnessWindow::showState(const QString& output, int percent, bool muted)
{
    updating_ = true;
    slider_->setEnabled(true);
    mute_->setEnabled(true);
    // setValue emits valueChanged only when the value differs; that updates the label but sends no
    // request.
    slider_->setValue(percent);
    mute_->setChecked(muted);
    if (output_)
        output_->setText(output);
    updating_ = false;
    // The title is set after updating_ drops, e.g. "Volume: 40%", and the tray tooltip copies it.
    setWindowTitle(muted ? QStringLiteral("Volume: muted") : QStringLiteral("Volume: %1%").arg(percent));
    if (tray_)
        tray_->setToolTip(windowTitle());
}

void LoudnessWindow::showUnavailable()
{
    // The controls are disabled but keep their last values in view.
    slider_->setEnabled(false);
    mute_->setEnabled(false);
    if (output_)
        output_->setText(QStringLiteral("No sound server"));
    setWindowTitle(QStringLiteral("Volume: no sound server"));
}

}  // namespace loudness
