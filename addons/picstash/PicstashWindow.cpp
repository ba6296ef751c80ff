/*
 * A window of numbered picture slots that are kept as files found from home_ and the slot number.
 * The clipboard's image, or an opened picture file, is stored into the selected slot, and a slot's
 * picture can go back onto the clipboard. pictures_ mirrors the slot files: loadSlot reads one
 * slot into it and redraws its icon and caption, and every store or delete reloads the slot this
 * way. updateButtons enables each action from the clipboard and the selected slot, and status_
 * reports the last action's outcome.
 */
#include "picstash/PicstashWindow.h"

#include "picstash/Texts.h"

#include <QClipboard>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>

namespace picstash {

namespace {

const QSize kThumbnail(120, 90);

// Draws a light grey frame. For a loaded picture only, it also draws the image scaled to fit 116 ×
// 86, keeping its shape and centred; every other state shows the empty frame.
QIcon thumbnail(const Picture& picture)
{
    QPixmap pixmap(kThumbnail);
    pixmap.fill(QColor(0xf0, 0xf0, 0xf0));
    QPainter painter(&pixmap);
    painter.setPen(QColor(0xa0, 0xa0, 0xa0));
    painter.drawRect(pixmap.rect().adjusted(0, 0, -1, -1));
    if (picture.status == Picture::Status::Loaded) {
        const QImage scaled = picture.image.scaled(kThumbnail - QSize(4, 4), Qt::KeepAspectRatio, Qt::SmoothTransformation);
        // A 400 × 200 picture scales to 116 × 58 and is drawn at (2, 16).
        painter.drawImage((kThumbnail.width() - scaled.width()) / 2, (kThumbnail.height() - scaled.height()) / 2, scaled);
    }
    return QIcon(pixmap);
}

}  // namespace

PicstashWindow::PicstashWindow(QString home, addons::Language language, QWidget* parent)
    : QWidget(parent), home_(std::move(home)), language_(language)
{
    setWindowTitle(QString::fromLatin1(texts::kTitle));
    slots_ = new QListWidget(this);
    slots_->setViewMode(QListView::IconMode);
    slots_->setIconSize(kThumbnail);
    slots_->setGridSize(kThumbnail + QSize(24, 40));
    slots_->setMovement(QListView::Static);
    slots_->setResizeMode(QListView::Adjust);
    slots_->setWrapping(true);
    slots_->setUniformItemSizes(true);
    // Two rows of five, all in view.
    slots_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    slots_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const QSize grid = slots_->gridSize();
    const int frame = 2 * slots_->frameWidth() + 4;
    // The fixed size fits five grid cells across and two down, plus both frame edges and 4 pixels
    // to spare.
    slots_->setFixedSize(5 * grid.width() + frame, 2 * grid.height() + frame);
    for (int slot = 1; slot <= kSlotCount; ++slot)
        new QListWidgetItem(thumbnail(Picture{}), QString::number(slot), slots_);
    slots_->setCurrentRow(0);

    store_ = new QPushButton(texts::kStore.pick(language), this);
    toClipboard_ = new QPushButton(texts::kToClipboard.pick(language), this);
    auto* open = new QPushButton(texts::kOpen.pick(language), this);
    delete_ = new QPushButton(texts::kDelete.pick(language), this);
    auto* close = new QPushButton(texts::kClose.pick(language), this);
    for (QPushButton* button : {store_, toClipboard_, open, delete_, close})
        button->setAutoDefault(false);
    status_ = new QLabel(this);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(store_);
    buttons->addWidget(toClipboard_);
    buttons->addWidget(open);
    buttons->addWidget(delete_);
    buttons->addStretch(1);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(slots_, 1);
    layout->addLayout(buttons);
    layout->addWidget(status_);

    connect(store_, &QPushButton::clicked, this, &PicstashWindow::storeClipboard);
    connect(toClipboard_, &QPushButton::clicked, this, &PicstashWindow::toClipboard);
    connect(open, &QPushButton::clicked, this, &PicstashWindow::openFile);
    connect(delete_, &QPushButton::clicked, this, &PicstashWindow::deleteSlot);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    connect(slots_, &QListWidget::itemActivated, this, &PicstashWindow::toClipboard);
    connect(slots_, &QListWidget::currentRowChanged, this, &PicstashWindow::updateButtons);
    // Store follows the clipboard, so it is enabled as soon as the clipboard holds an image.
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, &PicstashWindow::updateButtons);
    // The platform's standard paste, copy, open and delete keys do what the buttons do.
    new QShortcut(QKeySequence::Paste, this, this, &PicstashWindow::storeClipboard);
    new QShortcut(QKeySequence::Copy, this, this, &PicstashWindow::toClipboard);
    new QShortcut(QKeySequence::Open, this, this, &PicstashWindow::openFile);
    new QShortcut(QKeySequence::Delete, this, this, &PicstashWindow::deleteSlot);
    new QShortcut(QKeySequence(Qt::Key_Escape), this, this, &QWidget::close);
    updateButtons();
}

