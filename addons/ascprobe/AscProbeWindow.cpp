/*
 * A window that describes one character at a time. Typing in the box, clicking a table cell and
 * double-clicking one all end in showCharacter, which gets the table code, Unicode number, name
 * and command from describeCharacter and fills the fields from it. copyCommand copies the shown
 * command to the clipboard, but only while showCharacter has left the copy button enabled, which
 * is when the character has a table code. The table lists codes kFirstTableCode..kLastTableCode,
 * sixteen to a row, with unassigned codes left blank and inert.
 */
#include "ascprobe/AscProbeWindow.h"

#include "ascprobe/CharacterCode.h"

#include <QClipboard>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace ascprobe {

namespace {

const addons::Text kTypeHere{"Type or paste a character:", "Zeichen eingeben oder einfügen:"};
const addons::Text kTableCode{"Code (0..255):", "Code (0..255):"};
const addons::Text kUnicode{"Unicode:", "Unicode:"};
const addons::Text kName{"Name:", "Name:"};
const addons::Text kCommand{"Command:", "Befehl:"};
const addons::Text kCopy{"&Copy", "&Kopieren"};
// Shown in the command field instead of a command when a character has no table code; the copy
// button is then disabled, so this text never reaches the clipboard.
const addons::Text kNoTableCode{"none: {/CODE.ASC n} types only codes 0..255", "keiner: {/CODE.ASC n} tippt nur Codes 0..255"};
const addons::Text kTableHint{"A click shows a character, a double click copies its command.",
                              "Ein Klick zeigt ein Zeichen, ein Doppelklick kopiert seinen Befehl."};

// Sixteen columns over codes 32..255 give 224 / 16 = 14 full rows, so the code range must be a
// multiple of 16.
constexpr int kTableColumns = 16;
// Cell width in pixels; rows are 4 pixels lower, so 22 pixels high.
constexpr int kCellPixels = 26;

}  // namespace

AscProbeWindow::AscProbeWindow(addons::Language language, QWidget* parent) : QWidget(parent), language_(language)
{
    setWindowTitle(QStringLiteral("AscProbe"));

    input_ = new QLineEdit(this);
    input_->setPlaceholderText(QStringLiteral("é"));
    glyph_ = new QLabel(this);
    QFont big = glyph_->font();
    // Triples the label's default point size for the large glyph preview.
    big.setPointSize(big.pointSize() * 3);
    glyph_->setFont(big);
    glyph_->setMinimumWidth(60);
    glyph_->setAlignment(Qt::AlignCenter);
    tableCode_ = new QLabel(this);
    unicode_ = new QLabel(this);
    name_ = new QLabel(this);
    name_->setWordWrap(true);
    // These values can be selected with the mouse and copied by hand.
    for (QLabel* label : {tableCode_, unicode_, name_})
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    command_ = new QLineEdit(this);
    command_->setReadOnly(true);
    copy_ = new QPushButton(kCopy.pick(language), this);
    copy_->setAutoDefault(false);

    auto* fields = new QFormLayout;
    fields->addRow(kTypeHere.pick(language), input_);
    fields->addRow(kTableCode.pick(language), tableCode_);
    fields->addRow(kUnicode.pick(language), unicode_);
    fields->addRow(kName.pick(language), name_);
    auto* commandRow = new QHBoxLayout;
    commandRow->addWidget(command_);
    commandRow->addWidget(copy_);
    fields->addRow(kCommand.pick(language), commandRow);

    auto* top = new QHBoxLayout;
    top->addWidget(glyph_);
    top->addLayout(fields, 1);

    auto* hint = new QLabel(kTableHint.pick(language), this);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(makeTable());
    layout->addWidget(hint);

    // textChanged fires on every change, typed or pasted; onTextEdited then shows the last
    // character of the box.
    connect(input_, &QLineEdit::textChanged, this, &AscProbeWindow::onTextEdited);
    // Return in the box copies the shown command, just as the button does.
    connect(input_, &QLineEdit::returnPressed, this, &AscProbeWindow::copyCommand);
    connect(copy_, &QPushButton::clicked, this, &AscProbeWindow::copyCommand);
    // Fills every field once at start so the window never opens blank; all the fields must already
    // exist here.
    showCharacter(U'A');
}

