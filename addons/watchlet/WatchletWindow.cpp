/*
 * The window receives clipboard texts asynchronously. A clipboard change calls fetchClipboard, and
 * the desktop answers later through addText. addText feeds ClipHistory and mirrors it in the list,
 * so list row n is always history entry n. Selecting a row fills the preview through showSelected,
 * and copyBack puts the selected entry back on the clipboard. Later starts can call apply again;
 * it changes the size and the on-top flag only when those options change.
 */
#include "watchlet/WatchletWindow.h"

#include "common/BringToFront.h"
#include "platform/x11/X11Desktop.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QSplitter>
#include <QTime>
#include <QTimer>
#include <QVBoxLayout>

namespace watchlet {

namespace {

const addons::Text kNotRead{"(not read: longer than 1 MB, or its program did not answer)",
                            "(nicht gelesen: länger als 1 MB, oder das Programm antwortete nicht)"};
const addons::Text kWaiting{"Copy a text anywhere: it appears here.", "Irgendwo einen Text kopieren: er erscheint hier."};
const addons::Text kClear{"C&lear", "&Leeren"};
const addons::Text kCopyBack{"&Copy back", "&Zurückkopieren"};
const addons::Text kCodes{"Codes: ", "Codes: "};

constexpr int kSummaryChars = 120;
constexpr int kPreviewChars = 100000;  // a whole megabyte in a text box is slow to lay out
constexpr int kCodeChars = 500;

}  // namespace

WatchletWindow::WatchletWindow(const Options& options, addons::Language language, QWidget* parent)
    : QWidget(parent), language_(language), desktop_(std::make_unique<platform::x11::X11Desktop>())
{
    clock_ = new QLabel(this);
    QFont big = clock_->font();
    big.setPointSize(big.pointSize() * 2);
    big.setBold(true);
    clock_->setFont(big);
    clock_->setAlignment(Qt::AlignCenter);
    newest_ = new QLabel(kWaiting.pick(language), this);
    newest_->setTextFormat(Qt::PlainText);
    list_ = new QListWidget(this);
    list_->setUniformItemSizes(true);
    preview_ = new QPlainTextEdit(this);
    preview_->setReadOnly(true);
    auto* split = new QSplitter(Qt::Vertical, this);
    split->addWidget(list_);
    split->addWidget(preview_);
    split->setStretchFactor(0, 2);
    split->setStretchFactor(1, 1);
    auto* clear = new QPushButton(kClear.pick(language), this);
    auto* copyBack = new QPushButton(kCopyBack.pick(language), this);
    for (QPushButton* button : {clear, copyBack})
        button->setAutoDefault(false);

    full_ = new QWidget(this);
    auto* fullLayout = new QVBoxLayout(full_);
    fullLayout->setContentsMargins(0, 0, 0, 0);
    fullLayout->addWidget(split, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(copyBack);
    buttons->addWidget(clear);
    fullLayout->addLayout(buttons);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(clock_);
    layout->addWidget(newest_);
    layout->addWidget(full_, 1);

    clockTimer_ = new QTimer(this);
    connect(clockTimer_, &QTimer::timeout, this, &WatchletWindow::tickClock);
    connect(list_, &QListWidget::currentRowChanged, this, &WatchletWindow::showSelected);
    connect(list_, &QListWidget::itemDoubleClicked, this, &WatchletWindow::copyBack);
    // The shortcut belongs to the list alone (Qt::WidgetShortcut), so Return and Enter copy back
    // only while the list has the focus.
    for (const int key : {Qt::Key_Return, Qt::Key_Enter})
        new QShortcut(QKeySequence(key), list_, this, &WatchletWindow::copyBack, Qt::WidgetShortcut);
    connect(copyBack, &QPushButton::clicked, this, &WatchletWindow::copyBack);
    connect(clear, &QPushButton::clicked, this, [this] {
        history_.clear();
        list_->clear();
        preview_->clear();
        newest_->setText(kWaiting.pick(language_));
        refreshTitle();
    });
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, &WatchletWindow::fetchClipboard);

    apply(options);
    refreshTitle();
    fetchClipboard();  // what is on the clipboard already is the first entry
}

// Defined here, where X11Desktop is a complete type: destroying the unique_ptr needs its full
// definition, and the header only forward-declares it.
WatchletWindow::~WatchletWindow() = default;

void WatchletWindow::apply(const Options& options)
{
    const bool topChanged = options.onTop != options_.onTop;
    // On the first call applied_ is still false, so the window always gets its starting size.
    // topChanged compares with the default options_, so a first start without on top leaves the
    // window flag untouched.
    const bool formChanged = !applied_ || options.compact != options_.compact;
    applied_ = true;
    options_ = options;
    clock_->setVisible(options.clock);
    if (options.clock) {
        tickClock();
        clockTimer_->start(1000);
    } else {
        clockTimer_->stop();
    }
    full_->setVisible(!options.compact);
    // The one-line label stands alone in compact form. Otherwise it shows only while the history
    // is empty, to carry the waiting hint.
    newest_->setVisible(options.compact || history_.entries().empty());
    if (formChanged)
        resize(options.compact ? QSize(360, 10) : QSize(460, 420));
    if (topChanged) {
        const bool shown = isVisible();
        setWindowFlag(Qt::WindowStaysOnTopHint, options.onTop);
        if (shown)
            show();  // changing the flag hides the window
    }
    // Refilling the preview here makes a change between DEC, HEX and no codes show at once.
    showSelected();
}

void WatchletWindow::present()
{
    if (options_.minimised)
        showMinimized();
    else
        addons::bringToFront(this);
}

void WatchletWindow::fetchClipboard()
{
    // Never waits for the clipboard's owner: the answer, if any, comes later.
    desktop_->requestClipboardText(this, kMostTextBytes, [this](std::optional<QString> text) { addText(text); });
}

void WatchletWindow::addText(const std::optional<QString>& text)
{
    const QDateTime now = QDateTime::currentDateTime();
    // A refused text leaves the list, the label and the title as they were.
    if (!history_.add(now, text))
        return;
    const QString summary = text ? summaryOf(*text, kSummaryChars) : kNotRead.pick(language_);
    const QString line = now.time().toString(QStringLiteral("HH:mm:ss")) + QStringLiteral("  ") + summary;
    list_->insertItem(0, line);
    // When the history has just dropped its oldest entry, this removes the matching last row,
    // keeping rows and entries aligned. takeItem hands the item over, so it is deleted here.
    while (list_->count() > static_cast<int>(history_.entries().size()))
        delete list_->takeItem(list_->count() - 1);
    newest_->setText(line);
    newest_->setVisible(options_.compact);
    list_->setCurrentRow(0);
    refreshTitle();
}

void WatchletWindow::showSelected()
{
    const int row = list_->currentRow();
    if (row < 0 || row >= static_cast<int>(history_.entries().size())) {
        preview_->clear();
        return;
    }
    const ClipEntry& entry = history_.entries()[static_cast<size_t>(row)];
    if (!entry.text) {
        preview_->setPlainText(kNotRead.pick(language_));
        return;
    }
    // The preview shows at most the first 100000 characters. The codes line reads the whole text
    // but stops after 500 code points.
    QString shown = entry.text->left(kPreviewChars);
    if (options_.codes != Codes::None)
        shown = kCodes.pick(language_) + codesOf(*entry.text, options_.codes, kCodeChars) + QStringLiteral("\n\n") + shown;
    preview_->setPlainText(shown);
}

void WatchletWindow::copyBack()
{
    const int row = list_->currentRow();
    if (row < 0 || row >= static_cast<int>(history_.entries().size()))
        return;
    // An unread entry has no text and copies nothing. Copying the newest entry back brings a
    // clipboard change whose text ClipHistory::add refuses, because it is already the newest.
    if (const std::optional<QString>& text = history_.entries()[static_cast<size_t>(row)].text)
        QGuiApplication::clipboard()->setText(*text, QClipboard::Clipboard);
}

void WatchletWindow::refreshTitle()
{
    const size_t count = history_.entries().size();
    // An empty history shows the bare name, with no count.
    setWindowTitle(count ? QStringLiteral("watchlet (%1)").arg(count) : QStringLiteral("watchlet"));
}

void WatchletWindow::tickClock()
{
    const QTime now = QTime::currentTime();
    clock_->setText(now.toString(QStringLiteral("HH:mm:ss")));
    // The next tick at the next full second, so the clock never lags behind by one.
    clockTimer_->start(1000 - now.msec());
}

}  // namespace watchlet
