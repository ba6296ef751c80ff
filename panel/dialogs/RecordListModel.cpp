/*
 * Supplies the record browser's rows on demand: data asks line, which takes the line from the
 * database's browser cache or reads the record through makeLine and caches it. setShape resets the
 * model and drops cached lines when the key changes. widest_ grows as lines are made and signals
 * widerLine, and RecordLineDelegate sizes every row to it.
 */
#include "panel/dialogs/RecordListModel.h"

#include <QApplication>
#include <QStyle>
#include <QWidget>
#include <algorithm>
#include <limits>
#include <utility>

namespace panel {

RecordListModel::RecordListModel(db::Database& database, QObject* parent)
    : QAbstractListModel(parent), database_(database)
{
}

void RecordListModel::setShape(db::LineShape shape, const QString& key)
{
    beginResetModel();
    shape_ = std::move(shape);
    db::BrowserCache& cache = database_.cache;
    // With the same key the cached lines survive the reshape; a different key clears them before
    // any new line is made.
    if (cache.key != key) {
        cache.lines.clear();
        cache.key = key;
    }
    widest_.clear();
    const qint64 count = database_.source.isOpen() ? database_.source.recordCount() : 0;
    // Rows are int, so the record count is capped at INT_MAX; a closed source gives 0 rows.
    rows_ = static_cast<int>(std::clamp<qint64>(count, 0, std::numeric_limits<int>::max()));
    endResetModel();
}

QString RecordListModel::line(qint64 position) const
{
    db::BrowserCache& cache = database_.cache;
    const auto found = cache.lines.constFind(position);
    const QString made = found != cache.lines.cend() ? *found : makeLine(position);
    // Width is compared in characters, not pixels.
    if (made.size() > widest_.size()) {
        widest_ = made;
        emit widerLine();
    }
    return made;
}

QString RecordListModel::makeLine(qint64 position) const
{
    db::DataSource& source = database_.source;
    // The view asks while it paints: the wait for the engine must not run other events
    // (they could paint this view again from inside its own paint).
    auto pump = std::exchange(source.pumpEvents, nullptr);
    // Event pumping is switched off for the read and put back afterwards, whether or not the read
    // succeeded.
    const bool read = source.readRecord(position, values_);
    source.pumpEvents = std::move(pump);
    // A failed read still yields a line, made from empty values, but it is not cached, so the next
    // request tries the record again.
    if (!read)
        values_.clear();
    const QString made = db::recordLine(position, source.recordCount(), values_, shape_);
    if (read)
        database_.cache.lines.insert(position, made);
    return made;
}

int RecordListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows_; }

QVariant RecordListModel::data(const QModelIndex& index, int role) const
{
    // Only the display role is answered; rows at or past rows_ give an empty value.
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= rows_)
        return {};
    return line(index.row());
}

QSize RecordLineDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem item(option);
    initStyleOption(&item, index);
    // Each row's hint uses the widest text made so far, so every row reports the same width.
    if (model_.widestLine().size() > item.text.size())
        item.text = model_.widestLine();
    const QStyle* style = item.widget ? item.widget->style() : QApplication::style();
    return style->sizeFromContents(QStyle::CT_ItemViewItem, &item, QSize(), item.widget);
}

}  // namespace panel
