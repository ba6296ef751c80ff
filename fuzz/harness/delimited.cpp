// The delimited-text reader of text tables: the input is the file; every record is read.
#include "harness/FuzzSupport.h"

#include "db/DelimitedText.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::initApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 65536)
        return -1;
    db::DelimitedText text;
    text.parse(fuzz::bytesOf(data, size));
    for (qint64 row = 0; row < text.count(); ++row) {
        const std::vector<db::Value> values = text.record(row);
        if (static_cast<qsizetype>(values.size()) != text.fieldNames().size())
            __builtin_trap();
    }
    return 0;
}
