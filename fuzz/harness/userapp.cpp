// The user application list and date names (Profiles/UserApp.dat), and its entries.
#include "harness/FuzzSupport.h"

#include "core/SideFiles.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::initApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    core::UserAppContent content;
    core::FileError error;
    core::parseUserApplications(fuzz::textOf(data, size), content, &error);
    for (const QString& line : content.applications)
        core::parseUserAppEntry(line);
    return 0;
}
