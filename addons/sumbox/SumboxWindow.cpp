/*
 * The window's line edit feeds evaluate(), which shows the value or the error and returns the
 * "expression=result" text. publish() puts that text on the clipboard when Return or "=" is
 * pressed, and calculate() calls it for expressions from later starts. The constructor only
 * evaluates, so the clipboard stays untouched until publish() runs.
 */
#include "sumbox/SumboxWindow.h"

#include "sumbox/Expression.h"
#include "sumbox/ResultText.h"

#include <QClipboard>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace sumbox {

SumboxWindow::SumboxWindow(const QString& expression, QWidget* parent) : QWidget(parent)
{
    setWindowTitle(QStringLiteral("sumbox"));

    edit_ = new QLineEdit(expression, this);
    auto* equals = new QPushButton(QStringLiteral("="), this);
    equals->setAutoDefault(false);
    result_ = new QLabel(this);
    // The value can be selected and copied with the mouse.
    result_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* layout = new QGridLayout(this);
    layout->addWidget(edit_, 0, 0);
    layout->addWidget(equals, 0, 1);
    layout->addWidget(result_, 1, 0, 1, 2);
    setMinimumWidth(320);

    connect(edit_, &QLineEdit::returnPressed, this, &SumboxWindow::publish);
    connect(equals, &QPushButton::clicked, this, &SumboxWindow::publish);

    // Show the value at once; the clipboard is the caller's to trigger.
    if (!edit_->text().trimmed().isEmpty())
        evaluate();
}

void SumboxWindow::publish()
{
    // A blank line clears an old value or error, so nothing stale stays shown.
    if (edit_->text().trimmed().isEmpty()) {
        result_->clear();
        return;
    }
    // A failed expression still publishes "expression=" with nothing after the '='.
    QGuiApplication::clipboard()->setText(evaluate(), QClipboard::Clipboard);
}

void SumboxWindow::calculate(const QString& expression)
{
    // The text is set untrimmed; evaluate() does the trimming.
    edit_->setText(expression);
    publish();
    showNormal();
    raise();
    activateWindow();
}

QString SumboxWindow::evaluate()
{
    // Trimmed, so the clipboard gets "1+1=2" without stray blanks.
    const QString expression = edit_->text().trimmed();
    QString error;
    const std::optional<double> value = evaluateExpression(expression, &error);
    // The label shows "= 2" on success, or the parser's message.
    result_->setText(value ? QStringLiteral("= ") + formatResult(*value) : error);
    return clipboardText(expression, value);
}

}  // namespace sumbox
