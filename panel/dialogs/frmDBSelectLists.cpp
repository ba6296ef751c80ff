// The record browser's lists: filling them, the user's choices and keys, the results.
#include "core/ConfigFile.h"
#include "core/OwnTexts.h"
#include "core/Session.h"
#include "panel/dialogs/RecordListModel.h"
#include "panel/dialogs/frmDBSelect.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QListWidget>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>
#include <algorithm>

namespace panel {

namespace {

// Measuring reports progress in 1000 steps. The progress window appears only if the work lasts 300
// ms, and it is updated at most every 50 ms.
constexpr int kProgressSteps = 1000;
constexpr int kProgressShowMs = 300;
constexpr int kProgressEveryMs = 50;

// Style 0 a proportional, style 1 a fixed-pitch face; the names fontconfig maps to
// whatever the desktop has of each kind.
QFont listFont(int style, int size)
{
    // Any style other than 0 gives the fixed-pitch face.
    QFont font(style == 0 ? QStringLiteral("Sans Serif") : QStringLiteral("Monospace"), size);
    font.setStyleHint(style == 0 ? QFont::SansSerif : QFont::TypeWriter);
    font.setFixedPitch(style != 0);
    return font;
}

// Sets a list's selection without counting it as the user's choice.
class ProgramSelects {
public:
    // Sets the flag for its own lifetime and then restores the earlier value rather than false, so
    // a nested use inside another keeps the outer one in force.
    explicit ProgramSelects(bool& flag) : flag_(flag), before_(flag) { flag_ = true; }
    ~ProgramSelects() { flag_ = before_; }
    ProgramSelects(const ProgramSelects&) = delete;
    ProgramSelects& operator=(const ProgramSelects&) = delete;

private:
    bool& flag_;
    bool before_;
};

}  // namespace

void frmDBSelect::connectLists()
{
    // The records are drawn by RecordLineDelegate, which works from the same model.
    records_->setItemDelegate(new RecordLineDelegate(*model_, records_));
    // A longer line widens every line; the list lays out once for all lines made in a go.
    relayout_ = new QTimer(this);
    // Single-shot with zero delay: each widerLine restarts the timer, so all of them in one pass
    // of the event loop lead to a single doItemsLayout.
    relayout_->setSingleShot(true);
    relayout_->setInterval(0);
    connect(relayout_, &QTimer::timeout, records_, &QListView::doItemsLayout);
    connect(model_, &RecordListModel::widerLine, relayout_, qOverload<>(&QTimer::start));
    connect(records_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                // Row changes made by the program are ignored, so only the user's moves, such as
                // the arrow keys, choose a record.
                if (!selecting_ && current.isValid())
                    chooseRecord(current.row());
            });
    // A click also chooses, covering a click on the row that is already current. That click
    // changes no row but still enables OK.
    connect(records_, &QListView::clicked, this, [this](const QModelIndex& index) { chooseRecord(index.row()); });
    connect(fields_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (selecting_ || row < 0)
            return;
        // Only the user's choice of field is recorded; the clear and setCurrentRow in fillFields
        // run under ProgramSelects.
        selectedField_ = row;
        showSelection();
    });
    // A double click on either list first chooses the current record if none was chosen yet, then
    // accepts only if that enabled OK.
    const auto doubleClicked = [this] {
        chooseCurrentRecord();
        if (ok_->isEnabled())
            accept();
    };
    connect(records_, &QListView::doubleClicked, this, doubleClicked);
    connect(fields_, &QListWidget::itemDoubleClicked, this, doubleClicked);
}

void frmDBSelect::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Only the first show starts filling, and it starts kDelayMs later, so the window can appear
    // before the lists are built.
    if (fillStarted_)
        return;
    fillStarted_ = true;
    QTimer::singleShot(kDelayMs, this, &frmDBSelect::fill);
}

