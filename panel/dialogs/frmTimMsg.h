#pragma once
// Clock window: the time in large letters and the date line, borderless and on top; a
// click anywhere on it closes it.
#include <QString>
#include <QWidget>

class QLabel;

namespace panel {

class frmTimMsg : public QWidget {
    Q_OBJECT
public:
    explicit frmTimMsg(QWidget* parent = nullptr);

    void setTexts(const QString& time, const QString& dateLine);
    QLabel* timeLabel() const { return time_; }
    QLabel* dateLabel() const { return date_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QLabel* time_;
    QLabel* date_;
};

}  // namespace panel
