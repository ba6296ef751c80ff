// The .xls reader: the input is the workbook file; every sheet is opened and read.
#include "harness/FuzzSupport.h"

#include "db/Engine.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::initApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Workbooks over 256 KB are refused and kept out of the corpus.
    if (size > 262144)
        return -1;
    // The reader takes a path, so the bytes are written to a file in the fuzz home first.
    const QString path = fuzz::writeHomeFile(QStringLiteral("book.xls"), fuzz::bytesOf(data, size));
    db::Error error;
    // A null engine means the file was not accepted as a workbook, and the run ends there.
    const std::shared_ptr<db::Engine> book = db::connectWorkbook(path, error);
    if (!book)
        return 0;
    for (const QString& name : book->tableNames(error)) {
        const std::shared_ptr<db::Table> sheet = book->open(name, error);
        // Sheets that fail to open are skipped and the rest are still read.
        if (!sheet)
            continue;
        // One value buffer is reused for every row of a sheet.
        std::vector<db::Value> values;
        for (qint64 row = 0; row < sheet->count(); ++row)
            sheet->read(row, values, error);
    }
    return 0;
}
