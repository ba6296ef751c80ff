#include "panel/dialogs/frmInput.h"

#include "engine/RunUi.h"
#include "panel/dialogs/Placement.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace panel {

namespace {
constexpr int kDefaultCaptionText = 270;
}

frmInput::frmInput(core::Session& session, const QString& caption, const QString& preset, bool password,
                   QWidget* parent)
    : QDialog(parent),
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

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok_);
    buttons->addWidget(cancel_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text_);
    layout->addLayout(buttons);

    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);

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
