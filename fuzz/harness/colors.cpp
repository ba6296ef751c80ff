// The palette file (Profiles/Colors.dat).
#include "harness/FuzzSupport.h"

#include "core/ProfileStore.h"
#include "core/SideFiles.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::initApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Parsing starts from the built-in palette. The parse result and problem text are discarded;
    // the whole input is the file.
    core::Palette palette = core::kBuiltInPalette;
    QString problem;
    core::parseColors(fuzz::textOf(data, size), palette, &problem);
    return 0;
}
