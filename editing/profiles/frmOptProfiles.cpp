// The profile settings window: building it, its language texts, the name box's key
// rule and where it opens.
#include "editing/profiles/frmOptProfiles.h"

#include "core/Session.h"
#include "editing/EditorGeometry.h"
#include "editing/WindowPlacement.h"
#include "editing/frmColor.h"
#include "editing/frmImport.h"
#include "editing/profiles/ProfileOperations.h"
#include "editing/profiles/ProfileTexts.h"
#include "editing/profiles/frmProfCopy.h"
#include "engine/MacroEngine.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>

namespace editing {

namespace texts = profiles::texts;

namespace {

// The tooltip each of the three switch-title boxes shows.
const QString kSwitchToolTip = QStringLiteral(
    "A part of a window title: when a window whose title holds it comes to the front, the panel switches to this "
    "profile. Wildcards are set before and after the title automatically; titles are case-sensitive.");

// Right arrow for up, left arrow for down. Auto-repeat is off, so holding the button gives only
// one step per click.
QToolButton* arrow(QWidget* parent, bool up, const QString& name)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setArrowType(up ? Qt::RightArrow : Qt::LeftArrow);
    button->setFixedSize(20, 20);
    button->setAutoRepeat(false);
    return button;
}

}  // namespace

// The constructor sets the engine's dialog-open flag and the panel menu block, and keeps the old
// values for the restore. It then builds every control, loads the language texts, fills the fields
// from the current profile and places the window near the panel.
frmOptProfiles::frmOptProfiles(core::Session& session, engine::MacroEngine& engine, ProfileWindowHost& host,
                               QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      session_(session),
      engine_(engine),
      host_(host),
      language_(session, kLanguageForm)
{
    setObjectName(QStringLiteral("frmOptProfiles"));
    setWindowTitle(QStringLiteral("Edit Profile"));
    setModal(true);
    // These hooks are assigned here as defaults: the colour chooser, the profile file chooser and
    // the nested copy dialog, each owned by this window.
    chooseColour = [this] { return pickColour(session_, this); };
    chooseProfileFile = [this] { return openFileChooser(session_, ChooserMode::ProfileImport, this); };
    // The copy dialog runs modally over this window, and its result is not used here.
    copyDialog = [this](const QString& toName) {
        frmProfCopy dialog(session_, toName, this);
        dialog.exec();
    };

    name_ = new QLineEdit(this);
    name_->setObjectName(QStringLiteral("name"));
    // Key presses in the name box reach eventFilter before the box handles them, which lets
    // refused characters be swallowed.
    name_->installEventFilter(this);
    help_ = new QToolButton(this);
    help_->setObjectName(QStringLiteral("help"));
    help_->setText(QStringLiteral("?"));
    help_->setToolTip(QStringLiteral("Help on the profile settings"));
    auto* nameRow = new QHBoxLayout;
    auto* nameCaption = new QLabel(QStringLiteral("&Name :"), this);
    nameCaption->setBuddy(name_);
    nameRow->addWidget(nameCaption);
    nameRow->addWidget(name_, 1);
    nameRow->addWidget(help_);

    auto* sizes = new QGroupBox(QStringLiteral("Panel and buttons"), this);
    auto* sizeGrid = new QGridLayout(sizes);
    buildValueRow(sizeGrid, 0, Columns, QStringLiteral("Columns"));
    buildValueRow(sizeGrid, 1, Rows, QStringLiteral("Rows"));
    buildValueRow(sizeGrid, 2, Width, QStringLiteral("Button width"));
    buildValueRow(sizeGrid, 3, Height, QStringLiteral("Button height"));
    buildValueRow(sizeGrid, 4, FontSize, QStringLiteral("Font size"));
    buildValueRow(sizeGrid, 5, FontWeight, QStringLiteral("Bold"));

    auto* colours = new QGroupBox(QStringLiteral("Colours"), this);
    auto* colourGrid = new QGridLayout(colours);
    buildValueRow(colourGrid, 0, EmptyColour, QStringLiteral("Empty buttons"));
    buildValueRow(colourGrid, 1, GraphicsColour, QStringLiteral("Panel background"));
    // Builds two pick-and-swatch pairs. false is the empty-button colour in grid row 0 and true is
    // the panel background in row 1, both in columns 4 and 5 beside their value rows.
    for (bool graphics : {false, true}) {
        auto* pick = new QPushButton(QStringLiteral("..."), colours);
        pick->setObjectName(graphics ? QStringLiteral("graphicsPick") : QStringLiteral("emptyPick"));
        pick->setFixedSize(28, 22);
        pick->setToolTip(QStringLiteral("Choose from the sixteen colours"));
        auto* swatch = new QLabel(colours);
        swatch->setObjectName(graphics ? QStringLiteral("graphicsSample") : QStringLiteral("emptySample"));
        swatch->setFixedSize(36, 20);
        swatch->setAutoFillBackground(true);
        swatch->setFrameShape(QFrame::Box);
        colourGrid->addWidget(pick, graphics ? 1 : 0, 4);
        colourGrid->addWidget(swatch, graphics ? 1 : 0, 5);
        (graphics ? graphicsPick_ : emptyPick_) = pick;
        (graphics ? graphicsSample_ : emptySample_) = swatch;
        connect(pick, &QPushButton::clicked, this, [this, graphics] { pickColourFor(graphics); });
    }

    auto* sampleBox = new QGroupBox(QStringLiteral("Sample"), this);
    sampleText_ = new QLineEdit(QStringLiteral("Abc"), sampleBox);
    sampleText_->setObjectName(QStringLiteral("sampleText"));
    sampleFrame_ = new QWidget(sampleBox);
    sampleFrame_->setAutoFillBackground(true);
    // Sized for the largest sample step: 60 twips per step plus 375 (width) or 255 (height), in
    // pixels, plus 12 for the 6-pixel margin on each side where sample_ sits.
    sampleFrame_->setMinimumSize(editing::pixels(60 * kLargestSampleStep + 375) + 12,
                                 editing::pixels(60 * kLargestSampleStep + 255) + 12);
    sample_ = new QLabel(sampleFrame_);
    sample_->setObjectName(QStringLiteral("sample"));
    sample_->setAlignment(Qt::AlignCenter);
    sample_->setAutoFillBackground(true);
    sample_->setFrameShape(QFrame::Panel);
    sample_->setFrameShadow(QFrame::Raised);
    sample_->move(6, 6);
    marker_ = new QLabel(QStringLiteral("->"), sampleBox);
    marker_->setObjectName(QStringLiteral("sampleMarker"));
    marker_->setToolTip(QStringLiteral("The buttons are larger than the sample"));
    auto* sampleLayout = new QGridLayout(sampleBox);
    sampleLayout->addWidget(sampleText_, 0, 0, 1, 2);
    sampleLayout->addWidget(sampleFrame_, 1, 0);
    sampleLayout->addWidget(marker_, 1, 1, Qt::AlignLeft | Qt::AlignVCenter);

    auto* switching = new QGroupBox(QStringLiteral("Automatic switch at window titles"), this);
    auto* switchLayout = new QGridLayout(switching);
    for (int k = 0; k < 3; ++k) {
        switchTitles_[k] = new QLineEdit(switching);
        switchTitles_[k]->setObjectName(QStringLiteral("switchTitle%1").arg(k));
        switchTitles_[k]->setToolTip(kSwitchToolTip);
        switchLayout->addWidget(switchTitles_[k], k, 0);
        // Each edit goes straight into the profile's SwitchTitles. While filling_ is set, text
        // that FillFields puts into the boxes is not written back.
        connect(switchTitles_[k], &QLineEdit::textChanged, this, [this, k](const QString& text) {
            if (!filling_)
                profile().SwitchTitles[k] = text;
        });
    }
    switchHelp_ = new QToolButton(switching);
    switchHelp_->setObjectName(QStringLiteral("switchHelp"));
    switchHelp_->setText(QStringLiteral("?"));
    switchHelp_->setToolTip(QStringLiteral("Help on the automatic switch"));
    switchLayout->addWidget(switchHelp_, 0, 1);

    savePosition_ = new QCheckBox(QStringLiteral("&Save window position"), this);
    savePosition_->setObjectName(QStringLiteral("savePosition"));
    relative_ = new QCheckBox(QStringLiteral("Relative co-ordinates"), this);
    relative_->setObjectName(QStringLiteral("relative"));
    relative_->setToolTip(QStringLiteral("Keep the place relative to the screen edges (or centred)"));
    auto* positionRow = new QHBoxLayout;
    positionRow->addWidget(savePosition_);
    positionRow->addWidget(relative_);
    positionRow->addStretch();

    // Auto-default is off on every push button, so Enter reaches only OK, the one default button.
    const auto push = [this](const QString& caption, const char* name) {
        auto* button = new QPushButton(caption, this);
        button->setObjectName(QLatin1String(name));
        button->setAutoDefault(false);
        return button;
    };
    clear_ = push(QStringLiteral("Clea&r profile"), "clear");
    copy_ = push(QStringLiteral("Cop&y profile"), "copy");
    export_ = push(QStringLiteral("&Export"), "export");
    import_ = push(QStringLiteral("&Import"), "import");
    export_->setToolTip(QStringLiteral("Write the profile to Profiles/<name>.tpp"));
    import_->setToolTip(QStringLiteral("Read a profile file into this profile"));
    ok_ = push(QStringLiteral("&OK"), "ok");
    cancel_ = push(QStringLiteral("&Cancel"), "cancel");
    ok_->setDefault(true);
    auto* actions = new QHBoxLayout;
    for (QPushButton* button : {clear_, copy_, export_, import_})
        actions->addWidget(button);
    auto* closing = new QHBoxLayout;
    closing->addStretch();
    closing->addWidget(ok_);
    closing->addWidget(cancel_);

    auto* columns = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    left->addWidget(sizes);
    left->addWidget(colours);
    auto* right = new QVBoxLayout;
    right->addWidget(sampleBox);
    right->addWidget(switching);
    columns->addLayout(left);
    columns->addLayout(right);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(nameRow);
    layout->addLayout(columns);
    layout->addLayout(positionRow);
    layout->addLayout(actions);
    layout->addLayout(closing);

    // textEdited fires for user edits only, not for setText. When a paste or drop brings refused
    // characters, the cleaned text replaces it with a beep, and the cursor is clamped to the new
    // length.
    connect(name_, &QLineEdit::textEdited, this, [this](const QString& text) {
        // Pasted or dropped text obeys the same rule as typed keys.
        const QString cleaned = profiles::cleanedName(text);
        if (cleaned != text) {
            engine_.beep();
            const int cursor = std::min<int>(name_->cursorPosition(), static_cast<int>(cleaned.size()));
            name_->setText(cleaned);
            name_->setCursorPosition(cursor);
        }
    });
    // Enabled states follow both the name and the Save window position box.
    connect(name_, &QLineEdit::textChanged, this, &frmOptProfiles::refreshStates);
    connect(sampleText_, &QLineEdit::textChanged, this, &frmOptProfiles::refreshSample);
    connect(savePosition_, &QCheckBox::toggled, this, &frmOptProfiles::refreshStates);
    connect(help_, &QToolButton::clicked, this, [this] { showHelp(false); });
    connect(switchHelp_, &QToolButton::clicked, this, [this] { showHelp(true); });
    connect(clear_, &QPushButton::clicked, this, &frmOptProfiles::clearProfile);
    connect(copy_, &QPushButton::clicked, this, &frmOptProfiles::copyProfile);
    connect(export_, &QPushButton::clicked, this, &frmOptProfiles::exportProfile);
    connect(import_, &QPushButton::clicked, this, &frmOptProfiles::importProfile);
    connect(ok_, &QPushButton::clicked, this, &frmOptProfiles::ok);
    connect(cancel_, &QPushButton::clicked, this, &frmOptProfiles::cancel);

    // Opening: the dialog-open flag (the event polls rest) and the menu block.
    oldDialogOpen_ = engine_.state().dialogOpen;
    oldMenuBlock_ = engine_.state().panelMenuBlock;
    engine_.state().dialogOpen = true;
    engine_.state().panelMenuBlock = true;
    loadLanguage();
    FillFields();
    // Save window position starts checked at each opening; Relative co-ordinates follows whether
    // PlacementMode is nonzero.
    savePosition_->setChecked(true);
    relative_->setChecked(profile().PlacementMode != 0);
    refreshStates();
    // The size is settled before place() uses it.
    adjustSize();
    place();
    name_->setFocus();
}

frmOptProfiles::~frmOptProfiles()
{
    // When finished_ is still false, the flags kept at opening are restored here.
    if (!finished_) {
        engine_.state().dialogOpen = oldDialogOpen_;
        engine_.state().panelMenuBlock = oldMenuBlock_;
    }
}

void frmOptProfiles::buildValueRow(QGridLayout* grid, int gridRow, Row row, const QString& caption)
{
    // names is indexed by row, so its order has to follow the Row values used in the constructor,
    // from Columns to GraphicsColour.
    static const char* names[] = {"columns", "rows", "width", "height", "fontSize", "fontWeight", "emptyColour", "graphicsColour"};
    // The row's controls belong to the group box that owns the grid.
    QWidget* owner = grid->parentWidget();
    auto* label = new QLabel(caption, owner);
    minus_[row] = arrow(owner, false, QLatin1String(names[row]) + QStringLiteral("Minus"));
    plus_[row] = arrow(owner, true, QLatin1String(names[row]) + QStringLiteral("Plus"));
    values_[row] = new QLabel(owner);
    values_[row]->setObjectName(QLatin1String(names[row]) + QStringLiteral("Value"));
    values_[row]->setAlignment(Qt::AlignCenter);
    values_[row]->setMinimumWidth(56);
    values_[row]->setFrameShape(QFrame::StyledPanel);
    grid->addWidget(label, gridRow, 0);
    grid->addWidget(minus_[row], gridRow, 1);
    grid->addWidget(values_[row], gridRow, 2);
    grid->addWidget(plus_[row], gridRow, 3);
    connect(minus_[row], &QToolButton::clicked, this, [this, row] { step(row, false); });
    connect(plus_[row], &QToolButton::clicked, this, [this, row] { step(row, true); });
}

void frmOptProfiles::loadLanguage()
{
    std::vector<core::LanguageBinding> bindings;
    core::LanguageBinding title;
    title.textNumber = texts::kEditProfile;
    // An empty table text keeps the built-in caption.
    title.set = [this](const QString& text) {
        if (!text.isEmpty())
            setWindowTitle(text);
    };
    bindings.push_back(title);
    language_.load(this, std::move(bindings));
}
bool frmOptProfiles::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == name_ && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const QString text = key->text();
        // Shortcuts (copy, paste, undo ...) pass; pasted text is cleaned when it arrives.
        if (text.size() == 1 && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
            const QChar c = text.front();
            // Enter, Escape, Tab and Delete add no character to the name, so they pass unchecked.
            const bool isKeyWithoutText = c.unicode() == 13 || c.unicode() == 27 || c.unicode() == 9 || c.unicode() == 127;
            // A refused key beeps and is consumed, so the box never sees it.
            if (!isKeyWithoutText && !profiles::nameKeyAccepted(c, static_cast<int>(name_->text().size()))) {
                engine_.beep();
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmOptProfiles::place()
{
    // Without the panelGeometry hook the rect is invalid, and the window is placed around a 1x1
    // rect at the screen's centre.
    const QRect panel = host_.panelGeometry ? host_.panelGeometry() : QRect();
    const QRect screen = panelScreen(panel);
    placeNearPanel(*this, screen, panel.isValid() ? panel : QRect(screen.center(), QSize(1, 1)));
}

void frmOptProfiles::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Placed before the window manager framed it; now the frame can be counted.
    if (!framePlaced_ && !frameMargins(*this).isNull()) {
        framePlaced_ = true;
        place();
    }
}

QRect frmOptProfiles::panelScreen(const QRect& panel) const
{
    // The host's screen wins. Otherwise the screen under the panel's centre is used, then the
    // primary screen, then a fixed 1280x1024 rect.
    if (host_.screenGeometry)
        return host_.screenGeometry();
    const QScreen* screen = QGuiApplication::screenAt(panel.center());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry() : QRect(0, 0, 1280, 1024);
}

bool openProfileSettings(core::Session& session, engine::MacroEngine& engine, ProfileWindowHost& host, QWidget* parent)
{
    // The bordered switch is asked for only when the hook exists; its answer decides whether to
    // switch back afterwards.
    const bool wasBorderless = host.switchToBordered && host.switchToBordered();
    bool accepted = false;
    {
        frmOptProfiles window(session, engine, host, parent);
        accepted = window.exec() == QDialog::Accepted;
    }
    // OK and Cancel have rebuilt the matrix; a borderless panel comes back.
    if (wasBorderless && host.switchBackToBorderless)
        host.switchBackToBorderless();
    return accepted;
}

}  // namespace editing
