/*
 * A frameless window, kept above others, that shows a large bold time over a smaller date line in
 * white on a painted dark blue ground with a red frame. setTexts fills both lines, shrinks the
 * window to fit them and places it at the top centre. Any mouse press on it closes it.
 */
#include "panel/dialogs/frmTimMsg.h"

#include "panel/dialogs/Placement.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

namespace panel {

namespace {
const QColor kBackground(0, 0, 128);  // dark blue
const QColor kFrame(255, 0, 0);
constexpr int kFrameWidth = 3;

// Builds one centred white label at the given point size. Both labels come from here so they share
// colour and mouse behaviour.
QLabel* clockLabel(QWidget* parent, const char* name, int pointSize, bool bold)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setAlignment(Qt::AlignCenter);
    QFont font = label->font();
    font.setPointSize(pointSize);
    font.setBold(bold);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(palette);
    // A click on a label closes the window like a click beside it.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}
}  // namespace

frmTimMsg::frmTimMsg(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      time_(clockLabel(this, "time", 40, true)),
      date_(clockLabel(this, "date", 11, false))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 12, 24, 12);
    layout->addWidget(time_);
    layout->addWidget(date_);
}

void frmTimMsg::setTexts(const QString& time, const QString& dateLine)
{
    time_->setText(time);
    date_->setText(dateLine);
    // The window is resized to the new texts before placing, so the placement uses its new size.
    adjustSize();
    placeTopCenter(*this);
}

void frmTimMsg::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), kBackground);
    painter.setPen(QPen(kFrame, kFrameWidth));
    // The outline is pulled in from the window's edges so the 3-pixel pen, centred on the path,
    // stays inside the window.
    painter.drawRect(rect().adjusted(1, 1, -2, -2));
}

void frmTimMsg::mousePressEvent(QMouseEvent* event)
{
    // Accepting the press keeps it from going on to a parent.
    event->accept();
    close();
}

}  // namespace panel
