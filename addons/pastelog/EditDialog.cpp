/*
 * A modal edit of one clipboard text. Each change to the find text, the replacement or the case
 * switch reworks the whole text through replaceEvery. The result goes to a read-only preview with
 * its count of changes, and result_ keeps it for the caller to read after accept. The replacement
 * line exists only in Replace mode; in Remove mode the empty replacement deletes each match.
 */
#include "pastelog/EditDialog.h"

#include "pastelog/TextEdits.h"
#include "pastelog/Texts.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace pastelog {

namespace {
constexpr qsizetype kPreviewChars = 100000;
}  // namespace

EditDialog::EditDialog(Mode mode, const QString& text, addons::Language language, QWidget* parent)
    : QDialog(parent), text_(text), result_(text), language_(language)
{
    const bool replace = mode == Mode::Replace;
    setWindowTitle((replace ? texts::kReplaceTitle : texts::kRemoveTitle).pick(language));

    find_ = new QLineEdit(this);
    auto* form = new QFormLayout;
    form->addRow((replace ? texts::kFindLabel : texts::kRemoveLabel).pick(language), find_);
    if (replace) {
        replacement_ = new QLineEdit(this);
        form->addRow(texts::kReplaceLabel.pick(language), replacement_);
    }
    matchCase_ = new QCheckBox(texts::kMatchCase.pick(language), this);
    count_ = new QLabel(this);
    preview_ = new QPlainTextEdit(this);
    preview_->setReadOnly(true);

    auto* buttons = new QDialogButtonBox(this);
    ok_ = buttons->addButton(QDialogButtonBox::Ok);
    buttons->addButton(texts::kCancel.pick(language), QDialogButtonBox::RejectRole);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(matchCase_);
    layout->addWidget(new QLabel(texts::kResult.pick(language), this));
    layout->addWidget(preview_, 1);
    layout->addWidget(count_);
    layout->addWidget(buttons);
    resize(480, 360);

    connect(find_, &QLineEdit::textChanged, this, &EditDialog::update);
    if (replacement_)
        connect(replacement_, &QLineEdit::textChanged, this, &EditDialog::update);
    connect(matchCase_, &QCheckBox::toggled, this, &EditDialog::update);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Fills the preview and the count before the dialog is first shown. With an empty find text
    // this is the unchanged text and 0 changes, so OK starts disabled.
    update();
}

void EditDialog::update()
{
    // The whole text is edited on every keystroke; only the preview is cut below, never result_.
    const EditResult edit = replaceEvery(text_, find_->text(), replacement_ ? replacement_->text() : QString(), matchCase_->isChecked());
    result_ = edit.text;
    preview_->setPlainText(result_.left(kPreviewChars));  // the preview of a huge text stays quick
    count_->setText(texts::kChanges.pick(language_).arg(edit.count));
    // OK is enabled only while at least one occurrence would change, so an accepted dialog has
    // always edited the text.
    ok_->setEnabled(edit.count > 0);
}

}  // namespace pastelog
