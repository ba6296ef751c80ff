#include "twinfile/TwinfileWindow.h"

#include "twinfile/CopyJob.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace twinfile {

namespace {

const addons::Text kSource{"Copy this file or folder:", "Diese Datei oder diesen Ordner kopieren:"};
const addons::Text kTarget{"Into this folder:", "In diesen Ordner:"};
const addons::Text kFile{"&File...", "&Datei..."};
const addons::Text kFolder{"F&older...", "&Ordner..."};
const addons::Text kChoose{"C&hoose...", "&Wählen..."};
const addons::Text kCopy{"&Copy", "&Kopieren"};
const addons::Text kClose{"Close", "Schließen"};
const addons::Text kCopying{"Copying ...", "Kopiere ..."};
const addons::Text kCopied{"Copied to %1", "Kopiert nach %1"};
const addons::Text kFailed{"Not copied: %1", "Nicht kopiert: %1"};
const addons::Text kNoSource{"Choose a file or folder that exists.", "Eine vorhandene Datei oder einen Ordner wählen."};
const addons::Text kNoTarget{"Choose a folder that exists.", "Einen vorhandenen Ordner wählen."};

}  // namespace

TwinfileWindow::TwinfileWindow(addons::Language language, QWidget* parent) : QWidget(parent), language_(language)
{
    setWindowTitle(QStringLiteral("twinfile"));
    source_ = new QLineEdit(this);
    target_ = new QLineEdit(this);
    auto* file = new QPushButton(kFile.pick(language), this);
    auto* folder = new QPushButton(kFolder.pick(language), this);
    auto* choose = new QPushButton(kChoose.pick(language), this);
    copy_ = new QPushButton(kCopy.pick(language), this);
    copy_->setDefault(true);
    auto* close = new QPushButton(kClose.pick(language), this);
    status_ = new QLabel(this);
    // Selectable so that a path or error shown here can be copied out.
    status_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    status_->setWordWrap(true);

    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(kSource.pick(language), this), 0, 0, 1, 3);
    grid->addWidget(source_, 1, 0);
    grid->addWidget(file, 1, 1);
    grid->addWidget(folder, 1, 2);
    grid->addWidget(new QLabel(kTarget.pick(language), this), 2, 0, 1, 3);
    grid->addWidget(target_, 3, 0);
    grid->addWidget(choose, 3, 1);
    grid->addWidget(status_, 4, 0, 1, 3);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(copy_);
    buttons->addWidget(close);
    grid->addLayout(buttons, 5, 0, 1, 3);
    // Only the first column stretches, so the text fields take any extra width.
    grid->setColumnStretch(0, 1);
    resize(520, sizeHint().height());

    connect(file, &QPushButton::clicked, this, &TwinfileWindow::chooseSourceFile);
    connect(folder, &QPushButton::clicked, this, &TwinfileWindow::chooseSourceFolder);
    connect(choose, &QPushButton::clicked, this, &TwinfileWindow::chooseTarget);
    connect(copy_, &QPushButton::clicked, this, &TwinfileWindow::copy);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
}

void TwinfileWindow::suggestSource(const QString& path)
{
    // A suggestion never overwrites what is already in either field.
    if (!source_->text().isEmpty() || !target_->text().isEmpty())
        return;
    source_->setText(path);
    // The target defaults to the source's own folder, so the copy lands beside it.
    target_->setText(QFileInfo(path).absolutePath());
}

void TwinfileWindow::chooseSourceFile()
{
    // The dialog starts in the current source's folder. A cancelled dialog returns an empty path
    // and changes nothing.
    const QString path = QFileDialog::getOpenFileName(this, windowTitle(), QFileInfo(source_->text()).absolutePath());
    if (!path.isEmpty())
        source_->setText(path);
}

void TwinfileWindow::chooseSourceFolder()
{
    const QString path = QFileDialog::getExistingDirectory(this, windowTitle(), source_->text());
    if (!path.isEmpty())
        source_->setText(path);
}

void TwinfileWindow::chooseTarget()
{
    const QString path = QFileDialog::getExistingDirectory(this, windowTitle(), target_->text());
    if (!path.isEmpty())
        target_->setText(path);
}

void TwinfileWindow::copy()
{
    // For example, '~/x.txt' with its quotes is accepted and becomes the home path plus "/x.txt".
    const std::optional<QString> source = pathFromClipboardText(source_->text());
    if (!source || !QFileInfo::exists(*source)) {
        status_->setText(kNoSource.pick(language_));
        return;
    }
    const std::optional<QString> folder = pathFromClipboardText(target_->text());
    if (!folder || !QFileInfo(*folder).isDir()) {
        status_->setText(kNoTarget.pick(language_));
        return;
    }
    // The source keeps its own name if that is free in the target folder; otherwise it gets the
    // next " (n)".
    const QString target = freeNameIn(*folder, *source);
    copy_->setEnabled(false);
    status_->setText(kCopying.pick(language_));
    // If the window is destroyed before the copy ends, startCopy drops this callback.
    startCopy(this, *source, target, [this, target](const CopyResult& result) {
        copy_->setEnabled(true);
        // The button is enabled again whatever the outcome, so the user can retry.
        status_->setText(result.ok ? kCopied.pick(language_).arg(target) : kFailed.pick(language_).arg(result.error));
    });
}

}  // namespace twinfile
