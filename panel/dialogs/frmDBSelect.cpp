// The record browser's window: its controls, where they sit and where the window opens.
// Filling the lists, the keys and the results are in frmDBSelectLists.cpp.
#include "panel/dialogs/frmDBSelect.h"

#include "core/ConnectText.h"
#include "core/OwnTexts.h"
#include "core/Session.h"
#include "panel/dialogs/Placement.h"
#include "panel/dialogs/RecordListModel.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QListView>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>
#include <algorithm>
#include <functional>

namespace panel {

namespace {

// The window's minimum size in twips, set in pixels before placeWindow clamps against it.
constexpr int kMinWidthTwips = 11080;
constexpr int kMinHeightTwips = 2190;
// The band below the lists that holds the groups and the buttons.
constexpr int kBandTwips = 1100;
constexpr int kMarginTwips = 60;
constexpr int kBarTwips = 75;
constexpr int kRangeTwips = 2010;
constexpr int kFontTwips = 2010;
constexpr int kColumnsTwips = 2940;
constexpr int kInfoTwips = 2280;
constexpr int kButtonTwips = 1200;
// Fixed pixel sizes of the stepper buttons and of the value label between them.
constexpr int kStepButtonPixels = 20;
constexpr int kStepValuePixels = 34;

// Settings and the splitter are kept in twips and geometry in pixels. twips() multiplies by
// kTwipsPerPixel, so its results are always whole multiples of it.
int pixels(int twips) { return twipsToPixels(twips); }
int twips(int pixels) { return pixels * kTwipsPerPixel; }

QRect screenArea(const QWidget& window)
{
    // Uses the primary screen while the window has no screen of its own, and a fixed 1024x768 area
    // when there is no screen at all.
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

// The bar between the lists: dragging it with the left button moves it.
class SplitterBar : public QWidget {
public:
    // `dragged` receives the x, in the parent's pixels, that the bar's left edge should take.
    SplitterBar(QWidget* parent, std::function<void(int x)> dragged) : QWidget(parent), dragged_(std::move(dragged))
    {
        setCursor(Qt::SplitHCursor);
        setObjectName(QStringLiteral("splitter"));
    }

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        // grab_ keeps the spot within the bar where the press landed. The bar's edge then keeps
        // that distance from the pointer instead of jumping to it.
        if (event->button() == Qt::LeftButton)
            grab_ = event->position().toPoint().x();
    }
    void mouseMoveEvent(QMouseEvent* event) override
    {
        // Moves without a left-button press are ignored. Example: pressed 3 pixels into the bar,
        // with the pointer now at parent x 403, the bar is asked to go to 400.
        if (grab_ >= 0 && (event->buttons() & Qt::LeftButton))
            dragged_(mapToParent(event->position().toPoint()).x() - grab_);
    }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton)
            grab_ = -1;
    }

private:
    std::function<void(int)> dragged_;
    // -1 while no left-button drag is under way.
    int grab_ = -1;
};

// Every group gets a grid layout; buildGroups and addStepper cast group->layout() to QGridLayout
// and depend on this.
QGroupBox* makeGroup(QWidget* parent, const QString& title, const char* name)
{
    auto* group = new QGroupBox(title, parent);
    group->setObjectName(QLatin1String(name));
    auto* grid = new QGridLayout(group);
    grid->setContentsMargins(6, 0, 6, 3);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(2);
    return group;
}

// The stepper's number display: centred in a sunken frame, at least kStepValuePixels wide so the
// buttons beside it do not shift as the value changes.
QLabel* valueLabel(QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setAlignment(Qt::AlignCenter);
    label->setFrameShape(QFrame::StyledPanel);
    label->setFrameShadow(QFrame::Sunken);
    label->setMinimumWidth(kStepValuePixels);
    return label;
}

}  // namespace

