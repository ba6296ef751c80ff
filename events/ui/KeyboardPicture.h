#pragma once
// The keyboard picture: one label per key of the layout table, and the six toggle boxes
// over Shift, Ctrl, Alt, the right Shift, the right Ctrl and AltGr. Clicks and pointer
// moves are reported as the key under the pointer (-1: the background).
#include <QColor>
#include <QWidget>
#include <map>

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

    explicit KeyboardPicture(QWidget* parent = nullptr);

    QLabel* label(int key) const;
    QPushButton* modifierBox(int key) const;
    void setCaption(int key, const QString& caption);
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
    QFont font_;
    std::map<int, QLabel*> labels_;
    std::map<int, QPushButton*> boxes_;
    std::map<int, QString> cutCaptions_;
};

}  // namespace events
