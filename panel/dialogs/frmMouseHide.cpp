/*
 * Shows a picture of the screen with a check box on each edge and corner, and switches for "On",
 * click confirmation and following the pointer. The constructor fills every box from the session's
 * settings, then enables or greys the options to match "On", and keeps doing so on each toggle. OK
 * copies every box back into the settings as 1 or 0, writes the configuration and closes the
 * dialog accepted. The "?" button looks up a help page and shows it in the engine's viewer.
 */
#include "panel/dialogs/frmMouseHide.h"

#include "core/ConfigFile.h"
#include "core/HelpText.h"
#include "core/Session.h"
#include "engine/MacroEngine.h"
#include "panel/ProgramIcon.h"
#include "panel/dialogs/Placement.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace panel {

namespace {

// Where each edge box sits on the screen picture (row, column of a 3 x 3 grid), in the
// order of EdgeHideEdges, and what it is called for screen readers and its tool tip.
struct EdgePlace {
    int row;
    int column;
    const char* name;
};
// The index into this table is also the index into edges_ and into EdgeHideEdges, both here and in
// accept, so reordering it would swap which setting each box stands for. For example, entry 4 puts
// the top-left box in row 0, column 0.
constexpr EdgePlace kEdgePlaces[kEdgeCount] = {
    {0, 1, "Top edge"},           {2, 1, "Bottom edge"},          {1, 0, "Left edge"},
    {1, 2, "Right edge"},         {0, 0, "Top-left corner"},      {0, 2, "Top-right corner"},
    {2, 0, "Bottom-left corner"}, {2, 2, "Bottom-right corner"},
};

constexpr int kScreenWidth = 220, kScreenHeight = 140;  // pixels of the screen picture, at least
constexpr int kTitleBarButtons = 90;                     // room the window manager takes beside the title

}  // namespace

frmMouseHide::frmMouseHide(core::Session& session, engine::MacroEngine& engine, QWidget* parent)
    : QDialog(parent), session_(session), engine_(engine), on_(new QCheckBox(QStringLiteral("&On"), this)),
      click_(new QCheckBox(QStringLiteral("Left mouse click confirmation"), this)),
      follow_(new QCheckBox(QStringLiteral("Follow mouse pointer"), this)), ok_(new QPushButton(QStringLiteral("&OK"), this)),
      help_(new QPushButton(QStringLiteral("?"), this)), language_(session, kLanguageForm)
{
    setObjectName(QStringLiteral("frmMouseHide"));
    setWindowTitle(QStringLiteral("Hide at Mouse Posiion [SH+F12]"));
    setWindowIcon(programIcon());
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);

    // The screen picture: a framed screen with a box on each edge and corner.
    auto* screen = new QFrame(this);
    screen->setObjectName(QStringLiteral("screenPicture"));
    screen->setFrameShape(QFrame::Box);
    screen->setLineWidth(3);
    // Wide enough that the window's title is not cut off.
    const int titleWidth = fontMetrics().horizontalAdvance(windowTitle()) + kTitleBarButtons;
    // The width is the larger of 220 and the title's advance plus 90. A title measuring 200 pixels
    // gives a picture 290 wide; a short one keeps 220.
    screen->setFixedSize(std::max(kScreenWidth, titleWidth), kScreenHeight);
    screen->setAutoFillBackground(true);
    QPalette look = screen->palette();
    look.setColor(QPalette::Window, QColor(0x00, 0x80, 0x80));
    screen->setPalette(look);
    auto* grid = new QGridLayout(screen);
    grid->setContentsMargins(4, 4, 4, 4);
    for (int e = 0; e < kEdgeCount; ++e) {
        const EdgePlace& place = kEdgePlaces[e];
        edges_[e] = new QCheckBox(screen);
        edges_[e]->setToolTip(QString::fromLatin1(place.name));
        edges_[e]->setAccessibleName(QString::fromLatin1(place.name));
        // Column 0 aligns left, column 2 right, and anything else centres, and rows work the same
        // way. So the bottom-right box (2, 2) gets AlignRight | AlignBottom and sits in its
        // corner.
        const Qt::Alignment horizontal = place.column == 0 ? Qt::AlignLeft : place.column == 2 ? Qt::AlignRight : Qt::AlignHCenter;
        const Qt::Alignment vertical = place.row == 0 ? Qt::AlignTop : place.row == 2 ? Qt::AlignBottom : Qt::AlignVCenter;
        grid->addWidget(edges_[e], place.row, place.column, horizontal | vertical);
    }
    // Only the empty middle row and column stretch, which pushes the eight boxes out to the
    // frame's edges and corners.
    grid->setRowStretch(1, 1);
    grid->setColumnStretch(1, 1);

    // The stretches on both sides centre the fixed-size picture when the check box texts make the
    // dialog wider than the picture.
    auto* picture = new QHBoxLayout;
    picture->addStretch();
    picture->addWidget(screen);
    picture->addStretch();

    help_->setToolTip(QStringLiteral("Help"));
    // The button is the width of the "?" glyph plus 28 pixels of padding, so it stays small next
    // to OK.
    help_->setFixedWidth(help_->fontMetrics().horizontalAdvance(QStringLiteral("?")) + 28);
    ok_->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(help_);
    buttons->addStretch();
    buttons->addWidget(ok_);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(on_);
    layout->addLayout(picture);
    layout->addWidget(click_);
    layout->addWidget(follow_);
    layout->addSpacing(6);
    layout->addLayout(buttons);
    // The dialog takes its layout's size hint and the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    const core::Settings& s = session_.store.settings;
    // The settings are plain integers, and any nonzero value counts as checked.
    on_->setChecked(s.EdgeHideOn != 0);
    for (int e = 0; e < kEdgeCount; ++e)
        edges_[e]->setChecked(s.EdgeHideEdges[e] != 0);
    click_->setChecked(s.EdgeHideClick != 0);
    follow_->setChecked(s.EdgeHideFollow != 0);
    // This runs before the toggled connection exists, so the enabled state at opening comes from
    // this call and not from a signal.
    enableOptions();

    connect(on_, &QCheckBox::toggled, this, &frmMouseHide::enableOptions);
    connect(ok_, &QPushButton::clicked, this, &frmMouseHide::accept);
    connect(help_, &QPushButton::clicked, this, &frmMouseHide::showHelp);
    language_.load(this);
    centerOnScreen(*this);
}

void frmMouseHide::enableOptions()
{
    const bool on = on_->isChecked();
    for (QCheckBox* box : edges_)
        box->setEnabled(on);
    click_->setEnabled(on);
    follow_->setEnabled(on);
}

void frmMouseHide::accept()
{
    core::Settings& s = session_.store.settings;
    // Only 1 or 0 is ever stored, whatever nonzero value was read at opening.
    s.EdgeHideOn = on_->isChecked() ? 1 : 0;
    for (int e = 0; e < kEdgeCount; ++e)
        s.EdgeHideEdges[e] = edges_[e]->isChecked() ? 1 : 0;
    s.EdgeHideClick = click_->isChecked() ? 1 : 0;
    s.EdgeHideFollow = follow_->isChecked() ? 1 : 0;
    core::WriteConfiguration(session_);  // shows its own message when it cannot write
    // The choice is already in the in-memory settings at this point, even if writing the file
    // failed.
    QDialog::accept();
}

void frmMouseHide::showHelp()
{
    // Nothing is shown when no page comes back. A found page opens with an empty image and 0.
    if (const std::optional<QString> page = core::ShowHelpText(session_, kHelpText))
        engine_.ui().showViewer(*page, QImage(), 0);
}

}  // namespace panel