// Widths are measured before the records are built, because the line shape takes them. The fields
// are filled only when there are records, after selectShownRecord has moved to one. filled_ is set
// before the counts are shown.
void frmDBSelect::fill()
{
    showSettings();
    applyFont();
    if (automaticWidthsWanted())
        measureColumns();
    refillRecords();
    if (model_->rowCount() > 0)
        fillFields();
    filled_ = true;
    showSelection();
    records_->setFocus(Qt::OtherFocusReason);
}

void frmDBSelect::settingsChanged(bool shapesLines)
{
    showSettings();
    // Before the lists are filled, only the displayed settings change; fill applies the rest
    // later.
    if (!filled_)
        return;
    applyFont();
    if (!shapesLines)
        return;
    if (automaticWidthsWanted())
        measureColumns();
    refillRecords();
}

void frmDBSelect::applyFont()
{
    const QFont font = listFont(settings_.fontStyle, settings_.fontSize);
    // An unchanged font skips the costly relayout of every line.
    if (records_->font() == font)
        return;
    records_->setFont(font);
    fields_->setFont(font);
    records_->doItemsLayout();
}

bool frmDBSelect::automaticWidthsWanted() const
{
    const db::DataSource& source = database_.source;
    // Widths are measured only in automatic column mode, never for a text table, at most once per
    // opening, only when none are cached, and only for an open source with records.
    return settings_.columnMode && settings_.autoWidth && !textTable_ && !widthsTried_ && database_.cache.widths.empty()
           && source.isOpen() && source.recordCount() > 0;
}

void frmDBSelect::measureColumns()
{
    // Once per opening: a cancelled measuring leaves the columns W wide until next time.
    widthsTried_ = true;
    QProgressDialog progress(core::OwnText(session_, QStringLiteral("Measuring the columns ...")),
                             core::OwnText(session_, QStringLiteral("Cancel")), 0, kProgressSteps, this);
    progress.setObjectName(QStringLiteral("measuring"));
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(kProgressShowMs);
    progress.setValue(0);
    QElapsedTimer sinceShown;
    sinceShown.start();
    // The callback returns true to go on and false once the user cancels. Until done reaches
    // total, it skips updates that come within 50 ms of the last one. Example: done 50000 of total
    // 200000 sets 250 of 1000. max(total, 1) avoids dividing by zero.
    const auto widths = db::automaticWidths(database_.source, [&](qint64 done, qint64 total) {
        if (done < total && sinceShown.elapsed() < kProgressEveryMs)
            return true;
        sinceShown.restart();
        progress.setValue(static_cast<int>(done * kProgressSteps / std::max<qint64>(total, 1)));
        return !progress.wasCanceled();
    });
    // The cache is set only when a result comes back; otherwise it stays empty and lines use the
    // fixed width.
    if (widths)
        database_.cache.widths = *widths;
}

void frmDBSelect::refillRecords()
{
    // Cached widths are used only in automatic column mode; otherwise the shape gets an empty
    // width list. The line key reflects the same choice.
    const bool autoWidths = settings_.columnMode && settings_.autoWidth && !database_.cache.widths.empty();
    db::LineShape shape = db::LineShape::of(settings_, textTable_, autoWidths ? database_.cache.widths : std::vector<int>{});
    model_->setShape(std::move(shape), settings_.lineKey(textTable_, autoWidths));
    selectShownRecord();
}

void frmDBSelect::selectShownRecord()
{
    // With no records, no current row is set.
    const int rows = model_->rowCount();
    if (rows == 0)
        return;
    // The source's position is clamped to the rows: position -1 gives row 0, and position 500 with
    // 100 rows gives row 99. Under ProgramSelects, setting it does not count as the user's choice,
    // so OK stays disabled.
    const int row = static_cast<int>(std::clamp<qint64>(database_.source.position(), 0, rows - 1));
    const QModelIndex index = model_->index(row);
    {
        ProgramSelects programSelects(selecting_);
        records_->setCurrentIndex(index);
    }
    records_->scrollTo(index, QAbstractItemView::PositionAtCenter);
}

