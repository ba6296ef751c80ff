#include "panel/dialogs/frmInput.h"
#include "panel/dialogs/OkCancelLayout.h"

#include "engine/RunUi.h"
#include "panel/dialogs/Placement.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace panel {

namespace {
constexpr int kDefaultCaptionText = 270;
}

frmInput::frmInput(core::Session& session, const QString& caption, const QString& preset, bool password,
                   QWidget* parent)
    : QDialog(parent),
      prompt_(new QLabel(caption, this)),
      text_(new QLineEdit(preset, this)),
      ok_(new QPushButton(QStringLiteral("&OK"), this)),
      cancel_(new QPushButton(QStringLiteral("&Cancel"), this)),
      language_(session, kLanguageForm)
{
    setWindowTitle(QStringLiteral("Text input"));
    // The panel stays on top; a dialog behind it could not be answered.
    setWindowFlag(Qt::WindowStaysOnTopHint);
    text_->setObjectName(QStringLiteral("text"));
    ok_->setObjectName(QStringLiteral("ok"));
    cancel_->setObjectName(QStringLiteral("cancel"));
    text_->setMinimumWidth(320);
    if (password)
        text_->setEchoMode(QLineEdit::Password);
    text_->selectAll();
    // Enter in the text box confirms.
    ok_->setDefault(true);

    layOutFieldWithOkCancel(*this, text_, ok_, cancel_);
    // Window managers shorten or hide titles: the question also stands above the box.
    prompt_->setObjectName(QStringLiteral("prompt"));
    prompt_->setWordWrap(true);
    prompt_->setTextFormat(Qt::PlainText);  // a macro's question shows as written
    prompt_->setVisible(!caption.isEmpty());
    if (auto* column = qobject_cast<QBoxLayout*>(layout()))
        column->insertWidget(0, prompt_);

    // A language table without the text keeps the built-in caption; a question given
    // by the run replaces both.
    core::LanguageBinding defaultCaption;
    defaultCaption.textNumber = kDefaultCaptionText;
    defaultCaption.set = [this](const QString& text) {
        if (!text.isEmpty())
            setWindowTitle(text);
    };
    language_.load({defaultCaption});
    if (!caption.isEmpty())
        setWindowTitle(caption);
    centerOnScreen(*this);
}

QString frmInput::inputResult() const { return result() == Accepted ? text_->text() : engine::RunUi::kCancelled; }

}  // namespace panel