// The settings are read from the working set of the layout numbers. The splitter starts at their
// stored place and the field choice at the database's current field; this works because settings_
// is declared before splitter_. A drag on the bar is turned into twips and held at 1 or more
// before moveSplitter bounds it against the width.
frmDBSelect::frmDBSelect(core::Session& session, db::Database& database, QWidget* parent)
    : QDialog(parent),
      session_(session),
      database_(database),
      settings_(db::BrowserSettings::fromLayout(session.store.settings.DbBrowserLayout, db::LayoutSet::Working)),
      records_(new QListView(this)),
      fields_(new QListWidget(this)),
      bar_(new SplitterBar(this, [this](int x) { moveSplitter(std::max(twips(x), 1)); })),
      model_(new RecordListModel(database, this)),
      range_(makeGroup(this, QStringLiteral("Fields"), "range")),
      font_(makeGroup(this, QStringLiteral("Font"), "font")),
      columns_(makeGroup(this, QStringLiteral("Columns"), "columns")),
      info_(makeGroup(this, QStringLiteral("Record / Field"), "info")),
      columnMode_(new QCheckBox(QStringLiteral("Columns"), columns_)),
      autoWidth_(new QCheckBox(QStringLiteral("Automatic"), columns_)),
      maxRecords_(new QLabel(info_)),
      maxFields_(new QLabel(info_)),
      selRecord_(new QLabel(info_)),
      selField_(new QLabel(info_)),
      ok_(new QPushButton(QStringLiteral("OK"), this)),
      cancel_(new QPushButton(QStringLiteral("Cancel"), this)),
      splitter_(settings_.splitter),
      selectedField_(database.currentField),
      textTable_(database.source.isOpen() && database.source.isTextTable()),
      language_(session, kLanguageForm)
{
    setObjectName(QStringLiteral("frmDBSelect"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint
                   | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);
    records_->setObjectName(QStringLiteral("records"));
    fields_->setObjectName(QStringLiteral("fields"));
    ok_->setObjectName(QStringLiteral("ok"));
    cancel_->setObjectName(QStringLiteral("cancel"));
    columnMode_->setObjectName(QStringLiteral("columnMode"));
    autoWidth_->setObjectName(QStringLiteral("autoWidth"));

    records_->setModel(model_);
    // Every line is as high as the first: the view need not ask a million records.
    records_->setUniformItemSizes(true);
    records_->setSelectionMode(QAbstractItemView::SingleSelection);
    records_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    fields_->setSelectionMode(QAbstractItemView::SingleSelection);
    // Key presses in either list go to eventFilter, which turns Enter, Space and the left and
    // right arrows into the browser's own actions.
    for (QWidget* list : {static_cast<QWidget*>(records_), static_cast<QWidget*>(fields_)})
        list->installEventFilter(this);

    buildGroups();
    // OK stays disabled until chooseRecord enables it. With neither button auto-default, Enter in
    // a list is left to eventFilter, which chooses and then presses OK after a pause.
    ok_->setEnabled(false);
    ok_->setAutoDefault(false);
    cancel_->setAutoDefault(false);
    connect(ok_, &QPushButton::clicked, this, &frmDBSelect::accept);
    connect(cancel_, &QPushButton::clicked, this, &frmDBSelect::reject);
    // Must follow setModel, because connectLists uses the record view's selection model.
    connectLists();

    // Set before placeWindow, which clamps the window's size against this minimum.
    setMinimumSize(pixels(kMinWidthTwips), pixels(kMinHeightTwips));
    language_.load(this);
    setWindowTitle(title());
    // The window is sized and placed before layOut, which positions every control from the final
    // width and height. Later resizes lay out again through resizeEvent.
    showSettings();
    placeWindow();
    layOut();
}

// Joins the database name, the record source and the connect text with passwords removed, two
// spaces apart. After them come " * " and the translated "Select a Record" with three dots.
QString frmDBSelect::title() const
{
    const db::DataSource& source = database_.source;
    const QString gap = QStringLiteral("  ");
    return source.databaseName + gap + source.recordSource + gap + core::withoutPasswords(source.connect) + QStringLiteral("  *  ")
           + core::OwnText(session_, QStringLiteral("Select a Record")) + QStringLiteral("...");
}

void frmDBSelect::buildGroups()
{
    // Each stepper takes one row of its group; the columns group's width stepper goes in row 1,
    // below the check boxes.
    addStepper(range_, 0, QStringLiteral("First"), db::Stepper::FirstField);
    addStepper(range_, 1, QStringLiteral("Last"), db::Stepper::LastField);
    addStepper(font_, 0, QStringLiteral("Style"), db::Stepper::FontStyle);
    addStepper(font_, 1, QStringLiteral("Size"), db::Stepper::FontSize);
    stepValue(db::Stepper::FontStyle)->setToolTip(QStringLiteral("0 = Sans Serif, 1 = Monospace"));

    auto* columnsGrid = static_cast<QGridLayout*>(columns_->layout());
    columnsGrid->addWidget(columnMode_, 0, 0, 1, 2);
    // Row 0 of the columns group holds both check boxes: column mode across grid columns 0–1,
    // automatic width across columns 2–4.
    columnsGrid->addWidget(autoWidth_, 0, 2, 1, 3);
    addStepper(columns_, 1, QStringLiteral("Width"), db::Stepper::ColumnWidth);

    auto* infoGrid = static_cast<QGridLayout*>(info_->layout());
    // Each row puts the caption in column 0, the record count in column 1 and the field count in
    // column 2, both counts right-aligned.
    const auto addRow = [infoGrid, this](int row, const QString& caption, QLabel* records, QLabel* fields) {
        infoGrid->addWidget(new QLabel(caption, info_), row, 0);
        for (QLabel* count : {records, fields})
            count->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        infoGrid->addWidget(records, row, 1);
        infoGrid->addWidget(fields, row, 2);
    };
    addRow(0, QStringLiteral("Max."), maxRecords_, maxFields_);
    addRow(1, QStringLiteral("Sel."), selRecord_, selField_);
    // The 3:2 stretch gives the record numbers, which can be far longer, more room than the field
    // numbers.
    infoGrid->setColumnStretch(1, 3);
    infoGrid->setColumnStretch(2, 2);
    maxRecords_->setObjectName(QStringLiteral("maxRecords"));
    maxFields_->setObjectName(QStringLiteral("maxFields"));
    selRecord_->setObjectName(QStringLiteral("selectedRecord"));
    selField_->setObjectName(QStringLiteral("selectedField"));

    // Connected to clicked rather than toggled, so the setChecked calls in showSettings do not
    // feed back into settingsChanged. Both boxes change how lines are built, hence true.
    connect(columnMode_, &QCheckBox::clicked, this, [this](bool on) {
        settings_.columnMode = on;
        settingsChanged(true);
    });
    connect(autoWidth_, &QCheckBox::clicked, this, [this](bool on) {
        settings_.autoWidth = on;
        settingsChanged(true);
    });
}

// The controls are kept in steppers_ at the Stepper's value as index. steppers_ has five entries,
// so each Stepper used here must be below 5. Row layout: caption over grid columns 0–1, minus in
// column 2, value in column 3, plus in column 4, with column 1 taking spare width.
void frmDBSelect::addStepper(QGroupBox* group, int row, const QString& caption, db::Stepper stepper)
{
    auto* grid = static_cast<QGridLayout*>(group->layout());
    StepperControls& controls = steppers_[static_cast<size_t>(stepper)];
    controls.minus = new QToolButton(group);
    controls.plus = new QToolButton(group);
    controls.value = valueLabel(group);
    controls.minus->setText(QStringLiteral("-"));
    controls.plus->setText(QStringLiteral("+"));
    for (QToolButton* button : {controls.minus, controls.plus})
        button->setFixedSize(kStepButtonPixels, kStepButtonPixels);
    grid->addWidget(new QLabel(caption, group), row, 0, 1, 2);
    grid->addWidget(controls.minus, row, 2);
    grid->addWidget(controls.value, row, 3);
    grid->addWidget(controls.plus, row, 4);
    grid->setColumnStretch(1, 1);
    // Font style and size only change the font, so their clicks skip rebuilding the lines; every
    // other stepper changes what a line holds.
    const bool shapesLines = stepper != db::Stepper::FontStyle && stepper != db::Stepper::FontSize;
    for (int direction : {-1, +1})
        connect(direction < 0 ? controls.minus : controls.plus, &QToolButton::clicked, this,
                [this, stepper, direction, shapesLines] {
                    // Only when db::step reports a change are the settings shown and applied
                    // again.
                    if (db::step(settings_, stepper, direction))
                        settingsChanged(shapesLines);
                });
}

// A negative direction gives the minus button; zero or positive gives plus.
QToolButton* frmDBSelect::stepButton(db::Stepper stepper, int direction) const
{
    const StepperControls& controls = steppers_[static_cast<size_t>(stepper)];
    return direction < 0 ? controls.minus : controls.plus;
}

QLabel* frmDBSelect::stepValue(db::Stepper stepper) const { return steppers_[static_cast<size_t>(stepper)].value; }

// Each button is enabled by canStep for its direction, so a step the settings would refuse cannot
// be clicked.
void frmDBSelect::showSettings()
{
    for (db::Stepper stepper : {db::Stepper::FirstField, db::Stepper::LastField, db::Stepper::FontStyle,
                                db::Stepper::FontSize, db::Stepper::ColumnWidth}) {
        stepValue(stepper)->setText(QString::number(db::stepperValue(settings_, stepper)));
        stepButton(stepper, -1)->setEnabled(db::canStep(settings_, stepper, -1));
        stepButton(stepper, +1)->setEnabled(db::canStep(settings_, stepper, +1));
    }
    columnMode_->setChecked(settings_.columnMode);
    autoWidth_->setChecked(settings_.autoWidth);
    // A text table shows its one field whole: nothing to choose about fields or columns.
    range_->setEnabled(!textTable_);
    columns_->setEnabled(!textTable_);
}

// Without a stored place, the window takes two thirds of the screen's width and half its height,
// never below the minimum, and is centred. Example: a 1920x1080 area gives 1280x540. The upper
// bounds use max(area, minimum) so that clamp's high end is never below its low end.
void frmDBSelect::placeWindow()
{
    const QRect area = screenArea(*this);
    const QSize minimum = minimumSize();
    if (!settings_.placed()) {
        resize(std::clamp(area.width() * 2 / 3, minimum.width(), std::max(area.width(), minimum.width())),
               std::max(area.height() / 2, minimum.height()));
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
        return;
    }
    // A stored size is converted to pixels and held between the minimum and the screen's size.
    const QSize size(std::clamp(pixels(settings_.width), minimum.width(), std::max(area.width(), minimum.width())),
                     std::clamp(pixels(settings_.height), minimum.height(), std::max(area.height(), minimum.height())));
    resize(size);
    // A maximized window is first given its stored size, centred horizontally with its top no
    // higher than the screen's. That size is then what the window returns to when un-maximized.
    if (settings_.maximized()) {
        move(area.x() + (area.width() - size.width()) / 2, std::max(area.y(), pixels(settings_.top)));
        setWindowState(Qt::WindowMaximized);
        return;
    }
    // A window (partly) off the screen comes back inside it.
    const int x = std::clamp(pixels(settings_.left), area.x(), std::max(area.x(), area.right() + 1 - size.width()));
    const int y = std::clamp(pixels(settings_.top), area.y(), std::max(area.y(), area.bottom() + 1 - size.height()));
    move(x, y);
}

// The lists fill everything above the bottom band. The records sit left of the bar and the fields
// right of it, and negative widths are held at 0 when the window is very narrow.
void frmDBSelect::layOut()
{
    const int margin = pixels(kMarginTwips);
    const int listsBottom = height() - pixels(kBandTwips);
    const int listsHeight = std::max(listsBottom - margin, 0);
    // The stored place is bounded again on every layout by db::splitterPosition, against the
    // window's current width in twips. The result is kept, so splitter_ always matches what is
    // shown and is what gets stored.
    splitter_ = db::splitterPosition(splitter_, twips(width()));
    const int barX = pixels(splitter_), barWidth = pixels(kBarTwips);
    records_->setGeometry(margin, margin, std::max(barX - margin, 0), listsHeight);
    bar_->setGeometry(barX, margin, barWidth, listsHeight);
    fields_->setGeometry(barX + barWidth, margin, std::max(width() - margin - barX - barWidth, 0), listsHeight);

    // The band starts half a margin below the lists. The four groups follow one another from the
    // left at their fixed twips widths, a margin apart, and x ends just past the last of them.
    const int bandTop = listsBottom + margin / 2;
    const int bandHeight = height() - bandTop - margin;
    int x = margin;
    for (const auto& [group, widthTwips] : {std::pair{range_, kRangeTwips}, std::pair{font_, kFontTwips},
                                            std::pair{columns_, kColumnsTwips}, std::pair{info_, kInfoTwips}}) {
        group->setGeometry(x, bandTop, pixels(widthTwips), bandHeight);
        x += pixels(widthTwips) + margin;
    }
    const int buttonWidth = pixels(kButtonTwips);
    // The buttons hug the right edge but never start left of where the groups end.
    const int buttonX = std::max(x, width() - margin - buttonWidth);
    // OK and Cancel share the band's height less one margin, stacked with half a margin between
    // them.
    const int buttonHeight = (bandHeight - margin) / 2;
    ok_->setGeometry(buttonX, bandTop + margin, buttonWidth, buttonHeight);
    cancel_->setGeometry(buttonX, bandTop + margin + buttonHeight + margin / 2, buttonWidth, buttonHeight);
}

void frmDBSelect::moveSplitter(int wanted)
{
    // `wanted` is in twips. It is bounded against the current width and laid out at once, so the
    // bar follows the drag.
    splitter_ = db::splitterPosition(wanted, twipsWide());
    layOut();
}

int frmDBSelect::twipsWide() const { return twips(width()); }

void frmDBSelect::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    layOut();
}

// For a maximized window, left holds the kMaximized marker, and top and size come from
// normalGeometry, so the un-maximized size is remembered. Both accept and reject call this, so
// every closing keeps the window's place in the working set.
void frmDBSelect::storeWorkingSettings()
{
    if (isMaximized()) {
        const QRect normal = normalGeometry();
        settings_.left = db::BrowserSettings::kMaximized;
        settings_.top = twips(normal.y());
        settings_.width = twips(normal.width());
        settings_.height = twips(normal.height());
    } else {
        settings_.left = twips(x());
        settings_.top = twips(y());
        settings_.width = twips(width());
        settings_.height = twips(height());
    }
    settings_.splitter = splitter_;
    settings_.toLayout(session_.store.settings.DbBrowserLayout, db::LayoutSet::Working);
}

}  // namespace panel
