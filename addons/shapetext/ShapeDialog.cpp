/*
 * Builds the manual reshape dialog and keeps its preview current. Each change of width or symbols,
 * and each clipboard change made by another program, runs refresh(). refresh() rereads the
 * clipboard, stores usable text in text_ and previews shapeText on its first kPreviewChars
 * characters. apply() reshapes all of text_, writes it back to the clipboard and closes the dialog
 * as accepted.
 */
#include "shapetext/ShapeDialog.h"

#include "common/ClipboardText.h"
#include "shapetext/TextShape.h"
#include "shapetext/Texts.h"

#include <QClipboard>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFormLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace shapetext {

namespace {

// Only the preview is cut at this length. apply() shapes the whole text, so the preview of a
// longer text ends early, possibly in mid-paragraph.
constexpr qsizetype kPreviewChars = 100000;  // the preview of a huge text stays quick
constexpr int kDefaultWidth = 72;

}  // namespace

ShapeDialog::ShapeDialog(addons::Language language, QWidget* parent) : QDialog(parent), language_(language)
{
    setWindowTitle(texts::kTitle.pick(language));
    width_ = new QSpinBox(this);
    // The minimum, -1, is shown as the kLeave text instead of a number, which matches Shape::width
    // -1 leaving the lines as they are.
    width_->setRange(-1, 999);
    width_->setValue(kDefaultWidth);
    width_->setSuffix(texts::kCharacters.pick(language));
    width_->setSpecialValueText(texts::kLeave.pick(language));
    auto* widthRow = new QHBoxLayout;
    widthRow->addWidget(width_);
    auto* join = new QLabel(QStringLiteral("0 = ") + texts::kJoin.pick(language), this);
    // The label is disabled so it shows in grey, as a hint next to the spin box rather than as a
    // field.
    join->setEnabled(false);
    widthRow->addWidget(join, 1);
    symbols_ = new QLineEdit(this);
    auto* widthLabel = new QLabel(texts::kWidth.pick(language), this);
    // The buddy makes the '&' shortcut in kWidth move focus to the spin box.
    widthLabel->setBuddy(width_);
    auto* form = new QFormLayout;
    form->addRow(widthLabel, widthRow);
    form->addRow(texts::kSymbols.pick(language), symbols_);

    preview_ = new QPlainTextEdit(this);
    preview_->setReadOnly(true);
    preview_->setLineWrapMode(QPlainTextEdit::NoWrap);
    preview_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    note_ = new QLabel(this);

    auto* buttons = new QDialogButtonBox(this);
    // apply_ is kept so refresh() can disable it while the clipboard holds no usable text.
    apply_ = buttons->addButton(texts::kApply.pick(language), QDialogButtonBox::AcceptRole);
    buttons->addButton(texts::kClose.pick(language), QDialogButtonBox::RejectRole);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(new QLabel(texts::kPreview.pick(language), this));
    layout->addWidget(preview_, 1);
    layout->addWidget(note_);
    layout->addWidget(buttons);
    resize(560, 420);

    connect(width_, &QSpinBox::valueChanged, this, &ShapeDialog::refresh);
    connect(symbols_, &QLineEdit::textChanged, this, &ShapeDialog::refresh);
    connect(buttons, &QDialogButtonBox::accepted, this, &ShapeDialog::apply);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Our own result going onto the clipboard changes nothing to preview.
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, [this] {
        if (!QGuiApplication::clipboard()->ownsClipboard())
            refresh();
    });
    // Fills the preview, the note and the Apply button state before the dialog is first shown.
    refresh();
}

void ShapeDialog::refresh()
{
    const QString text = QGuiApplication::clipboard()->text(QClipboard::Clipboard);
    // Text that isUsableText rejects is treated like no text at all. An empty text_ then drives
    // the note, the disabled button and an empty preview.
    text_ = addons::isUsableText(text) ? text : QString();
    note_->setText(text_.isEmpty() ? texts::kNoText.pick(language_) : QString());
    note_->setVisible(text_.isEmpty());
    apply_->setEnabled(!text_.isEmpty());
    // The Shape is rebuilt from the widgets on each call. The symbols are taken exactly as typed,
    // so trailing blanks count towards the width.
    const Shape shape{width_->value(), symbols_->text()};
    preview_->setPlainText(shapeText(text_.left(kPreviewChars), shape));
}

void ShapeDialog::apply()
{
    // Leaves the clipboard untouched when there was no usable text, even if accepted is emitted
    // anyway.
    if (text_.isEmpty())
        return;
    QGuiApplication::clipboard()->setText(shapeText(text_, Shape{width_->value(), symbols_->text()}), QClipboard::Clipboard);
    accept();
}

}  // namespace shapetext
