// The language table (Profiles/Language.txt) from its text.
#include "harness/FuzzSupport.h"

#include "core/LanguageTable.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::initApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    core::LanguageTable table;
    table.parse(fuzz::textOf(data, size));
    // Columns run from -1 to one past the highest language, so both out-of-range sides are asked.
    // The numbers mix negative, zero, small and very large entries.
    for (int column = -1; column <= table.highestLanguage() + 1; ++column)
        for (int number : {-1, 0, 1, 2, 273, 437, 100000})
            table.text(column, number);
    // The name lookup uses the highest column the parse produced.
    table.languageName(table.highestLanguage());
    return 0;
}
