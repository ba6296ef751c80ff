#pragma once
// The button matrix drawn as one widget: the layout comes from computeMatrix, this
// widget paints it, answers tool tips and turns mouse events into button events.
#include "core/ProfileStore.h"
#include "panel/MatrixGeometry.h"

#include <QHash>
#include <QMimeData>
#include <QPixmap>
#include <QWidget>

class QPainter;

namespace panel {

struct ButtonLook {
    QString caption;
    bool leftAligned = false;
    bool used = false;
    QColor background;
    QColor text;
    QPixmap picture;  // null: none
    QString toolTip;
};

class ButtonGrid : public QWidget {
    Q_OBJECT
public:
    explicit ButtonGrid(QWidget* parent = nullptr);

    void setMatrix(const MatrixLayout& layout, std::array<ButtonLook, core::kButtonCount> looks, const QColor& graphics,
                   const QFont& font);
    // One button drawn anew (a live edit), the rest untouched.
    void setLook(int button, ButtonLook look);
    const ButtonLook& look(int button) const { return looks_[button]; }
    // Press feedback colour (invalid: the button's own colour).
    void setFeedback(int button, const QColor& colour);
    void clearFeedback();
    // The hover highlight: that button drawn with its colours exchanged (-1 none).
    void setHighlighted(int button);
    int highlighted() const { return highlighted_; }
    int buttonAt(const QPoint& pixel) const;
    void setArrangeMode(bool on) { arrangeMode_ = on; }
    // Each button drawn with a frame of its own (the borderless form has no separator lines).
    void setFramedLabels(bool on) { framedLabels_ = on; }
    const MatrixLayout& layout() const { return layout_; }
    const QColor& background() const { return graphics_; }
    QRect buttonRectPixels(int button) const;
    QSize sizeHint() const override;

signals:
    void pressed(int button, Qt::MouseButton mouseButton, Qt::KeyboardModifiers modifiers);
    void released(int button, Qt::MouseButton mouseButton, Qt::KeyboardModifiers modifiers);
    void dropped(int button, const QMimeData* data);
    // In arrange mode a button dragged onto another one.
    void rearranged(int from, int to);
    // The pointer moved over a button (every movement, not only the first).
    void hovered(int button);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void paintButton(QPainter& painter, int button) const;

    MatrixLayout layout_;
    std::array<ButtonLook, core::kButtonCount> looks_;
    QColor graphics_;
    QHash<int, QColor> feedback_;
    int pressedButton_ = -1;
    QPoint pressPosition_;
    bool arrangeMode_ = false;
    bool framedLabels_ = false;
    int highlighted_ = -1;
};

}  // namespace panel
