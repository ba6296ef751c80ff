#pragma once
// The record browser's left list as a model that makes a record's line only when the
// view shows it, so a table of a million records opens at once. Lines made are kept in
// the database's browser cache under the settings that made them.
#include "db/Database.h"
#include "db/RecordLines.h"

#include <QAbstractListModel>
#include <QStyledItemDelegate>

namespace panel {

class RecordListModel : public QAbstractListModel {
    Q_OBJECT
public:
    explicit RecordListModel(db::Database& database, QObject* parent = nullptr);

    // New lines from now on; the cached lines stay when `key` is the one they were made
    // with. Resets the model (to the data source's record count).
    void setShape(db::LineShape shape, const QString& key);
    // The line of a record (zero-based), made and cached when not cached yet.
    QString line(qint64 position) const;
    // The longest line made so far (the view's lines are as wide as it).
    const QString& widestLine() const { return widest_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

signals:
    // A line longer than all before it was made (the view may need to widen).
    void widerLine() const;

private:
    QString makeLine(qint64 position) const;

    db::Database& database_;
    db::LineShape shape_;
    int rows_ = 0;
    mutable QString widest_;
    mutable std::vector<db::Value> values_;
};

// Sizes every line of the record list as the longest line made so far, so the list
// scrolls as far to the right as its lines reach (the view asks for one size only).
class RecordLineDelegate : public QStyledItemDelegate {
public:
    RecordLineDelegate(const RecordListModel& model, QObject* parent) : QStyledItemDelegate(parent), model_(model) {}
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    const RecordListModel& model_;
};

}  // namespace panel
