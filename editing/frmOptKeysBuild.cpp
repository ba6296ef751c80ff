// Building the button editor's controls and binding them to its actions and to the
// language texts of its form.
#include "core/Session.h"
#include "editing/CommandCatalogue.h"
#include "editing/EditorTexts.h"
#include "editing/EditorWidgets.h"
#include "editing/frmOptKeys.h"
#include "engine/MacroEngine.h"
#include "engine/PanelControl.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QStyle>
#include <QToolButton>

namespace editing {

namespace {

// Creates a push button owned by parent through Qt's object tree and names it from a Latin-1 C
// string, so the caller keeps only the pointer it needs.
QPushButton* pushButton(const QString& caption, const char* name, QWidget* parent)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    return button;
}

QCheckBox* checkBox(const QString& caption, const char* name, QWidget* parent)
{
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(QLatin1String(name));
    return box;
}

// The icon comes from the parent's style, so parent must be non-null here; auto-raise draws the
// button flat until the pointer is over it.
QToolButton* iconButton(QStyle::StandardPixmap icon, const QString& tip, const char* name, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setIcon(parent->style()->standardIcon(icon));
    button->setToolTip(tip);
    button->setAutoRaise(true);
    return button;
}

// A row of controls filling its owner, without margins.
QHBoxLayout* flatRow(QWidget* owner, std::initializer_list<QWidget*> widgets)
{
    // Passing owner installs the row as that widget's own layout, so each owner takes one flatRow;
    // callers append a stretch to the returned row to push the controls left.
    auto* row = new QHBoxLayout(owner);
    row->setContentsMargins(0, 0, 0, 0);
    for (QWidget* widget : widgets)
        row->addWidget(widget);
    return row;
}

}  // namespace

