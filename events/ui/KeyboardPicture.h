#pragma once
// The keyboard picture: one label per place of the layout, and the six toggle boxes
// over Shift, Ctrl, Alt, the right Shift, the right Ctrl and AltGr. Clicks and pointer
// moves are reported as the key under the pointer (-1: the background).
#include "events/ui/KeyboardLayout.h"

#include <QColor>
#include <QWidget>
#include <map>
#include <vector>

#include <QFont>
#include <QString>

class QLabel;
class QPushButton;

namespace events {

// A key's caption as shown: the font it fits in and the text (cut only when even the
// smallest, narrowest font is too wide).
struct KeyCaption {
    QFont font;
    QString text;
};
KeyCaption fitCaption(const QFont& base, const QString& caption, int room);

class KeyboardPicture : public QWidget {
    Q_OBJECT
public:
    // The keys the toggle boxes lie over.
    static constexpr int kShiftKey = 16, kCtrlKey = 17, kAltKey = 18, kRightShiftKey = 1, kAltGrKey = 2,
                         kRightCtrlKey = 3;

    // Captions never get smaller than this (unless the picture's own font is).
    static constexpr qreal kSmallestPointSize = 7.0;

    explicit KeyboardPicture(std::vector<KeyPlace> places, QWidget* parent = nullptr);

    const std::vector<KeyPlace>& places() const { return places_; }
    // The label of the key's first place, and of a place (an index into places()).
    QLabel* label(int key) const;
    QLabel* placeLabel(size_t index) const { return index < labels_.size() ? labels_[index] : nullptr; }
    QPushButton* modifierBox(int key) const;
    // Every place of the key shows the caption.
    void setCaption(int key, const QString& caption);
    // One place (an index into places()) shows the caption.
    void setPlaceCaption(size_t index, const QString& caption);
    // The caption as given, also where the key shows it cut.
    QString wholeCaption(int key) const;
    void setColour(int key, const QColor& colour);
    QColor colour(int key) const;
    // The key whose label lies at the point (toggle boxes included), or -1.
    int keyAt(const QPoint& point) const;

signals:
    void keyClicked(int key);
    void pointerOver(int key);

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    int indexOf(int key) const;

    QFont font_;
    std::vector<KeyPlace> places_;
    std::vector<QLabel*> labels_;  // one per place
    std::map<int, QPushButton*> boxes_;
    std::map<size_t, QString> cutCaptions_;  // by place
};

}  // namespace events
