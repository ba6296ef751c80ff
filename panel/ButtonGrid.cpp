/*
 * Paints the button matrix that MatrixLayout describes in twips, converting each rectangle and
 * line to pixels. Per-button looks, press-feedback colours and the hover highlight decide each
 * button's colours. Mouse presses, releases and moves become button signals, and in arrange mode a
 * drag of one button onto another becomes `rearranged`. Dropped external data goes out through
 * `dropped`. Tool tips come from each button's look.
 */
#include "panel/ButtonGrid.h"

#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QHelpEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

namespace panel {

namespace {
QRect toPixels(const QRect& twips)
{
    // Position rounds down and size rounds up, so a partly covered pixel still counts as inside
    // the button.
    return QRect(twips.x() / kTwipsPerPixel, twips.y() / kTwipsPerPixel, (twips.width() + kTwipsPerPixel - 1) / kTwipsPerPixel,
                 (twips.height() + kTwipsPerPixel - 1) / kTwipsPerPixel);
}
QLine toPixels(const QLine& twips) { return QLine(twips.p1() / kTwipsPerPixel, twips.p2() / kTwipsPerPixel); }
}  // namespace

ButtonGrid::ButtonGrid(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);  // movements over the buttons drive the hover highlight and title
    setAcceptDrops(true);
    setCursor(Qt::PointingHandCursor);  // the buttons' own pointer
}

void ButtonGrid::setMatrix(const MatrixLayout& layout, std::array<ButtonLook, core::kButtonCount> looks, const QColor& graphics,
                           const QFont& font)
{
    // Feedback and the highlight are cleared because their button indices belonged to the previous
    // matrix.
    layout_ = layout;
    looks_ = std::move(looks);
    graphics_ = graphics;
    feedback_.clear();
    highlighted_ = -1;
    setFont(font);
    // The widget takes exactly the layout's client size, so buttonAt never sees points beyond the
    // layout.
    setFixedSize(sizeHint());
    update();
}

void ButtonGrid::setLook(int button, ButtonLook look)
{
    if (button < 0 || button >= core::kButtonCount)
        return;
    looks_[button] = std::move(look);
    update(buttonRectPixels(button));
}

void ButtonGrid::setFeedback(int button, const QColor& colour)
{
    if (colour.isValid())
        feedback_.insert(button, colour);
    else
        feedback_.remove(button);
    update(buttonRectPixels(button));
}

void ButtonGrid::setHighlighted(int button)
{
    if (button == highlighted_)
        return;
    // The old highlight is repainted before the index changes, and the new one after; for -1 the
    // rectangle is empty, so nothing is repainted.
    update(buttonRectPixels(highlighted_));
    // Any out-of-range index is stored as -1 (no highlight).
    highlighted_ = button >= 0 && button < core::kButtonCount ? button : -1;
    update(buttonRectPixels(highlighted_));
}

void ButtonGrid::clearFeedback()
{
    feedback_.clear();
    update();
}

QSize ButtonGrid::sizeHint() const
{
    return QSize(layout_.clientTwips.width() / kTwipsPerPixel, layout_.clientTwips.height() / kTwipsPerPixel);
}

QRect ButtonGrid::buttonRectPixels(int button) const
{
    return button >= 0 && button < core::kButtonCount ? toPixels(layout_.buttons[button]) : QRect();
}

int ButtonGrid::buttonAt(const QPoint& pixel) const
{
    // Each pixel is tested at its centre in twips, half a pixel in from its top-left corner.
    return layout_.buttonAt(pixel * kTwipsPerPixel + QPoint(kTwipsPerPixel / 2, kTwipsPerPixel / 2));
}

void ButtonGrid::paintButton(QPainter& painter, int b) const
{
    const ButtonLook& look = looks_[b];
    const QRect r = buttonRectPixels(b);
    // Highlighted: opaque, even over a picture, with background and text exchanged.
    const bool swapped = b == highlighted_ && !feedback_.contains(b);
    const QColor background = swapped ? look.text : feedback_.value(b, look.background);
    // A picture without feedback or highlight stands on the panel's background, not on the button
    // colour.
    const bool opaque = look.picture.isNull() || feedback_.contains(b) || swapped;
    painter.fillRect(r, opaque ? background : graphics_);
    if (!look.picture.isNull() && !swapped) {
        // Unscaled, shrunk to fit, centred and standing on the bottom edge.
        QSize size = look.picture.size();
        if (size.width() > r.width())
            size.setWidth(r.width());
        if (size.height() > r.height())
            size.setHeight(r.height());
        // Example: a 40×20 picture in a 30×25 rectangle at (0,0) gets a 30×20 target at x 0, y
        // 24-20+1 = 5, so its bottom row is the rectangle's last row.
        const QRect target(r.left() + (r.width() - size.width()) / 2, r.bottom() - size.height() + 1, size.width(), size.height());
        painter.drawPixmap(target, look.picture);
    }
    if (framedLabels_) {
        painter.setPen(palette().color(QPalette::Shadow));
        painter.drawRect(r.adjusted(0, 0, -1, -1));
    }
    if (!look.caption.isEmpty()) {
        painter.setPen(swapped ? look.background : look.text);
        // Small margins keep the caption off the frame and the separator lines.
        const QRect textRect = r.adjusted(2, 1, -3, -2);
        painter.drawText(textRect, (look.leftAligned ? Qt::AlignLeft : Qt::AlignHCenter) | Qt::AlignVCenter | Qt::TextSingleLine,
                         look.caption);
    }
}