// Builds the caption, tool tip and picture fields, the size and plane toggles, the five text tools
// and the asc/key info line, all in one grid on area. buildBottom connects several of these
// widgets, so this must run before it.
void frmOptKeys::buildTopLeft(QWidget* area)
{
    caption_ = new QLineEdit(area);
    caption_->setObjectName(QStringLiteral("caption"));
    toolTip_ = new QLineEdit(area);
    toolTip_->setObjectName(QStringLiteral("toolTip"));
    imageName_ = new QLineEdit(area);
    imageName_->setObjectName(QStringLiteral("imageName"));
    // The user cannot type a picture name; it is set only by selectImage, clearImage and
    // FillDates.
    imageName_->setReadOnly(true);
    imageSelect_ = pushButton(QStringLiteral("Select"), "imageSelect", area);
    imageClear_ = pushButton(QStringLiteral("CLR"), "imageClear", area);
    imageSelect_->setMaximumWidth(64);
    imageClear_->setMaximumWidth(44);
    doubleWidth_ = checkBox(QStringLiteral("Wide"), "doubleWidth", area);
    doubleWidth_->setToolTip(QStringLiteral("Double width: the button spans two columns"));
    doubleHeight_ = checkBox(QStringLiteral("Tall"), "doubleHeight", area);
    doubleHeight_->setToolTip(QStringLiteral("Double height: the button spans two rows"));
    // The toggle has no caption of its own; planeLabel_ beside it carries the plane name that
    // FillDates sets.
    plane_ = checkBox(QString(), "plane", area);
    plane_->setToolTip(QStringLiteral("Right plane (right click or Shift+click)"));
    // Auto-fill lets the green Window colour that refreshStates sets on the toggle and its label
    // actually show.
    plane_->setAutoFillBackground(true);
    planeLabel_ = new QLabel(area);
    planeLabel_->setObjectName(QStringLiteral("planeLabel"));
    planeLabel_->setAutoFillBackground(true);

    // The loop below connects indices 0 to 4 and casts each back to TextTool, so these five
    // enumerators must have the values 0 to 4.
    textTools_[FilePathTool] = iconButton(QStyle::SP_DirOpenIcon, QStringLiteral("Insert a file path"), "filePath", area);
    textTools_[ClearTool] = iconButton(QStyle::SP_DialogDiscardButton, QStringLiteral("Clear the macro"), "clearText", area);
    textTools_[WindowOffsetTool] =
        iconButton(QStyle::SP_TitleBarNormalButton, QStringLiteral("Mouse offset of a window"), "windowOffset", area);
    textTools_[CopyTextTool] = iconButton(QStyle::SP_FileIcon, QStringLiteral("Copy the macro"), "copyText", area);
    textTools_[PasteTextTool] = iconButton(QStyle::SP_ArrowDown, QStringLiteral("Paste text at the cursor"), "pasteText", area);
    for (int tool = 0; tool < 5; ++tool)
        connect(textTools_[tool], &QToolButton::clicked, this, [this, tool] { runTextTool(static_cast<TextTool>(tool)); });
    // The info mode switches the fields from key codes to the pointer position.
    infoMode_ = checkBox(QString(), "infoMode", area);
    infoMode_->setToolTip(QStringLiteral("Show the mouse position instead of key codes"));
    // ascValue_ and keyValue_ hold either the key codes or the x and y of the pointer, depending
    // on infoMode_.
    ascValue_ = new QLabel(area);
    ascValue_->setObjectName(QStringLiteral("ascValue"));
    // No text here: refreshStates sets "key :" or "y :" to match infoMode_, and likewise the
    // captions "asc :" or "x :" of infoMode_.
    keyLabel_ = new QLabel(area);
    keyValue_ = new QLabel(area);
    keyValue_->setObjectName(QStringLiteral("keyValue"));
    for (QToolButton* tool : textTools_)
        tool->setFixedSize(22, 22);

    // Column 0 holds the labels, column 1 the fields, and columns 2 and 3 the Select and CLR
    // buttons; caption and tool tip span columns 1 to 3.
    auto* grid = new QGridLayout(area);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setVerticalSpacing(3);
    grid->addWidget(new QLabel(QStringLiteral("Caption"), area), 0, 0);
    grid->addWidget(caption_, 0, 1, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("Tool tip"), area), 1, 0);
    grid->addWidget(toolTip_, 1, 1, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("Picture"), area), 2, 0);
    grid->addWidget(imageName_, 2, 1);
    grid->addWidget(imageSelect_, 2, 2);
    grid->addWidget(imageClear_, 2, 3);
    // The inner rows have no parent of their own; addLayout and addLayout on the grid take
    // ownership of them.
    auto* sizes = new QHBoxLayout;
    sizes->addWidget(doubleWidth_);
    sizes->addWidget(doubleHeight_);
    sizes->addStretch();
    sizes->addWidget(plane_);
    sizes->addWidget(planeLabel_);
    grid->addLayout(sizes, 3, 0, 1, 4);
    auto* tools = new QHBoxLayout;
    tools->setSpacing(1);
    for (QToolButton* tool : textTools_)
        tools->addWidget(tool);
    tools->addSpacing(4);
    // Each value has room for a pointer coordinate or a character code, so the labels
    // never run into the values: "asc : 65   key : 65".
    const int valueWidth = fontMetrics().horizontalAdvance(QStringLiteral("-00000"));
    // Only a minimum: a longer value still widens its label.
    for (QLabel* value : {ascValue_, keyValue_})
        value->setMinimumWidth(valueWidth);
    auto* info = new QHBoxLayout;
    info->setSpacing(4);
    // The casts give the initializer list one element type; the mixed widget types would not
    // deduce otherwise.
    for (QWidget* part : {static_cast<QWidget*>(infoMode_), static_cast<QWidget*>(ascValue_),
                          static_cast<QWidget*>(keyLabel_), static_cast<QWidget*>(keyValue_)})
        info->addWidget(part);
    tools->addLayout(info);
    tools->addStretch();
    grid->addLayout(tools, 4, 0, 1, 4);
    // Only the field column takes the extra width when the form grows.
    grid->setColumnStretch(1, 1);

    connect(imageSelect_, &QPushButton::clicked, this, &frmOptKeys::selectImage);
    connect(imageClear_, &QPushButton::clicked, this, &frmOptKeys::clearImage);
}

