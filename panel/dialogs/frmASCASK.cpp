/*
 * A small stay-on-top tool dialog for typing a code, placed 200 twips right of and below the
 * anchor. An event filter on the line edit checks every key: Enter copies the text into confirmed_
 * and accepts, allowed characters and non-typing keys pass to the edit, and any other typed
 * character is swallowed with a beep.
 */
#include "panel/dialogs/frmASCASK.h"

#include "panel/dialogs/Placement.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QVBoxLayout>

namespace panel {

namespace {
constexpr int kAnchorOffsetTwips = 200;

bool isAccepted(const QKeyEvent& key)
{
    if (key.key() == Qt::Key_Backspace)
        return true;
    const QString text = key.text();
    // Exactly one character must be typed, and it must be a digit or one of comma, minus and
    // period; QChar::isDigit also accepts digits from other scripts.
    return text.size() == 1 && (text[0].isDigit() || QStringLiteral(",-.").contains(text[0]));
}

// Only keys that type a character are checked; cursor keys and the like move as usual.
bool typesCharacter(const QKeyEvent& key) { return !key.text().isEmpty() && key.key() != Qt::Key_Delete; }
}  // namespace

frmASCASK::frmASCASK(core::Session& session, QPoint anchor, std::function<void()> beep, QWidget* parent)
    : QDialog(parent), text_(new QLineEdit(this)), beep_(std::move(beep)), language_(session, kLanguageForm)
{
    setWindowTitle(QStringLiteral("Val."));
    setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint);
    text_->setObjectName(QStringLiteral("text"));
    text_->setToolTip(QStringLiteral(" Please insert ascii code and finish with [ENTER] "));
    text_->setFixedWidth(120);
    text_->installEventFilter(this);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text_);
    // SetFixedSize keeps the dialog at its layout's size, so it cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    language_.load();
    placeBelowRightOf(*this, anchor, kAnchorOffsetTwips);
}

bool frmASCASK::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != text_ || event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    const auto& key = static_cast<const QKeyEvent&>(*event);
    if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) {
        // The text is copied before accept, so codeInput can read it after exec returns.
        confirmed_ = text_->text();
        accept();
        return true;
    }
    // Returning false hands the key to the line edit, so cursor keys, Delete, Backspace and
    // allowed characters act as usual.
    if (!typesCharacter(key) || isAccepted(key))
        return false;
    // Escape is refused too: only Enter or the window's close box end the dialog.
    if (beep_)
        beep_();
    return true;
}

}  // namespace panel
