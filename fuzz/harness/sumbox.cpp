// The calculator add-on's expression reader and its result text.
#include "harness/FuzzSupport.h"

#include "sumbox/Expression.h"
#include "sumbox/ResultText.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::initApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Inputs over 4096 bytes return -1, which keeps them out of the corpus, as in the other
    // harnesses.
    if (size > 4096)
        return -1;
    const QString expression = fuzz::textOf(data, size);
    QString error;
    const std::optional<double> value = sumbox::evaluateExpression(expression, &error);
    // The result is formatted only when evaluation gave a value.
    if (value)
        sumbox::formatResult(*value);
    // The optional is passed even when empty, so the clipboard text for a failed expression is
    // built too.
    sumbox::clipboardText(expression, value);
    return 0;
}
