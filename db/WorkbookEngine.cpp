// .xls workbooks through FreeXL: every worksheet is a table, its first row names the
// fields; numbers, dates and texts keep their kinds.
#include "db/Engine.h"

#include <QDate>
#include <QDateTime>
#include <QFileInfo>
#include <QTime>
#include <freexl.h>

namespace db {

namespace {

// Opens an .xls workbook through the FreeXL C library and serves each worksheet as a table.
// connectWorkbook gets a FreeXL handle, and a Workbook owns it until it is destroyed.
// Workbook::open selects the sheet, names the fields from the first row, and copies every other
// cell into a Sheet. cellValue turns each FreeXL cell into a typed Value. After that copy a Sheet
// answers every read from memory, without the handle.
class Workbook;

class Sheet : public Table {
public:
    qint64 count() const override { return rows; }
    QStringList fieldNames() const override { return names; }
    bool read(qint64 row, std::vector<Value>& values, Error&) override
    {
        // Cells are stored row by row, names.size() per row, so row r starts at r * width. With 3
        // fields, row 2 is cells 6 to 8.
        const auto width = static_cast<size_t>(names.size());
        const auto from = cells.begin() + static_cast<std::ptrdiff_t>(static_cast<size_t>(row) * width);
        values.assign(from, from + static_cast<std::ptrdiff_t>(width));
        return true;
    }
    QStringList names;
    qint64 rows = 0;
    std::vector<Value> cells;  // row by row, without the first
};

// FreeXL hands dates and times over as text, and they are parsed back into QDate, QDateTime or
// QTime to keep their kind; a text that does not parse gives an invalid value. Any other cell type
// becomes a null Value.
Value cellValue(const FreeXL_CellValue& cell)
{
    switch (cell.type) {
    case FREEXL_CELL_INT:
        return Value(static_cast<qlonglong>(cell.value.int_value));
    case FREEXL_CELL_DOUBLE:
        return Value(cell.value.double_value);
    case FREEXL_CELL_TEXT:
    case FREEXL_CELL_SST_TEXT:
        return Value(QString::fromUtf8(cell.value.text_value));
    case FREEXL_CELL_DATE:
        return Value(QDate::fromString(QString::fromLatin1(cell.value.text_value), Qt::ISODate));
    case FREEXL_CELL_DATETIME:
        return Value(QDateTime::fromString(QString::fromLatin1(cell.value.text_value), QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    case FREEXL_CELL_TIME:
        return Value(QTime::fromString(QString::fromLatin1(cell.value.text_value), QStringLiteral("HH:mm:ss")));
    default:
        return Value();
    }
}

class Workbook : public Engine {
public:
    explicit Workbook(const void* handle) : handle_(handle) {}
    // The Workbook owns the handle from connectWorkbook and closes it once.
    ~Workbook() override { freexl_close(handle_); }
    QString name() const override { return QStringLiteral("Excel"); }

    QStringList tableNames(Error&) override
    {
        QStringList names;
        unsigned int sheets = 0;
        if (freexl_get_info(handle_, FREEXL_BIFF_SHEET_COUNT, &sheets) != FREEXL_OK)
            return names;
        // FreeXL takes the sheet index as an unsigned short, which is why the loop stops below
        // 0xFFFF.
        for (unsigned int i = 0; i < sheets && i < 0xFFFF; ++i) {
            const char* text = nullptr;
            if (freexl_get_worksheet_name(handle_, static_cast<unsigned short>(i), &text) == FREEXL_OK && text)
                names << QString::fromUtf8(text);
        }
        return names;
    }

    // A sheet by its name, also written with a "$" after it.
    std::shared_ptr<Table> open(const QString& wanted, Error& error) override
    {
        Error ignored;
        const QStringList sheets = tableNames(ignored);
        QString found = findName(sheets, wanted);
        if (found.isEmpty() && wanted.endsWith(QLatin1Char('$')))
            found = findName(sheets, wanted.chopped(1));
        if (found.isEmpty()) {
            error = tableNotFound(wanted);
            return nullptr;
        }
        unsigned int rows = 0;
        unsigned short columns = 0;
        // The name's position in the list of sheets is used as the worksheet index.
        if (freexl_select_active_worksheet(handle_, static_cast<unsigned short>(sheets.indexOf(found))) != FREEXL_OK ||
            freexl_worksheet_dimensions(handle_, &rows, &columns) != FREEXL_OK) {
            error = {QStringLiteral("The worksheet \"%1\" cannot be read.").arg(found), kReadFailed};
            return nullptr;
        }
        auto sheet = std::make_shared<Sheet>();
        // The first row gives the field names. An empty or unreadable title becomes a one-based
        // placeholder, so column c = 2 becomes "F3".
        for (unsigned short c = 0; c < columns; ++c) {
            FreeXL_CellValue cell;
            QString title;
            if (rows > 0 && freexl_get_cell_value(handle_, 0, c, &cell) == FREEXL_OK)
                title = valueText(cellValue(cell)).trimmed();
            sheet->names << (title.isEmpty() ? QStringLiteral("F%1").arg(c + 1) : title);
        }
        // The title row is not a record, so 10 rows give 9 records and 0 rows give none.
        sheet->rows = rows > 0 ? rows - 1 : 0;
        sheet->cells.reserve(static_cast<size_t>(sheet->rows) * columns);
        for (unsigned int r = 1; r < rows; ++r) {
            for (unsigned short c = 0; c < columns; ++c) {
                FreeXL_CellValue cell;
                // A cell that cannot be read becomes null, so every row keeps exactly columns
                // values, which the offset in Sheet::read depends on.
                sheet->cells.push_back(freexl_get_cell_value(handle_, r, c, &cell) == FREEXL_OK ? cellValue(cell) : Value());
            }
        }
        return sheet;
    }

private:
    const void* handle_;
};

}  // namespace

std::shared_ptr<Engine> connectWorkbook(const QString& path, Error& error)
{
    const QFileInfo info(path);
    // isFile is false for both a missing path and a folder, and both are reported as file not
    // found.
    if (!info.isFile()) {
        error = fileNotFound(path);
        return nullptr;
    }
    const void* handle = nullptr;
    const int result = freexl_open(QFile::encodeName(path).constData(), &handle);
    if (result != FREEXL_OK) {
        // A handle returned with the failure is closed; FreeXL's result number goes into the
        // message.
        if (handle)
            freexl_close(handle);
        error = {QStringLiteral("\"%1\" is not a workbook that can be read (%2).").arg(path).arg(result), kBadFormat};
        return nullptr;
    }
    return std::make_shared<Workbook>(handle);
}

}  // namespace db
