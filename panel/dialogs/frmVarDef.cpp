/*
 * Shows a fixed-size dialog of ten rows, each a radio button and a line edit for one of
 * values[1..10]. The radio buttons share one button group whose id is the row number, so
 * checkedId() is directly the current variable. An event filter on every box refuses unwanted
 * keys, selects the text when the box gains focus, and puts "0" into a box left empty. Any edit or
 * selection change enables ok, and storeInto reads the boxes and the group back.
 */
#include "panel/dialogs/frmVarDef.h"

#include "engine/Params.h"
#include "panel/dialogs/Placement.h"

#include <QButtonGroup>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <utility>

namespace panel {

namespace {
// Each constant is in twips and converted only when a geometry is set; rows step by 360 while
// controls are 315 tall, leaving a 45-twip gap.
constexpr int kMarginTwips = 180;
constexpr int kRowTwips = 360;
constexpr int kRowHeightTwips = 315;
constexpr int kRowButtonWidthTwips = 1200;
constexpr int kBoxWidthTwips = 1650;
constexpr int kButtonWidthTwips = 1200;
constexpr int kGapTwips = 180;

QRect twipsRect(int left, int top, int width, int height)
{
    return QRect(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height));
}

// In the regional format, but without group separators and with a plain minus, so the
// box holds only characters it would take from the keyboard.
QString formatValue(float value)
{
    QLocale locale;
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    // For example, 1234.5 gives "1234.5", or "1234,5" under a decimal-comma locale.
    QString text = locale.toString(static_cast<double>(value), 'g', 7);
    text.replace(locale.negativeSign(), QStringLiteral("-"));
    return text;
}

// Printable characters other than digits , - . are refused; control keys (editing,
// Enter, Escape, Tab, shortcuts) pass.
bool isRefused(const QKeyEvent& key)
{
    const QString text = key.text();
    // Keys with empty text, such as arrows, and Ctrl combinations are let through.
    if (text.size() != 1 || !text[0].isPrint() || (key.modifiers() & Qt::ControlModifier))
        return false;
    const QChar c = text[0];
    // Only the character is checked, not the resulting number: 'a' is refused, while '5', ',' or a
    // second '-' pass.
    return !((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || QStringLiteral(",-.").contains(c));
}
}  // namespace

frmVarDef::frmVarDef(core::Session& session, const std::array<float, 11>& values, int current,
                     std::function<void()> beep, QWidget* parent)
    : QDialog(parent),
      group_(new QButtonGroup(this)),
      ok_(new QPushButton(QStringLiteral("ok"), this)),
      cancel_(new QPushButton(QStringLiteral("cancel"), this)),
      clear_(new QPushButton(QStringLiteral("clear"), this)),
      beep_(std::move(beep)),
      language_(session, kLanguageForm)
{
    setWindowTitle(QStringLiteral("xVAR Define"));
    setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint);
    ok_->setObjectName(QStringLiteral("ok"));
    cancel_->setObjectName(QStringLiteral("cancel"));
    clear_->setObjectName(QStringLiteral("clear"));

    // The box column starts at 180 + 1200 = 1380 twips.
    const int boxLeft = kMarginTwips + kRowButtonWidthTwips;
    for (int i = 0; i < kRows; ++i) {
        const int n = i + 1;
        // Row i's top is 180 + i*360, so row 10 is at 3420.
        const int top = kMarginTwips + i * kRowTwips;
        auto* row =
            new QRadioButton(QStringLiteral("VAR ") + QString::number(n).rightJustified(2, QLatin1Char(' ')), this);
        row->setObjectName(QStringLiteral("var%1").arg(n));
        row->setGeometry(twipsRect(kMarginTwips, top, kRowButtonWidthTwips, kRowHeightTwips));
        // With current outside 1..10, no row starts checked; checkedId() is then -1 and storeInto
        // leaves current as it was.
        row->setChecked(n == current);
        // The id is the row number n, not the index i.
        group_->addButton(row, n);
        rows_[i] = row;

        // Row n shows values[n], so values[0] is never shown or written.
        auto* box = new QLineEdit(formatValue(values[n]), this);
        box->setObjectName(QStringLiteral("value%1").arg(n));
        box->setGeometry(twipsRect(boxLeft, top, kBoxWidthTwips, kRowHeightTwips));
        box->installEventFilter(this);
        boxes_[i] = box;
    }

