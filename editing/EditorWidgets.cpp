/*
 * Implements the macro box and the command list. A drag from the list carries one entry's text as
 * plain text. The box accepts drops of files, text or RTF and hands what they carry to onDrop
 * instead of inserting it. After pastes it picks its wrap mode again.
 */
#include "editing/EditorWidgets.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QTextDocument>
#include <QUrl>

namespace editing {

namespace {
const QString kRtfType = QStringLiteral("text/rtf");

constexpr qsizetype kLongestWordWrapped = 4096;

bool hasLongUnbrokenRun(const QString& text)
{
    // Counts consecutive non-space characters and returns at the first run longer than 4096, so a
    // 5000-character line without blanks gives true.
    qsizetype run = 0;
    for (const QChar c : text) {
        run = c.isSpace() ? 0 : run + 1;
        if (run > kLongestWordWrapped)
            return true;
    }
    return false;
}

bool isDroppable(const QMimeData* data) { return data && (data->hasUrls() || data->hasText() || data->hasFormat(kRtfType)); }
}  // namespace

Dropped droppedData(const QMimeData& data)
{
    Dropped dropped;
    for (const QUrl& url : data.urls())
        if (url.isLocalFile())
            dropped.files.append(url.toLocalFile());
    if (data.hasFormat(kRtfType))
        dropped.rtf = QString::fromUtf8(data.data(kRtfType));
    if (data.hasText())
        dropped.text = data.text();
    return dropped;
}

MacroTextBox::MacroTextBox(QWidget* parent) : QPlainTextEdit(parent) {}

QString MacroTextBox::text() const
{
    // toPlainText() would turn no-break spaces into blanks and change the macro.
    QString raw = document()->toRawText();
    // The raw text keeps the paragraph and line separator characters that the document uses
    // between blocks, and both become "\n".
    raw.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    raw.replace(QChar::LineSeparator, QLatin1Char('\n'));
    return raw;
}

void MacroTextBox::fitWrapping(const QString& text)
{
    const QTextOption::WrapMode mode =
        hasLongUnbrokenRun(text) ? QTextOption::WrapAnywhere : QTextOption::WrapAtWordBoundaryOrAnywhere;
    if (wordWrapMode() != mode)
        setWordWrapMode(mode);
}

void MacroTextBox::insertFromMimeData(const QMimeData* source)
{
    QPlainTextEdit::insertFromMimeData(source);
    fitWrapping();
}

void MacroTextBox::dragEnterEvent(QDragEnterEvent* event)
{
    if (isDroppable(event->mimeData()))
        event->acceptProposedAction();
}

void MacroTextBox::dragMoveEvent(QDragMoveEvent* event)
{
    if (isDroppable(event->mimeData()))
        event->acceptProposedAction();
}

void MacroTextBox::dropEvent(QDropEvent* event)
{
    if (!isDroppable(event->mimeData()))
        return;
    event->acceptProposedAction();
    // The base class is not called, so a drop never inserts text itself. With no onDrop set, the
    // drop is accepted and ignored.
    if (onDrop)
        onDrop(droppedData(*event->mimeData()));
}

CommandList::CommandList(QWidget* parent) : QListWidget(parent)
{
    setDragEnabled(true);
    setDragDropMode(QAbstractItemView::DragOnly);
}

QStringList CommandList::mimeTypes() const { return {QStringLiteral("text/plain")}; }

QMimeData* CommandList::mimeData(const QList<QListWidgetItem*>& items) const
{
    // The drag takes ownership of the returned object. Only the first selected item's text is
    // carried, and with no items no text format is set, so the macro box refuses the drop.
    auto* data = new QMimeData;
    if (!items.isEmpty())
        data->setText(items.first()->text());
    return data;
}

}  // namespace editing