void ButtonGrid::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Gaps between buttons show the background; the opaque-paint attribute relies on the whole
    // area being filled here.
    painter.fillRect(rect(), graphics_);
    const auto paintRange = [&](size_t from, size_t to) {
        // The range is also limited by the size of paintOrder, so a firstAboveLines beyond it is
        // harmless; hidden buttons are skipped.
        for (size_t i = from; i < to && i < layout_.paintOrder.size(); ++i)
            if (layout_.visible[layout_.paintOrder[i]])
                paintButton(painter, layout_.paintOrder[i]);
    };
    paintRange(0, layout_.firstAboveLines);
    painter.setPen(palette().color(QPalette::Shadow));
    for (const QLine& line : layout_.darkLines)
        painter.drawLine(toPixels(line));
    painter.setPen(Qt::white);
    for (const QLine& line : layout_.lightLines)
        painter.drawLine(toPixels(line));
    // Spanning buttons and the neighbours under them lie over the lines.
    paintRange(layout_.firstAboveLines, layout_.paintOrder.size());
}

namespace {
const QString kButtonMime = QStringLiteral("application/x-tippomatic-button");
}

void ButtonGrid::mousePressEvent(QMouseEvent* event)
{
    // The press point is kept to measure the drag distance in mouseMoveEvent.
    pressPosition_ = event->position().toPoint();
    pressedButton_ = buttonAt(event->position().toPoint());
    if (pressedButton_ >= 0)
        emit pressed(pressedButton_, event->button(), event->modifiers());
}

void ButtonGrid::mouseReleaseEvent(QMouseEvent* event)
{
    // The release goes to the button that was pressed, even when the pointer now lies over another
    // button or none.
    const int button = pressedButton_;
    pressedButton_ = -1;
    if (button >= 0)
        emit released(button, event->button(), event->modifiers());
}

void ButtonGrid::mouseMoveEvent(QMouseEvent* event)
{
    if (const int b = buttonAt(event->position().toPoint()); b >= 0)
        emit hovered(b);
    // In arrange mode a pressed button can be dragged onto another one.
    if (!arrangeMode_ || pressedButton_ < 0 || !(event->buttons() & Qt::LeftButton)
        || (event->position().toPoint() - pressPosition_).manhattanLength() < QApplication::startDragDistance())
        return;
    const int from = pressedButton_;
    // Resetting the pressed button keeps the release after the drag from emitting `released` and
    // starting a second drag.
    pressedButton_ = -1;
    auto* drag = new QDrag(this);
    auto* data = new QMimeData;
    data->setData(kButtonMime, QByteArray::number(from));
    drag->setMimeData(data);
    // exec runs the drag until it is dropped or cancelled; the drop arrives in dropEvent, on this
    // widget or another.
    drag->exec(Qt::MoveAction);
}

void ButtonGrid::dragEnterEvent(QDragEnterEvent* event)
{
    // Internal button drags, URLs, plain text and RTF are accepted on entry; dragMoveEvent then
    // limits drops to points over a button.
    if (event->mimeData()->hasFormat(kButtonMime) ||event->mimeData()->hasUrls() || event->mimeData()->hasText() || event->mimeData()->hasFormat(QStringLiteral("text/rtf")))
        event->acceptProposedAction();
}

void ButtonGrid::dragMoveEvent(QDragMoveEvent* event)
{
    if (buttonAt(event->position().toPoint()) >= 0)
        event->acceptProposedAction();
    else
        event->ignore();
}

void ButtonGrid::dropEvent(QDropEvent* event)
{
    const int button = buttonAt(event->position().toPoint());
    if (button < 0)
        return;
    event->acceptProposedAction();
    if (event->mimeData()->hasFormat(kButtonMime)) {
        const int from = event->mimeData()->data(kButtonMime).toInt();
        // A button dropped on itself changes nothing and emits nothing.
        if (from != button)
            emit rearranged(from, button);
        return;
    }
    emit dropped(button, event->mimeData());
}

bool ButtonGrid::event(QEvent* event)
{
    // Tool tips are handled here completely. Passing the button rectangle hides the tip once the
    // pointer leaves that button. A point without a button, or a button without a tip, hides any
    // tip shown.
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const int b = buttonAt(help->pos());
        if (b >= 0 && !looks_[b].toolTip.isEmpty())
            QToolTip::showText(help->globalPos(), looks_[b].toolTip, this, buttonRectPixels(b));
        else
            QToolTip::hideText();
        return true;
    }
    return QWidget::event(event);
}

}  // namespace panel
