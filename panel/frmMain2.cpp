#include "panel/frmMain2.h"

#include "core/FunctionKeys.h"
#include "panel/frmMain.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QVBoxLayout>

namespace panel {

namespace {

QColor fromBgr(uint32_t bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }

// The mirror is a little larger than the panel's client area, so the frames of the last
// column and row show in full.
constexpr int kExtraTwips = 10;

int twipsToPixelsUp(int twips) { return (twips + kTwipsPerPixel - 1) / kTwipsPerPixel; }

}  // namespace

frmMain2::frmMain2(QWidget* parent) : QWidget(parent)
{
    // No frame, no taskbar entry, above the other windows like the panel.
    setWindowFlags(Qt::Window | Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    // It comes and goes with every rebuild: never take the keyboard from the window the
    // user works in (a click on it still does).
    setAttribute(Qt::WA_ShowWithoutActivating);
    setObjectName(QStringLiteral("frmMain2"));
    setWindowTitle(kCaption);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    grid_ = new ButtonGrid(this);
    grid_->setAcceptDrops(false);
    grid_->setFramedLabels(true);
    layout->addWidget(grid_);
}

ButtonLook frmMain2::labelLook(const QString& caption, const core::Store& store, int profile, int button)
{
    const core::Button& b = store.profiles[profile].Buttons[button];
    ButtonLook look;
    look.caption = caption;
    look.used = true;  // every label in its own colours
    look.background = fromBgr(core::buttonBackColour(store, profile, button));
    look.text = fromBgr(core::buttonTextColour(store, profile, button));
    const core::Settings& s = store.settings;
    if ((s.YellowToolTips == 1 || s.ToolTipAsTitle == 1) && !b.ToolTip.trimmed().isEmpty())
        look.toolTip = QLatin1Char(' ') + b.ToolTip + QLatin1Char(' ');
    return look;
}

void frmMain2::copyPanel(const ButtonGrid& panelGrid, const core::Store& store, int profile)
{
    MatrixLayout layout = panelGrid.layout();
    layout.lightLines.clear();
    layout.darkLines.clear();
    layout.firstAboveLines = layout.paintOrder.size();
    std::array<ButtonLook, core::kButtonCount> looks;
    for (int b = 0; b < core::kButtonCount; ++b)
        if (layout.visible[b])
            looks[b] = labelLook(panelGrid.look(b).caption, store, profile, b);
    grid_->setMatrix(layout, std::move(looks), panelGrid.background(), panelGrid.font());
    const QSize size(twipsToPixelsUp(layout.clientTwips.width() + kExtraTwips),
                     twipsToPixelsUp(layout.clientTwips.height() + kExtraTwips));
    grid_->setFixedSize(size);
    setFixedSize(size);
}

void frmMain2::keyPressEvent(QKeyEvent* event)
{
    const int key = frmMain::virtualKeyOf(*event);
    if (key <= 0 || key >= core::kUserKeyCount) {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    emit keyPressed(key, event->modifiers());
}

void frmMain2::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    raise();  // topmost again, where it is
}

void frmMain2::closeEvent(QCloseEvent* event)
{
    event->ignore();
    emit closeRequested();
}

void frmMain2::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange)
        emit windowStateChanged();
}

}  // namespace panel
