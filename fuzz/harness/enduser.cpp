// The end-user mode file (Profiles/EndUserMode.dat).
#include "harness/FuzzSupport.h"

#include "core/SideFiles.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::initApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The parsed result is thrown away, so each run only checks that reading any text finishes
    // without crashing.
    core::parseEndUserMode(fuzz::textOf(data, size));
    return 0;
}