// Builds the colour box (Back and Text rows plus a sample), the tools menu button, the five edit
// tools in two rows, and the group picker with its insert button and long-list toggle. longList_
// is created here and connected in buildBottom, so this also runs first.
void frmOptKeys::buildTopRight(QWidget* area)
{
    auto* colours = new QGroupBox(area);
    colours->setObjectName(QStringLiteral("colours"));
    auto* colourGrid = new QGridLayout(colours);
    colourGrid->setContentsMargins(4, 2, 4, 2);
    colourGrid->setSpacing(2);
    // Row 0 is the back colour, row 1 the text colour; the back flag picks the object names, the
    // member pointers and the side that stepColour and pickColourFor change.
    const struct {
        const char* caption;
        bool back;
    } rows[] = {{"Back", true}, {"Text", false}};
    for (int row = 0; row < 2; ++row) {
        const bool back = rows[row].back;
        auto* previous = new QToolButton(colours);
        previous->setArrowType(Qt::LeftArrow);
        previous->setFixedSize(18, 20);
        previous->setObjectName(back ? QStringLiteral("backPrevious") : QStringLiteral("textPrevious"));
        auto* next = new QToolButton(colours);
        next->setArrowType(Qt::RightArrow);
        next->setFixedSize(18, 20);
        next->setObjectName(back ? QStringLiteral("backNext") : QStringLiteral("textNext"));
        auto* number = new QLabel(colours);
        number->setAlignment(Qt::AlignCenter);
        number->setFixedWidth(20);
        auto* pick = pushButton(QStringLiteral("..."), back ? "backPick" : "textPick", colours);
        pick->setFixedSize(24, 20);
        colourGrid->addWidget(new QLabel(QLatin1String(rows[row].caption), colours), row, 0);
        colourGrid->addWidget(previous, row, 1);
        colourGrid->addWidget(number, row, 2);
        colourGrid->addWidget(next, row, 3);
        colourGrid->addWidget(pick, row, 4);
        (back ? backNumber_ : textNumber_) = number;
        (back ? backPick_ : textPick_) = pick;
        // -1 and +1 wrap around the palette in stepColour, so Previous on the first colour shows
        // the last one.
        connect(previous, &QToolButton::clicked, this, [this, back] { stepColour(back, -1); });
        connect(next, &QToolButton::clicked, this, [this, back] { stepColour(back, +1); });
        connect(pick, &QPushButton::clicked, this, [this, back] { pickColourFor(back); });
    }
    sample_ = new QLabel(QStringLiteral("A"), colours);
    sample_->setObjectName(QStringLiteral("colourSample"));
    sample_->setAlignment(Qt::AlignCenter);
    sample_->setFixedSize(26, 40);
    sample_->setAutoFillBackground(true);
    // The sample spans both rows in column 5, so it shows back and text colour together.
    colourGrid->addWidget(sample_, 0, 5, 2, 1);
    toolsMenu_ = iconButton(QStyle::SP_ComputerIcon, QStringLiteral("Tools"), "toolsMenu", area);
    connect(toolsMenu_, &QToolButton::clicked, this, &frmOptKeys::showToolsMenu);

    // names and captions are parallel arrays whose index is cast to Tool, so their order must
    // match Tool's values; "&" marks the Alt mnemonic letter.
    const char* names[] = {"delete", "copy", "paste", "cut", "undo"};
    const char* captions[] = {"&Delete", "Cop&y", "&Paste", "Cu&t", "&Undo"};
    auto* tools = new QGridLayout;
    tools->setSpacing(2);
    for (int tool = 0; tool < 5; ++tool) {
        tools_[tool] = pushButton(QLatin1String(captions[tool]), names[tool], area);
        // tool / 3 and tool % 3 give two rows of three: delete, copy, paste on row 0 and cut, undo
        // on row 1.
        tools->addWidget(tools_[tool], tool / 3, tool % 3);
        connect(tools_[tool], &QPushButton::clicked, this, [this, tool] { runTool(static_cast<Tool>(tool)); });
    }
    // The entries come from buildGroupBox; activated fires only when the user picks an entry, not
    // when the list is filled.
    groups_ = new QComboBox(area);
    groups_->setObjectName(QStringLiteral("groups"));
    groups_->setSizeAdjustPolicy(QComboBox::AdjustToContents);  // a group's whole name shows
    connect(groups_, &QComboBox::activated, this, &frmOptKeys::selectGroup);
    // Insert and a double click in the command list both go through insertSelectedEntry.
    insert_ = pushButton(QStringLiteral("<<"), "insert", area);
    insert_->setToolTip(QStringLiteral("Insert the entry at the cursor"));
    insert_->setFixedWidth(32);
    connect(insert_, &QPushButton::clicked, this, &frmOptKeys::insertSelectedEntry);

    auto* colourRow = new QHBoxLayout;
    colourRow->addWidget(colours);
    colourRow->addWidget(toolsMenu_, 0, Qt::AlignTop);
    auto* layout = new QVBoxLayout(area);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(3);
    layout->addLayout(colourRow);
    layout->addLayout(tools);
    // The stretch pushes the picker row to the bottom of the area.
    layout->addStretch();
    longList_ = checkBox(QStringLiteral("\u2195"), "longList", area);
    longList_->setToolTip(QStringLiteral("Longer list (no description)"));
    auto* picker = new QHBoxLayout;
    picker->addWidget(insert_);
    picker->addWidget(groups_, 1);
    picker->addWidget(longList_);
    layout->addLayout(picker);
}