void PicstashWindow::reloadSlots()
{
    // One slot per turn of the event loop: the window answers while large pictures load.
    for (int slot = 1; slot <= kSlotCount; ++slot)
        QTimer::singleShot(0, this, [this, slot] { loadSlot(slot); });
}

void PicstashWindow::loadSlot(int slot)
{
    Picture& picture = pictures_[slot - 1];
    // The read replaces the cached picture whatever its status, so a failed read shows as such.
    picture = readPicture(slotPath(home_, slot));
    QString caption = QString::number(slot) + QStringLiteral(": ");
    switch (picture.status) {
    case Picture::Status::Empty: caption += texts::kEmpty.pick(language_); break;
    case Picture::Status::Loaded:
        // A loaded picture's caption gives its size, for example "3: 1920 × 1080".
        caption += QStringLiteral("%1 × %2").arg(picture.image.width()).arg(picture.image.height());
        break;
    case Picture::Status::TooLarge: caption += texts::kTooLarge.pick(language_); break;
    case Picture::Status::Unreadable: caption += texts::kUnreadable.pick(language_); break;
    }
    QListWidgetItem* item = slots_->item(slot - 1);
    item->setIcon(thumbnail(picture));
    item->setText(caption);
    item->setToolTip(picture.detail);
    // The reloaded slot may be the selected one, so the buttons are checked again.
    updateButtons();
}

// With no current row, currentRow is -1 and slot 1 is used.
int PicstashWindow::currentSlot() const { return std::max(0, slots_->currentRow()) + 1; }

void PicstashWindow::updateButtons()
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
    store_->setEnabled(data && data->hasImage());
    const Picture& picture = pictures_[currentSlot() - 1];
    toClipboard_->setEnabled(picture.status == Picture::Status::Loaded);
    // Delete stays enabled for unreadable or too large slot files, so a bad file can still be
    // removed.
    delete_->setEnabled(picture.status != Picture::Status::Empty);
}

void PicstashWindow::say(const QString& text) { status_->setText(text); }

void PicstashWindow::store(int slot, const QImage& image)
{
    core::FileError error;
    if (!storePicture(home_, slot, image, &error)) {
        say(texts::kNotStored.pick(language_).arg(slot).arg(error.description));
        return;
    }
    // Reading the slot back shows what was actually stored.
    loadSlot(slot);
    say(texts::kStored.pick(language_).arg(slot));
}

void PicstashWindow::storeClipboard()
{
    const QImage image = QGuiApplication::clipboard()->image(QClipboard::Clipboard);
    // isNull covers a clipboard without an image. This matters because the paste shortcut works
    // even while Store is disabled.
    if (image.isNull()) {
        say(texts::kNoPicture.pick(language_));
        return;
    }
    store(currentSlot(), image);
}

void PicstashWindow::toClipboard()
{
    const int slot = currentSlot();
    const Picture& picture = pictures_[slot - 1];
    // The copy shortcut and item activation also reach here, so an unloaded slot is checked again.
    if (picture.status != Picture::Status::Loaded)
        return;
    QGuiApplication::clipboard()->setImage(picture.image, QClipboard::Clipboard);
    say(texts::kOnClipboard.pick(language_).arg(slot));
}

void PicstashWindow::openFile()
{
    const int slot = currentSlot();
    const QString path = QFileDialog::getOpenFileName(this, texts::kOpenTitle.pick(language_).arg(slot), QString(),
                                                      texts::kPictures.pick(language_));
    if (path.isEmpty())
        return;
    // A chosen file goes through the same reader as the slot files, so its size limit and read
    // errors apply before anything is stored.
    const Picture picture = readPicture(path);
    switch (picture.status) {
    case Picture::Status::Loaded: store(slot, picture.image); break;
    case Picture::Status::TooLarge: say(texts::kFileTooLarge.pick(language_).arg(path)); break;
    // An empty result for a chosen file is reported the same way as an unreadable one.
    case Picture::Status::Empty:
    case Picture::Status::Unreadable: say(texts::kNotRead.pick(language_).arg(path, picture.detail)); break;
    }
}

void PicstashWindow::deleteSlot()
{
    const int slot = currentSlot();
    QString error;
    if (!clearSlot(home_, slot, &error)) {
        say(texts::kNotDeleted.pick(language_).arg(slot).arg(error));
        return;
    }
    // Reading the slot anew shows its state after the delete.
    loadSlot(slot);
    say(texts::kDeleted.pick(language_).arg(slot));
}

}  // namespace picstash
