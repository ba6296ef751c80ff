/*
 * Draws the key places as framed labels in pixel geometry, with checkable buttons laid over the
 * six modifier keys. Mouse presses and moves become key codes by hit-testing the labels. Labels,
 * places and cut captions share one index: labels_[i] draws places_[i], and cutCaptions_ is keyed
 * by i. Keeping that index shared is what gives tool tips for captions that had to be shortened to
 * fit.
 */
#include "events/ui/KeyboardPicture.h"

#include "events/ui/KeyboardLayout.h"
#include "panel/dialogs/Placement.h"

#include <QEvent>
#include <QHelpEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolTip>
#include <algorithm>

namespace events {

namespace {

// Each edge is converted on its own from twips to pixels.
QRect pixels(const QRect& twips)
{
    using panel::twipsToPixels;
    return QRect(twipsToPixels(twips.left()), twipsToPixels(twips.top()), twipsToPixels(twips.width()),
                 twipsToPixels(twips.height()));
}

// The constructor lays a box over each of these keys' first place and reads that label's geometry,
// so each key must have a place.
constexpr int kBoxKeys[] = {KeyboardPicture::kShiftKey,      KeyboardPicture::kCtrlKey,  KeyboardPicture::kAltKey,
                            KeyboardPicture::kRightShiftKey, KeyboardPicture::kAltGrKey, KeyboardPicture::kRightCtrlKey};

}  // namespace

KeyboardPicture::KeyboardPicture(std::vector<KeyPlace> places, QWidget* parent) : QWidget(parent), places_(std::move(places))
{
    setObjectName(QStringLiteral("keyboard"));
    setMouseTracking(true);
    // Captions start at 80% of the default font size.
    font_.setPointSizeF(font_.pointSizeF() * 0.8);
    QRect all;
    for (const KeyPlace& place : places_) {
        auto* label = new QLabel(this);
        label->setObjectName(QStringLiteral("key%1").arg(place.key));
        label->setAlignment(Qt::AlignCenter);
        label->setAutoFillBackground(true);
        label->setFrameShape(QFrame::Box);
        label->setAttribute(Qt::WA_TransparentForMouseEvents);  // the picture hit-tests
        label->setGeometry(pixels(place.twips));
        label->setFont(font_);
        labels_.push_back(label);
        // The union of all labels sets the widget's size below.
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
        // Each box covers its key's label exactly, so it takes the key's place in the picture.
        box->setGeometry(label(key)->geometry());
        boxes_[key] = box;
    }
    // One 90-twip step of margin right and below; QRect's right and bottom are inclusive, hence
    // the +1.
    setFixedSize(all.right() + 1 + panel::twipsToPixels(90), all.bottom() + 1 + panel::twipsToPixels(90));
}

// The first place with the key, or -1.
int KeyboardPicture::indexOf(int key) const
{
    for (size_t i = 0; i < places_.size(); ++i)
        if (places_[i].key == key)
            return static_cast<int>(i);
    return -1;
}

QLabel* KeyboardPicture::label(int key) const
{
    const int i = indexOf(key);
    return i < 0 ? nullptr : labels_[i];
}

QPushButton* KeyboardPicture::modifierBox(int key) const
{
    const auto it = boxes_.find(key);
    return it == boxes_.end() ? nullptr : it->second;
}

KeyCaption fitCaption(const QFont& base, const QString& caption, int room)
{
    const auto fits = [&](const QFont& font) { return QFontMetrics(font).horizontalAdvance(caption) <= room; };
    // Smaller, down to a size still read with ease; then narrower letters; then cut.
    QFont font = base;
    // The floor is the smaller of the base size and 7 pt, so a base below 7 pt is never shrunk. A
    // 9 pt base tries 8.5, 8, 7.5 and then 7.
    const qreal smallest = std::min(base.pointSizeF(), KeyboardPicture::kSmallestPointSize);
    while (!fits(font) && font.pointSizeF() - 0.5 >= smallest)
        font.setPointSizeF(font.pointSizeF() - 0.5);
    // Qt's stretch values: tries 87, 81, 75, 69, 63, and stops before going below ExtraCondensed
    // (62).
    for (int stretch = QFont::SemiCondensed; !fits(font) && stretch >= QFont::ExtraCondensed; stretch -= 6)
        font.setStretch(stretch);
    if (fits(font))
        return {font, caption};
    // Elided on the right, in the smallest and narrowest font tried.
    return {font, QFontMetrics(font).elidedText(caption, Qt::ElideRight, room)};
}

void KeyboardPicture::setCaption(int key, const QString& caption)
{
    for (size_t i = 0; i < places_.size(); ++i)
        if (places_[i].key == key)
            setPlaceCaption(i, caption);
}

void KeyboardPicture::setPlaceCaption(size_t index, const QString& caption)
{
    if (index >= labels_.size())
        return;
    QLabel* l = labels_[index];
    // Four pixels are kept clear inside the label.
    const KeyCaption fitted = fitCaption(font_, caption, l->width() - 4);
    l->setFont(fitted.font);
    l->setText(fitted.text);
    // The full text is kept only while it is shortened, for wholeCaption and the tool tip. A
    // caption that fits again drops the old entry.
    if (fitted.text != caption)
        cutCaptions_[index] = caption;
    else
        cutCaptions_.erase(index);
    // A box lies over this label, so it must show the same fitted caption.
    if (QPushButton* box = modifierBox(places_[index].key)) {
        box->setFont(fitted.font);
        box->setText(fitted.text);
    }
}

QString KeyboardPicture::wholeCaption(int key) const
{
    const int i = indexOf(key);
    if (i < 0)
        return {};
    if (const auto cut = cutCaptions_.find(i); cut != cutCaptions_.end())
        return cut->second;
    return labels_[i]->text();
}

// Tool tips are built from cutCaptions_, so only shortened captions ever show one.
bool KeyboardPicture::event(QEvent* event)
{
    // A caption cut to fit its key shows whole as the key's tool tip.
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        // With no label under the pointer, at is the end and its index equals labels_.size(),
        // which no cut entry has, so the tip hides.
        const auto at = std::ranges::find_if(labels_, [help](const QLabel* l) { return l->geometry().contains(help->pos()); });
        const auto cut = cutCaptions_.find(static_cast<size_t>(at - labels_.begin()));
        if (cut != cutCaptions_.end())
            QToolTip::showText(help->globalPos(), cut->second, this);
        else
            QToolTip::hideText();
        // Handled in both cases, so the base class shows no tool tip of its own.
        return true;
    }
    return QWidget::event(event);
}

