/*
 * Builds the recolor window: a list of every palette entry with swatches, in which only entries
 * kFirstEditable..kLastEditable are enabled, plus a hex field with a colour chooser. A sample
 * label shows text in a chosen entry on the background of the current entry. scheme_ holds the
 * palette being edited, and every change goes through setEntry, which updates the stored value,
 * the list row, the text-colour icon and the sample together. reload reads the file again and
 * refreshes everything. save writes scheme_ and reports the result in the status line, and OK
 * closes the window only when saving succeeded.
 */
#include "recolor/RecolorWindow.h"

#include "recolor/Texts.h"

#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace recolor {

namespace {

constexpr int kBlackEntry = 15;  // the usual caption colour

QIcon swatch(uint32_t value)
{
    // The frame is drawn one pixel inside the edge, so all four sides of the 28x16 pixmap stay
    // visible.
    QPixmap pixmap(28, 16);
    pixmap.fill(entryColour(value));
    QPainter painter(&pixmap);
    painter.setPen(Qt::darkGray);
    painter.drawRect(pixmap.rect().adjusted(0, 0, -1, -1));
    return QIcon(pixmap);
}

bool editable(int entry) { return entry >= kFirstEditable && entry <= kLastEditable; }

}  // namespace

RecolorWindow::RecolorWindow(QString colorsPath, addons::Language language, QWidget* parent)
    : QWidget(parent), path_(std::move(colorsPath)), language_(language)
{
    setWindowTitle(texts::kTitle.pick(language));
    entries_ = new QListWidget(this);
    entries_->setIconSize(QSize(28, 16));
    for (int entry = 0; entry < core::kPaletteSize; ++entry) {
        auto* item = new QListWidgetItem(entries_);
        // Entries outside 1..14 are listed but disabled, so they cannot be picked.
        if (!editable(entry))
            item->setFlags(item->flags() & ~Qt::ItemIsEnabled);
    }
    entries_->setMinimumWidth(170);

    value_ = new QLineEdit(this);
    // Seven characters are exactly enough for "#RRGGBB".
    value_->setMaxLength(7);
    value_->setInputMask(QString());
    choose_ = new QPushButton(texts::kChoose.pick(language), this);
    choose_->setAutoDefault(false);
    auto* valueRow = new QHBoxLayout;
    valueRow->addWidget(value_);
    valueRow->addWidget(choose_);

    sample_ = new QLabel(texts::kSample.pick(language), this);
    sample_->setAlignment(Qt::AlignCenter);
    sample_->setFixedSize(120, 40);
    textColour_ = new QComboBox(this);
    textColour_->setIconSize(QSize(28, 16));
    for (int entry = 0; entry < core::kPaletteSize; ++entry)
        textColour_->addItem(QString::number(entry + 1));

    auto* valueLabel = new QLabel(texts::kValue.pick(language), this);
    valueLabel->setBuddy(value_);
    auto* form = new QFormLayout;
    form->addRow(valueLabel, valueRow);
    form->addRow(texts::kSampleLabel.pick(language), sample_);
    form->addRow(texts::kTextColour.pick(language), textColour_);
    auto* right = new QVBoxLayout;
    right->addLayout(form);
    right->addStretch(1);
    auto* top = new QHBoxLayout;
    top->addWidget(entries_, 1);
    top->addLayout(right);

    status_ = new QLabel(this);
    status_->setWordWrap(true);
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* builtInButton = buttons->addButton(texts::kBuiltIn.pick(language), QDialogButtonBox::ResetRole);
    buttons->addButton(QStringLiteral("&OK"), QDialogButtonBox::AcceptRole);
    QPushButton* apply = buttons->addButton(texts::kApply.pick(language), QDialogButtonBox::ApplyRole);
    buttons->addButton(texts::kCancel.pick(language), QDialogButtonBox::RejectRole);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addWidget(status_);
    layout->addWidget(buttons);
    resize(480, 400);

    connect(entries_, &QListWidget::currentRowChanged, this, &RecolorWindow::showEntry);
    connect(entries_, &QListWidget::itemActivated, this, &RecolorWindow::choose);
    connect(value_, &QLineEdit::textEdited, this, &RecolorWindow::typedValue);
    connect(value_, &QLineEdit::returnPressed, this, &RecolorWindow::typedValue);
    connect(choose_, &QPushButton::clicked, this, &RecolorWindow::choose);
    connect(textColour_, &QComboBox::currentIndexChanged, this, &RecolorWindow::showSample);
    connect(builtInButton, &QPushButton::clicked, this, &RecolorWindow::builtIn);
    connect(apply, &QPushButton::clicked, this, &RecolorWindow::save);
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        if (save())
            close();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QWidget::close);
    new QShortcut(QKeySequence(Qt::Key_Escape), this, this, &QWidget::close);
    // reload runs last, after every connection is made, so its row change reaches showEntry and
    // the widgets show the file's values.
    reload();
}