QTableWidget* AscProbeWindow::makeTable()
{
    // (255 - 32 + 1) / 16 = 14 rows.
    const int rows = (kLastTableCode - kFirstTableCode + 1) / kTableColumns;
    auto* table = new QTableWidget(rows, kTableColumns, this);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->horizontalHeader()->setDefaultSectionSize(kCellPixels);
    table->verticalHeader()->setDefaultSectionSize(kCellPixels - 4);
    QStringList columnLabels, rowLabels;
    for (int column = 0; column < kTableColumns; ++column)
        columnLabels << QString::number(column);
    for (int row = 0; row < rows; ++row)
        rowLabels << QString::number(kFirstTableCode + row * kTableColumns);
    table->setHorizontalHeaderLabels(columnLabels);
    table->setVerticalHeaderLabels(rowLabels);
    for (int code = kFirstTableCode; code <= kLastTableCode; ++code) {
        const int offset = code - kFirstTableCode;
        const std::optional<char32_t> character = characterOfTableCode(code);
        // A code without a character gets an empty cell; fromUcs4 turns the one code point into
        // its UTF-16 form.
        auto* item = new QTableWidgetItem(character ? QString::fromUcs4(&*character, 1) : QString());
        item->setTextAlignment(Qt::AlignCenter);
        item->setToolTip(QString::number(code));
        if (!character)
            item->setFlags(Qt::NoItemFlags);
        // Offset 0 is code 32 at row 0, column 0; code 233 has offset 201, which is row 12, column
        // 9.
        table->setItem(offset / kTableColumns, offset % kTableColumns, item);
    }
    // Inverse of the placement above: row 12, column 9 gives 32 + 192 + 9 = 233.
    const auto codeAt = [](int row, int column) { return kFirstTableCode + row * kTableColumns + column; };
    connect(table, &QTableWidget::cellClicked, this, [this, codeAt](int row, int column) {
        // The code is looked up again, so a click on a blank cell changes nothing.
        if (const std::optional<char32_t> character = characterOfTableCode(codeAt(row, column)))
            showCharacter(*character);
    });
    connect(table, &QTableWidget::cellDoubleClicked, this, [this, codeAt](int row, int column) {
        if (const std::optional<char32_t> character = characterOfTableCode(codeAt(row, column))) {
            showCharacter(*character);
            // The character is shown first, so copyCommand copies this cell's command and finds
            // the button enabled.
            copyCommand();
        }
    });
    // The minimum size fits all 16 columns of 26 pixels and 14 rows of 22 pixels without
    // scrolling.
    const int width = table->verticalHeader()->sizeHint().width() + kTableColumns * kCellPixels + 4;
    table->setMinimumSize(width, table->horizontalHeader()->sizeHint().height() + rows * (kCellPixels - 4) + 4);
    return table;
}

void AscProbeWindow::onTextEdited(const QString& text)
{
    // Only the last character counts, so appending one letter shows that letter; an empty box
    // leaves the fields as they were.
    if (const std::optional<char32_t> character = lastCharacter(text))
        showCharacter(*character);
}

void AscProbeWindow::showCharacter(char32_t character)
{
    const CharacterCode code = describeCharacter(character);
    // Controls and blanks have no picture of their own.
    const bool printable = QChar::isPrint(character) && !QChar::isSpace(character);
    glyph_->setText(printable ? QString::fromUcs4(&character, 1) : QStringLiteral("·"));
    // A character without a table code shows a dash.
    tableCode_->setText(code.tableCode ? QString::number(*code.tableCode) : QStringLiteral("–"));
    // For example é gives "U+00E9 (233)": the hex form comes from describeCharacter, the decimal
    // form from here.
    unicode_->setText(QStringLiteral("%1 (%2)").arg(code.unicode).arg(static_cast<uint>(character)));
    name_->setText(code.name);
    command_->setText(code.tableCode ? code.command : kNoTableCode.pick(language_));
    copy_->setEnabled(code.tableCode.has_value());
}

void AscProbeWindow::copyCommand()
{
    // Copies nothing when the shown character has no table code, and this holds for the button,
    // Return and double click alike.
    if (copy_->isEnabled())
        QGuiApplication::clipboard()->setText(command_->text(), QClipboard::Clipboard);
}

}  // namespace ascprobe
