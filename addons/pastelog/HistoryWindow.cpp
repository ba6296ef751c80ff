/*
 * A search window over the clipboard history. reload reads the file into entries_ and a status
 * note. filter rebuilds the list from the search words and selects the first match. showCurrent
 * shows the selected entry in full, and take puts it on the clipboard and closes the window. List
 * items hold indexes into entries_, so filtering copies no entries.
 */
#include "pastelog/HistoryWindow.h"

#include "pastelog/EntryList.h"
#include "pastelog/HistoryFile.h"
#include "pastelog/Texts.h"

#include <QClipboard>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>

namespace pastelog {

namespace {

constexpr int kEntryRole = Qt::UserRole;  // index into the entries

}  // namespace

HistoryWindow::HistoryWindow(const QString& historyPath, addons::Language language, QWidget* parent)
    : QWidget(parent), path_(historyPath), language_(language)
{
    setWindowTitle(QString::fromLatin1(texts::kHistoryTitle));
    search_ = new QLineEdit(this);
    search_->setPlaceholderText(texts::kSearch.pick(language));
    search_->setClearButtonEnabled(true);
    // Lets eventFilter see the search line's keys before the line itself handles them.
    search_->installEventFilter(this);

    list_ = new QListWidget(this);
    list_->setUniformItemSizes(true);
    preview_ = new QPlainTextEdit(this);
    preview_->setReadOnly(true);
    preview_->setLineWrapMode(QPlainTextEdit::NoWrap);
    auto* split = new QSplitter(Qt::Vertical, this);
    split->addWidget(list_);
    split->addWidget(preview_);
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 2);

    statusLabel_ = new QLabel(this);
    statusLabel_->setWordWrap(true);
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* copy = buttons->addButton(texts::kCopy.pick(language), QDialogButtonBox::AcceptRole);
    buttons->addButton(texts::kClose.pick(language), QDialogButtonBox::RejectRole);
    copy->setDefault(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(search_);
    layout->addWidget(split, 1);
    layout->addWidget(statusLabel_);
    layout->addWidget(buttons);
    resize(520, 440);

    connect(search_, &QLineEdit::textChanged, this, &HistoryWindow::filter);
    connect(search_, &QLineEdit::returnPressed, this, &HistoryWindow::take);
    connect(list_, &QListWidget::currentRowChanged, this, &HistoryWindow::showCurrent);
    connect(list_, &QListWidget::itemActivated, this, &HistoryWindow::take);
    connect(buttons, &QDialogButtonBox::accepted, this, &HistoryWindow::take);
    connect(buttons, &QDialogButtonBox::rejected, this, &QWidget::close);
    // The window is filled at construction, so it has entries the first time it is shown;
    // PastelogApp calls reload for later requests.
    reload();
}

void HistoryWindow::reload()
{
    const HistoryLoad load = readHistory(path_);
    entries_ = load.entries;
    switch (load.status) {
    case HistoryLoad::Status::Read: status_.clear(); break;
    case HistoryLoad::Status::Missing: status_ = texts::kNoHistory.pick(language_); break;
    case HistoryLoad::Status::Unreadable: status_ = texts::kUnreadable.pick(language_).arg(load.detail); break;
    case HistoryLoad::Status::Truncated: status_ = texts::kTruncated.pick(language_).arg(entries_.size()); break;
    }
    // A readable file with no entries gets the same note as a missing file.
    if (status_.isEmpty() && entries_.isEmpty())
        status_ = texts::kNoHistory.pick(language_);
    // clear() reaches filter through textChanged only when the search held text; the call below
    // covers a search that was already empty.
    search_->clear();
    filter();
    search_->setFocus();
}

void HistoryWindow::filter()
{
    const QList<qsizetype> found = matchingEntries(entries_, search_->text());
    list_->clear();
    for (const qsizetype i : found) {
        auto* item = new QListWidgetItem(entryLabel(entries_[i]), list_);
        item->setData(kEntryRole, i);
    }
    // After clear() no row is current, so selecting row 0 fires currentRowChanged and showCurrent
    // fills the preview. With no match, the preview is emptied here.
    if (!found.isEmpty())
        list_->setCurrentRow(0);
    else
        preview_->clear();
    // If 3 of 40 entries match the search, the line reads "3 of 40 entries". A load note, when
    // there is one, goes on the line above.
    QString status = search_->text().trimmed().isEmpty()
                         ? texts::kEntries.pick(language_).arg(entries_.size())
                         : texts::kMatching.pick(language_).arg(found.size()).arg(entries_.size());
    if (!status_.isEmpty())
        status = status_ + QLatin1Char('\n') + status;
    statusLabel_->setText(status);
}

void HistoryWindow::showCurrent()
{
    const QListWidgetItem* item = list_->currentItem();
    // The item's role value is an index into entries_; value() gives an empty string if the index
    // is out of range.
    preview_->setPlainText(item ? entries_.value(item->data(kEntryRole).toInt()) : QString());
}

void HistoryWindow::take()
{
    const QListWidgetItem* item = list_->currentItem();
    // Nothing happens while no entry is selected, for example on Enter in a search without
    // matches.
    if (!item)
        return;
    QGuiApplication::clipboard()->setText(entries_.value(item->data(kEntryRole).toInt()), QClipboard::Clipboard);
    close();
}

bool HistoryWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Up and down in the search line walk the list, so typing and choosing need no mouse.
    if (watched == search_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Down || key == Qt::Key_Up || key == Qt::Key_PageDown || key == Qt::Key_PageUp) {
            // The list moves its current row, which updates the preview; the search line never
            // sees the key.
            QCoreApplication::sendEvent(list_, event);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void HistoryWindow::keyPressEvent(QKeyEvent* event)
{
    // An Escape that reaches the window closes it, as the Close button does.
    if (event->key() == Qt::Key_Escape)
        close();
    else
        QWidget::keyPressEvent(event);
}

}  // namespace pastelog