// Builds the macro box, the command list with its description, the toggle row, the rich/recorder
// row and the OK row, then binds the top fields' edits to the button. It connects widgets made by
// buildTopLeft and buildTopRight, so both must have run first.
void frmOptKeys::buildBottom()
{
    macroBox_ = new MacroTextBox(this);
    macroBox_->setObjectName(QStringLiteral("macro"));
    macroBox_->setTabChangesFocus(true);
    macroBox_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    macroBox_->setAutoFillBackground(true);
    // The form's eventFilter sees the macro box's events before the box does.
    macroBox_->installEventFilter(this);
    macroBox_->onDrop = [this](const Dropped& dropped) {
        // A drop with neither files nor rich text is plain text that would be appended.
        const bool appends = dropped.files.isEmpty() && dropped.rtf.isEmpty();
        // Appended text would spoil a scrambled macro; a path with "}" cannot be opened.
        if ((textLocked() && appends) || (!dropped.files.isEmpty() && !fitsInCommand(dropped.files.constLast()))) {
            engine_.beep();
            return;
        }
        // The texts of the command list entries are passed to afterDrop along with the dropped
        // data.
        QStringList shown;
        for (int row = 0; row < list_->count(); ++row)
            shown.append(list_->item(row)->text());
        // The end mark is stripped before merging and put back afterwards according to the
        // checkbox; setBoxText blocks the box's signals, so onMacroTextChanged is called by hand
        // to store the result.
        const QString current = withoutEndMark(macroBox_->text(), endMark_->isChecked());
        setBoxText(withEndMark(afterDrop(current, dropped, shown), endMark_->isChecked()));
        onMacroTextChanged();
    };
    // Each edit is stored at once, and each cursor move is checked so the cursor does not sit
    // behind the end mark.
    connect(macroBox_, &QPlainTextEdit::textChanged, this, &frmOptKeys::onMacroTextChanged);
    connect(macroBox_, &QPlainTextEdit::cursorPositionChanged, this, &frmOptKeys::keepCursorBeforeMark);

    list_ = new CommandList(this);
    list_->setObjectName(QStringLiteral("commands"));
    // A right click in the list asks showFavouritesMenu for a menu at the click position.
    list_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(list_, &QWidget::customContextMenuRequested, this, &frmOptKeys::showFavouritesMenu);
    connect(list_, &QListWidget::itemDoubleClicked, this, &frmOptKeys::insertSelectedEntry);
    connect(list_, &QListWidget::currentRowChanged, this, &frmOptKeys::updateDescription);
    description_ = new QLabel(this);
    description_->setObjectName(QStringLiteral("description"));
    description_->setWordWrap(true);
    description_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    description_->setFrameShape(QFrame::StyledPanel);

    // The four toggles sit on the left, and key-to-command sits on the right after a stretch.
    toggleRow_ = new QWidget(this);
    crypt_ = checkBox(QStringLiteral("Crypt"), "crypt", toggleRow_);
    exitMark_ = checkBox(QStringLiteral("{<}"), "exitMark", toggleRow_);
    exitMark_->setToolTip(QStringLiteral("Exit mark: the macro ends here when a jump is made"));
    singleStep_ = checkBox(QStringLiteral("Step"), "singleStep", toggleRow_);
    singleStep_->setToolTip(QStringLiteral("Single step"));
    endMark_ = checkBox(QString(kTextEndMark), "textEndMark", toggleRow_);
    endMark_->setToolTip(QStringLiteral("Show the end of the text"));
    // Key-to-command sits here: the row below needs its width for the recorder.
    keyToCommand_ = checkBox(QStringLiteral("&Key to Cmd"), "keyToCommand", toggleRow_);
    QHBoxLayout* toggles = flatRow(toggleRow_, {crypt_, exitMark_, singleStep_, endMark_});
    toggles->addStretch();
    toggles->addWidget(keyToCommand_);
    // These three use clicked, which only user clicks emit; endMark_ uses toggled, so setting it
    // from code also runs onEndMarkToggled.
    connect(crypt_, &QCheckBox::clicked, this, &frmOptKeys::onCryptToggled);
    connect(exitMark_, &QCheckBox::clicked, this, &frmOptKeys::onExitMarkToggled);
    connect(singleStep_, &QCheckBox::clicked, this, &frmOptKeys::onSingleStepToggled);
    connect(endMark_, &QCheckBox::toggled, this, &frmOptKeys::onEndMarkToggled);
    // The long list hides the description, so the layout is redone and refreshStates sets its
    // visibility.
    connect(longList_, &QCheckBox::toggled, this, [this] {
        layOut();
        refreshStates();
    });
    connect(infoMode_, &QCheckBox::toggled, this, &frmOptKeys::refreshStates);

    richRow_ = new QWidget(this);
    rich_ = pushButton(QStringLiteral("Rich"), "rich", richRow_);
    rich_->setToolTip(QStringLiteral("Paste the clipboard's rich text as one block"));
    connect(rich_, &QPushButton::clicked, this, &frmOptKeys::pasteRich);
    recorderBox_ = new QGroupBox(richRow_);
    recorderBox_->setObjectName(QStringLiteral("recorder"));
    rec_ = pushButton(QStringLiteral("REC"), "rec", recorderBox_);
    delay_ = pushButton(QStringLiteral("Delay +1 sec"), "delay", recorderBox_);
    action_ = new QLabel(recorderBox_);
    action_->setObjectName(QStringLiteral("action"));
    auto* recorder = new QHBoxLayout(recorderBox_);
    recorder->setContentsMargins(2, 0, 2, 0);
    recorder->addWidget(rec_);
    recorder->addWidget(delay_);
    recorder->addWidget(action_);
    connect(rec_, &QPushButton::clicked, this, &frmOptKeys::toggleRecording);
    connect(delay_, &QPushButton::clicked, this, &frmOptKeys::insertRecordedDelay);
    recorderTimer_.setInterval(100);  // the action field only; input arrives as it happens
    connect(&recorderTimer_, &QTimer::timeout, this, &frmOptKeys::recorderTick);
    // The recorder starts disabled; refreshStates enables REC only once recorderAvailable_ is set.
    setRecorderAvailable(false);
    // Buttons as wide as their captions, so REC, the delay and the action field fit.
    for (QPushButton* button : {rich_, rec_, delay_})
        button->setMinimumWidth(button->fontMetrics().horizontalAdvance(button->text()) + 18);
    flatRow(richRow_, {rich_, recorderBox_})->addStretch();

    mainRow_ = new QWidget(this);
    ok_ = pushButton(QStringLiteral("&OK"), "ok", mainRow_);
    cancel_ = pushButton(QStringLiteral("&Cancel"), "cancel", mainRow_);
    apply_ = pushButton(QStringLiteral("&Apply"), "apply", mainRow_);
    info_ = iconButton(QStyle::SP_MessageBoxInformation, QStringLiteral("Information"), "info", mainRow_);
    flatRow(mainRow_, {ok_, cancel_, apply_, info_})->addStretch();
    connect(ok_, &QPushButton::clicked, this, &frmOptKeys::ok);
    connect(cancel_, &QPushButton::clicked, this, &frmOptKeys::cancel);
    connect(apply_, &QPushButton::clicked, this, &frmOptKeys::apply);
    connect(info_, &QToolButton::clicked, this, &frmOptKeys::showInfoMenu);
    // The survey has no button on screen, only its key: the compact panel, and the
    // caption box keeps the keyboard.
    auto* survey = new QShortcut(QKeySequence(QStringLiteral("Alt+S")), this);
    connect(survey, &QShortcut::activated, this, [this] {
        // The compact panel is a callback that may be unset, so it is checked before the call.
        if (engine_.control().showCompactPanel)
            engine_.control().showCompactPanel(0);
        activateWindow();
        caption_->setFocus();
    });

    // Each pair binds a line edit to a field of core::Button; textEdited comes only from typing,
    // so the setText calls in FillDates never write back. userChanged(true) also redraws the panel
    // button.
    for (auto [box, field] : {std::pair{caption_, &core::Button::Caption}, std::pair{toolTip_, &core::Button::ToolTip}}) {
        connect(box, &QLineEdit::textEdited, this, [this, field](const QString& text) {
            button().*field = text;
            userChanged(true);
        });
    }
    // The spans are stored as 1 or 0; userChanged(false) leaves the panel button as it is.
    for (auto [box, span] :
         {std::pair{doubleWidth_, &core::Button::DoubleWidth}, std::pair{doubleHeight_, &core::Button::DoubleHeight}}) {
        connect(box, &QCheckBox::clicked, this, [this, span](bool on) {
            if (filling_)
                return;
            button().*span = on ? 1 : 0;
            userChanged(false);
        });
    }
    // Right is plane 2, left plane 1. SaveOK(0) saves the enabled states of OK, Cancel and Apply,
    // FillDates reloads the box for the new plane, and SaveOK(1) restores them, so switching
    // planes alone enables nothing.
    connect(plane_, &QCheckBox::clicked, this, [this](bool right) {
        session_.run.currentMouseButton = right ? 2 : 1;
        SaveOK(0);
        FillDates();
        SaveOK(1);
        caption_->setFocus();
    });
}

