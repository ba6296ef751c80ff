#include "events/ui/KeyboardPicture.h"

#include "events/ui/KeyboardLayout.h"
#include "panel/dialogs/Placement.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

namespace events {

namespace {

QRect pixels(const QRect& twips)
{
    using panel::twipsToPixels;
    return QRect(twipsToPixels(twips.left()), twipsToPixels(twips.top()), twipsToPixels(twips.width()),
                 twipsToPixels(twips.height()));
}

constexpr int kBoxKeys[] = {KeyboardPicture::kShiftKey,      KeyboardPicture::kCtrlKey,  KeyboardPicture::kAltKey,
                            KeyboardPicture::kRightShiftKey, KeyboardPicture::kAltGrKey, KeyboardPicture::kRightCtrlKey};

}  // namespace

KeyboardPicture::KeyboardPicture(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("keyboard"));
    setMouseTracking(true);
    font_.setPointSizeF(font_.pointSizeF() * 0.8);
    QRect all;
    for (const KeyPlace& place : keyboardLayout()) {
        auto* label = new QLabel(this);
        label->setObjectName(QStringLiteral("key%1").arg(place.key));
        label->setAlignment(Qt::AlignCenter);
        label->setAutoFillBackground(true);
        label->setFrameShape(QFrame::Box);
        label->setAttribute(Qt::WA_TransparentForMouseEvents);  // the picture hit-tests
        label->setGeometry(pixels(place.twips));
        label->setFont(font_);
        labels_[place.key] = label;
        all |= label->geometry();
    }
    for (int key : kBoxKeys) {
        auto* box = new QPushButton(this);
        box->setObjectName(QStringLiteral("box%1").arg(key));
        box->setCheckable(true);
        box->setFocusPolicy(Qt::NoFocus);
        // Pressed in, the box must stand out from the keys around it.
        box->setStyleSheet(QStringLiteral("QPushButton { border: 1px solid #808080; background: #E0E0E0; }"
                                          "QPushButton:checked { background: #606060; color: white; }"));
        box->setGeometry(labels_.at(key)->geometry());
        boxes_[key] = box;
    }
    setFixedSize(all.right() + 1 + panel::twipsToPixels(90), all.bottom() + 1 + panel::twipsToPixels(90));
}

QLabel* KeyboardPicture::label(int key) const
{
    const auto it = labels_.find(key);
    return it == labels_.end() ? nullptr : it->second;
}

QPushButton* KeyboardPicture::modifierBox(int key) const
{
    const auto it = boxes_.find(key);
    return it == boxes_.end() ? nullptr : it->second;
}

void KeyboardPicture::setCaption(int key, const QString& caption)
{
    QLabel* l = label(key);
    if (!l)
        return;
    // Long names get a smaller font so that they fit their key.
    QFont font = font_;
    while (font.pointSizeF() > 5 && QFontMetrics(font).horizontalAdvance(caption) > l->width() - 4)
        font.setPointSizeF(font.pointSizeF() - 0.5);
    l->setFont(font);
    l->setText(caption);
    if (QPushButton* box = modifierBox(key)) {
        box->setFont(font);
        box->setText(caption);
    }
}

void KeyboardPicture::setColour(int key, const QColor& colour)
{
    QLabel* l = label(key);
    if (!l)
        return;
    QPalette palette = l->palette();
    palette.setColor(QPalette::Window, colour);
    palette.setColor(QPalette::WindowText, Qt::black);
    l->setPalette(palette);
}

QColor KeyboardPicture::colour(int key) const
{
    const QLabel* l = label(key);
    return l ? l->palette().color(QPalette::Window) : QColor();
}

int KeyboardPicture::keyAt(const QPoint& point) const
{
    for (const auto& [key, l] : labels_)
        if (l->geometry().contains(point))
            return key;
    return -1;
}

void KeyboardPicture::mousePressEvent(QMouseEvent* event)
{
    const int key = keyAt(event->position().toPoint());
    if (event->button() == Qt::LeftButton && key >= 0)
        emit keyClicked(key);
    QWidget::mousePressEvent(event);
}

void KeyboardPicture::mouseMoveEvent(QMouseEvent* event)
{
    emit pointerOver(keyAt(event->position().toPoint()));
    QWidget::mouseMoveEvent(event);
}

}  // namespace events