// Every place of the key gets the colour, with black text.
void KeyboardPicture::setColour(int key, const QColor& colour)
{
    for (size_t i = 0; i < places_.size(); ++i) {
        if (places_[i].key != key)
            continue;
        QPalette palette = labels_[i]->palette();
        palette.setColor(QPalette::Window, colour);
        palette.setColor(QPalette::WindowText, Qt::black);
        labels_[i]->setPalette(palette);
    }
}

// An invalid QColor for a key with no place.
QColor KeyboardPicture::colour(int key) const
{
    const QLabel* l = label(key);
    return l ? l->palette().color(QPalette::Window) : QColor();
}

// Labels are tested in place order and the first hit wins.
int KeyboardPicture::keyAt(const QPoint& point) const
{
    for (size_t i = 0; i < labels_.size(); ++i)
        if (labels_[i]->geometry().contains(point))
            return places_[i].key;
    return -1;
}

void KeyboardPicture::mousePressEvent(QMouseEvent* event)
{
    const int key = keyAt(event->position().toPoint());
    // Only a left press on a key is reported; the event still goes to the base class.
    if (event->button() == Qt::LeftButton && key >= 0)
        emit keyClicked(key);
    QWidget::mousePressEvent(event);
}

void KeyboardPicture::mouseMoveEvent(QMouseEvent* event)
{
    // Sent on every move, -1 over the background. It fires without a button held only because the
    // constructor turned on mouse tracking.
    emit pointerOver(keyAt(event->position().toPoint()));
    QWidget::mouseMoveEvent(event);
}

}  // namespace events
