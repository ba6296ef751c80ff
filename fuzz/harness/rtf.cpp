// The RTF reader: the plain text of a rich-text block.
#include "harness/FuzzSupport.h"

#include "engine/RichText.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::initApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    engine::plainTextOfRtf(fuzz::textOf(data, size));
    return 0;
}