// Binds each language text number to a setter, hands the list to language_, then rebuilds the
// group combo. Title and REC caption keep their defaults when their text is empty; the REC tool
// tip takes even an empty text.
void frmOptKeys::loadLanguage()
{
    std::vector<core::LanguageBinding> bindings;
    core::LanguageBinding title;
    title.textNumber = texts::kEditorTitle;
    title.set = [this](const QString& text) {
        if (!text.isEmpty())
            setWindowTitle(text);
    };
    bindings.push_back(title);
    core::LanguageBinding rec;
    rec.textNumber = texts::kRecCaption;
    rec.set = [this](const QString& text) {
        if (!text.isEmpty())
            rec_->setText(text);
    };
    bindings.push_back(rec);
    core::LanguageBinding recTip;
    recTip.textNumber = texts::kRecToolTip;
    recTip.set = [this](const QString& text) { rec_->setToolTip(text); };
    bindings.push_back(recTip);
    const auto groups = commandGroups();
    for (size_t group = 0; group < groups.size(); ++group) {
        // A group with text number 0 gets no binding, and its groupTexts_ entry is left as it is.
        if (groups[group].textNumber == 0)
            continue;
        core::LanguageBinding name;
        name.textNumber = groups[group].textNumber;
        // group is captured by value, so each setter writes its own groupTexts_ entry by the
        // group's position.
        name.set = [this, group](const QString& text) { groupTexts_[group] = text; };
        bindings.push_back(name);
    }
    language_.load(this, std::move(bindings));
    buildGroupBox();
}

}  // namespace editing