    // The button column starts at 1380 + 1650 + 180 = 3210 twips.
    const int buttonLeft = boxLeft + kBoxWidthTwips + kGapTwips;
    const auto placeButton = [&](QPushButton* button, int row) {
        button->setGeometry(
            twipsRect(buttonLeft, kMarginTwips + row * kRowTwips, kButtonWidthTwips, kRowHeightTwips));
    };
    placeButton(ok_, 0);
    placeButton(cancel_, 1);
    placeButton(clear_, kRows - 1);
    // Width 3210 + 1200 + 180 = 4590 twips; height 2*180 + 9*360 + 315 = 3915 twips.
    setFixedSize(twipsToPixels(buttonLeft + kButtonWidthTwips + kMarginTwips),
                 twipsToPixels(2 * kMarginTwips + (kRows - 1) * kRowTwips + kRowHeightTwips));

    // These connections are made after the initial setChecked and setText calls, so building the
    // rows does not enable ok.
    ok_->setEnabled(false);
    ok_->setDefault(true);
    // Without autoDefault, focus on cancel or clear does not take the default role from ok.
    cancel_->setAutoDefault(false);
    clear_->setAutoDefault(false);
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    connect(clear_, &QPushButton::clicked, this, &frmVarDef::clearAll);
    // Any change of a value or of the selection makes "ok" worth pressing.
    const auto changed = [this] { ok_->setEnabled(true); };
    for (QLineEdit* box : boxes_)
        connect(box, &QLineEdit::textChanged, this, changed);
    connect(group_, &QButtonGroup::idToggled, this, changed);

    language_.load();
    centerOnScreen(*this);
}

void frmVarDef::storeInto(std::array<float, 11>& values, int& current) const
{
    for (int n = 1; n <= kRows; ++n)
        values[n] = engine::toSingle(engine::lenientNumber(engine::CommaToDot(valueBox(n)->text())));
    // checkedId() is -1 when no row is checked.
    if (group_->checkedId() >= 1)
        current = group_->checkedId();
}

void frmVarDef::clearAll()
{
    // Each setText emits textChanged, so clearing also enables ok.
    for (QLineEdit* box : boxes_)
        box->setText(QStringLiteral("0"));
    rows_[0]->setChecked(true);
}

bool frmVarDef::eventFilter(QObject* watched, QEvent* event)
{
    auto* box = qobject_cast<QLineEdit*>(watched);
    // Objects other than the dialog's own boxes go to the base filter unchanged.
    if (!box || std::find(boxes_.begin(), boxes_.end(), box) == boxes_.end())
        return QDialog::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::KeyPress:
        if (!isRefused(static_cast<const QKeyEvent&>(*event)))
            break;
        if (beep_)
            beep_();
        // Returning true swallows the refused key; the beep is skipped when no callback was given.
        return true;
    case QEvent::FocusIn:
        box->selectAll();
        // A click that gives the focus places the cursor after this; its release selects again.
        enteredByClick_ = static_cast<const QFocusEvent&>(*event).reason() == Qt::MouseFocusReason ? box : nullptr;
        break;
    case QEvent::MouseButtonRelease:
        // exchange clears the marker, so only the first release after a focusing click selects
        // again; later clicks place the cursor normally.
        if (std::exchange(enteredByClick_, nullptr) == box)
            box->selectAll();
        break;
    case QEvent::FocusOut:
        enteredByClick_ = nullptr;
        // This keeps storeInto from reading empty text.
        if (box->text().isEmpty())
            box->setText(QStringLiteral("0"));
        break;
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace panel