void RecolorWindow::reload()
{
    scheme_ = readScheme(path_);
    switch (scheme_.status) {
    case Scheme::Status::Read:
    case Scheme::Status::Missing: status_->clear(); break;
    case Scheme::Status::Partial: status_->setText(texts::kPartial.pick(language_).arg(scheme_.detail)); break;
    case Scheme::Status::Unreadable: status_->setText(texts::kUnreadable.pick(language_).arg(scheme_.detail)); break;
    }
    for (int entry = 0; entry < core::kPaletteSize; ++entry)
        setEntry(entry, scheme_.palette[entry]);
    textColour_->setCurrentIndex(kBlackEntry);
    // Keeps the selected row across reloads; a row of -1 (nothing selected) or the fixed entry 0
    // moves to the first editable entry.
    entries_->setCurrentRow(entries_->currentRow() >= kFirstEditable ? entries_->currentRow() : kFirstEditable);
    showEntry();
    entries_->setFocus();
}

// Clamping keeps the edited entry within 1..14: with nothing selected the row is -1, and entry 1
// is edited.
int RecolorWindow::currentEntry() const { return std::clamp(entries_->currentRow(), kFirstEditable, kLastEditable); }

void RecolorWindow::setEntry(int entry, uint32_t value)
{
    scheme_.palette[entry] = value;
    const QString name = texts::kColour.pick(language_).arg(entry + 1);
    QListWidgetItem* item = entries_->item(entry);
    // Fixed entries have their numbered name wrapped in kFixed; entry 0, for instance, is listed
    // under the name for colour 1.
    item->setText(editable(entry) ? name : texts::kFixed.pick(language_).arg(name));
    item->setIcon(swatch(value));
    item->setToolTip(hexText(value));
    textColour_->setItemIcon(entry, swatch(value));
    showSample();
}

void RecolorWindow::showEntry()
{
    value_->setText(hexText(scheme_.palette[currentEntry()]));
    showSample();
}

void RecolorWindow::showSample()
{
    const QColor back = entryColour(scheme_.palette[currentEntry()]);
    // std::max turns index -1, which QComboBox reports with no current item, into entry 0.
    const QColor text = entryColour(scheme_.palette[std::max(0, textColour_->currentIndex())]);
    sample_->setStyleSheet(QStringLiteral("QLabel { background: %1; color: %2; border: 2px outset %1; }").arg(back.name(), text.name()));
}

void RecolorWindow::typedValue()
{
    // Text that is not six hex digits, with or without "#", is ignored, so a half-typed value
    // changes nothing.
    if (const std::optional<uint32_t> value = parseHex(value_->text()))
        setEntry(currentEntry(), *value);
}

void RecolorWindow::choose()
{
    const int entry = currentEntry();
    const uint32_t before = scheme_.palette[entry];
    QColorDialog chooser(entryColour(before), this);
    chooser.setWindowTitle(texts::kChooserTitle.pick(language_).arg(entry + 1));
    // The sample and the list follow the chooser while it is open.
    connect(&chooser, &QColorDialog::currentColorChanged, this, [this, entry](const QColor& colour) {
        if (colour.isValid())
            setEntry(entry, entryValue(colour));
    });
    const bool chosen = chooser.exec() == QDialog::Accepted;
    // Cancelling restores the value from before the chooser opened, undoing its live previews;
    // accepting stores the chooser's final selection.
    setEntry(entry, chosen ? entryValue(chooser.selectedColor()) : before);
    showEntry();
}

void RecolorWindow::builtIn()
{
    // Only the editable entries are reset; entries 0 and 15 keep the file's values.
    for (int entry = kFirstEditable; entry <= kLastEditable; ++entry)
        setEntry(entry, core::kBuiltInPalette[entry]);
    showEntry();
}

bool RecolorWindow::save()
{
    core::FileError error;
    if (!writeScheme(path_, scheme_, &error)) {
        status_->setText(texts::kNotSaved.pick(language_).arg(error.description));
        return false;
    }
    // The file now holds every editable entry, so the scheme counts as fully read.
    scheme_.status = Scheme::Status::Read;
    status_->setText(texts::kSaved.pick(language_));
    return true;
}

}  // namespace recolor
