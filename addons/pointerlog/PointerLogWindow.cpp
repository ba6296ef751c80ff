/*
 * Builds the PointerLog window: a large label that follows the pointer, a list of taken positions,
 * and buttons to copy, clear or take a position after a countdown. The X11 monitor calls
 * showPosition on each pointer event, which also records the position in pointer_. takePosition
 * reads the pointer afresh, lets PositionList turn it into a command, and keeps the list widget
 * the same length as that list. Space and the copy key sequence are window shortcuts, and since no
 * button takes focus, Space is left to its shortcut.
 */
#include "pointerlog/PointerLogWindow.h"

#include "platform/x11/X11PointerMonitor.h"

#include <QClipboard>
#include <QCursor>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>

namespace pointerlog {

namespace {

const addons::Text kHint{"Keep this window in front, point somewhere and press Space.",
                         "Dieses Fenster vorne lassen, irgendwohin zeigen und die Leertaste drücken."};
const addons::Text kDelayed{"Take in %1 s", "In %1 s nehmen"};
const addons::Text kCopy{"&Copy", "&Kopieren"};
const addons::Text kCopyAll{"Copy &all", "&Alle kopieren"};
const addons::Text kClear{"C&lear", "&Leeren"};

constexpr int kCountdownSeconds = 3;

// The pointer where the display has it (screen pixels, as the commands use them).
QPoint currentPointer()
{
    // QCursor::pos gives device-independent coordinates. Multiplying by the screen's device pixel
    // ratio gives physical pixels, so (500, 300) at ratio 2 becomes (1000, 600). Off every screen,
    // the ratio is 1.
    const QPoint logical = QCursor::pos();
    const QScreen* screen = QGuiApplication::screenAt(logical);
    const qreal ratio = screen ? screen->devicePixelRatio() : 1.0;
    return QPoint(qRound(logical.x() * ratio), qRound(logical.y() * ratio));
}

}  // namespace

PointerLogWindow::PointerLogWindow(addons::Language language, QWidget* parent) : QWidget(parent), language_(language)
{
    setWindowTitle(QStringLiteral("PointerLog"));

    position_ = new QLabel(this);
    QFont big = position_->font();
    big.setPointSize(big.pointSize() * 2);
    big.setBold(true);
    position_->setFont(big);
    position_->setAlignment(Qt::AlignCenter);
    auto* hint = new QLabel(kHint.pick(language), this);
    hint->setWordWrap(true);
    list_ = new QListWidget(this);
    delayed_ = new QPushButton(kDelayed.pick(language).arg(kCountdownSeconds), this);
    auto* copy = new QPushButton(kCopy.pick(language), this);
    auto* copyAll = new QPushButton(kCopyAll.pick(language), this);
    auto* clear = new QPushButton(kClear.pick(language), this);
    // Space belongs to taking a position, never to a focused button.
    for (QPushButton* button : {delayed_, copy, copyAll, clear}) {
        button->setFocusPolicy(Qt::NoFocus);
        button->setAutoDefault(false);
    }

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(delayed_);
    buttons->addStretch();
    buttons->addWidget(copy);
    buttons->addWidget(copyAll);
    buttons->addWidget(clear);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(position_);
    layout->addWidget(hint);
    layout->addWidget(list_, 1);
    layout->addLayout(buttons);
    resize(380, 320);

    countdown_ = new QTimer(this);
    countdown_->setInterval(1000);
    connect(countdown_, &QTimer::timeout, this, &PointerLogWindow::countDown);
    // Sets three seconds and calls countDown at once. The button shows "3 …" right away, "2 …" and
    // "1 …" on the next two ticks, and the third tick finds zero and takes the position, about
    // three seconds later.
    connect(delayed_, &QPushButton::clicked, this, [this] {
        secondsLeft_ = kCountdownSeconds;
        countdown_->start();
        countDown();
    });
    connect(copy, &QPushButton::clicked, this, &PointerLogWindow::copySelected);
    connect(copyAll, &QPushButton::clicked, this, &PointerLogWindow::copyAll);
    connect(clear, &QPushButton::clicked, this, [this] {
        positions_.clear();
        list_->clear();
    });
    connect(list_, &QListWidget::itemDoubleClicked, this, &PointerLogWindow::copySelected);
    new QShortcut(QKeySequence(Qt::Key_Space), this, this, &PointerLogWindow::takePosition);
    new QShortcut(QKeySequence::Copy, this, this, &PointerLogWindow::copySelected);

    // Shows a position once at start, before any pointer event arrives.
    showPosition(currentPointer());
    monitor_ = std::make_unique<platform::x11::X11PointerMonitor>([this](QPoint p) { showPosition(p); });
    monitor_->open();  // without the display's input extension the position shows only when taken
}

PointerLogWindow::~PointerLogWindow() = default;

void PointerLogWindow::showPosition(QPoint position)
{
    pointer_ = position;
    position_->setText(QStringLiteral("%1, %2").arg(position.x()).arg(position.y()));
}

void PointerLogWindow::takePosition()
{
    showPosition(currentPointer());
    list_->addItem(positions_.take(pointer_));
    // PositionList drops its oldest command once it holds kMostPositions. Removing top rows until
    // both counts match keeps each row paired with its command.
    while (list_->count() > positions_.commands().size())
        delete list_->takeItem(0);
    list_->setCurrentRow(list_->count() - 1);
}

void PointerLogWindow::countDown()
{
    if (secondsLeft_ <= 0) {
        countdown_->stop();
        delayed_->setText(kDelayed.pick(language_).arg(kCountdownSeconds));
        takePosition();
        return;
    }
    // Post-decrement shows the current value first, then counts down.
    delayed_->setText(QStringLiteral("%1 …").arg(secondsLeft_--));
}

void PointerLogWindow::copySelected()
{
    if (const QListWidgetItem* item = list_->currentItem())
        QGuiApplication::clipboard()->setText(item->text(), QClipboard::Clipboard);
}

void PointerLogWindow::copyAll()
{
    if (!positions_.commands().isEmpty())
        QGuiApplication::clipboard()->setText(positions_.allCommands(), QClipboard::Clipboard);
}

}  // namespace pointerlog