void frmDBSelect::chooseRecord(int row)
{
    // The source is moved and the fields rebuilt only for a row other than the one shown.
    // Reselecting the same record keeps the field list and its selection.
    recordChosen_ = true;
    ok_->setEnabled(true);
    if (row != shownRecord_) {
        database_.source.setPosition(row);
        fillFields();
    }
    showSelection();
}

void frmDBSelect::chooseCurrentRecord()
{
    const QModelIndex current = records_->currentIndex();
    // Runs only while no record has been chosen, so Enter after the user's choice does not choose
    // again.
    if (current.isValid() && !recordChosen_)
        chooseRecord(current.row());
}

// The whole function runs under ProgramSelects, so clear's row -1 and setCurrentRow leave
// selectedField_ as it is. A field that cannot be read shows an empty value.
void frmDBSelect::fillFields()
{
    db::DataSource& source = database_.source;
    const int count = source.fieldCount();
    ProgramSelects programSelects(selecting_);
    fields_->clear();
    QStringList lines;
    lines.reserve(count);
    db::Value value;
    for (int i = 0; i < count; ++i) {
        if (!source.field(i, value))
            value = db::Value();
        lines.append(db::fieldLine(i, count, value));
    }
    fields_->addItems(lines);
    shownRecord_ = source.position();
    // The field chosen before stays chosen; one past the end is kept, just not shown.
    if (selectedField_ < count)
        fields_->setCurrentRow(selectedField_);
}

// The counts are blank while the source is closed. The selected record and field are shown
// counting from 1.
void frmDBSelect::showSelection()
{
    const db::DataSource& source = database_.source;
    const bool open = source.isOpen();
    maxRecords_->setText(open ? QString::number(source.recordCount()) : QString());
    maxFields_->setText(open ? QString::number(source.fieldCount()) : QString());
    selRecord_->setText(shownRecord_ >= 0 ? QString::number(shownRecord_ + 1) : QString());
    selField_->setText(open ? QString::number(selectedField_ + 1) : QString());
}

// The current record is chosen at once; the accept comes kDelayMs later. It happens only if the
// window is still open and OK is enabled, so Enter with no record in the list does nothing.
void frmDBSelect::okSoon()
{
    chooseCurrentRecord();
    QTimer::singleShot(kDelayMs, this, [this] {
        if (isVisible() && ok_->isEnabled())
            accept();
    });
}

bool frmDBSelect::eventFilter(QObject* watched, QEvent* event)
{
    // Only key presses in the two lists are handled here; everything else goes to QDialog.
    if ((watched != records_ && watched != fields_) || event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    switch (static_cast<QKeyEvent*>(event)->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        okSoon();
        return true;
    // Left and right move the focus between the lists and are consumed, so the lists never see
    // these keys.
    case Qt::Key_Left:
        records_->setFocus(Qt::OtherFocusReason);
        return true;
    case Qt::Key_Right:
        fields_->setFocus(Qt::OtherFocusReason);
        return true;
    default:
        return QDialog::eventFilter(watched, event);
    }
}

// The working set is copied over the saved set in every pair of layout numbers before the
// configuration is written. The result then takes the shown record and the chosen field.
void frmDBSelect::accept()
{
    storeWorkingSettings();
    for (auto& pair : session_.store.settings.DbBrowserLayout)
        pair[static_cast<int>(db::LayoutSet::Saved)] = pair[static_cast<int>(db::LayoutSet::Working)];
    core::WriteConfiguration(session_);  // shows its own message when it cannot write
    database_.result = {shownRecord_, selectedField_};
    QDialog::accept();
}

void frmDBSelect::reject()
{
    storeWorkingSettings();
    // Cancel and Escape clear the result's record. The close box leaves the earlier result as it
    // was.
    if (!closingByBox_)
        database_.result.record = -1;
    QDialog::reject();
}

// QDialog::closeEvent calls reject while the dialog is visible, so the flag is set just around
// that call.
void frmDBSelect::closeEvent(QCloseEvent* event)
{
    // The close box stores the settings but gives no answer.
    closingByBox_ = true;
    QDialog::closeEvent(event);
    closingByBox_ = false;
}

}  // namespace panel
