/*
 * Opens libcups when it is first needed and fills one static CupsLibrary with every function that
 * TIPPO_CUPS_FUNCTIONS lists. cupsLibrary keeps the result in a function-local static, so load
 * runs once, and a missing library or function gives nullptr from then on.
 */
#include "app/CupsLibrary.h"

#include <dlfcn.h>

namespace app {

namespace {

CupsLibrary* load()
{
    void* handle = dlopen("libcups.so.2", RTLD_NOW | RTLD_LOCAL);
    if (!handle)
        return nullptr;
    static CupsLibrary library;
    bool complete = true;
#define TIPPO_CUPS_RESOLVE(name)                                                       \
    library.name = reinterpret_cast<decltype(&::name)>(dlsym(handle, #name));      \
    complete = complete && library.name;
    TIPPO_CUPS_FUNCTIONS(TIPPO_CUPS_RESOLVE)
#undef TIPPO_CUPS_RESOLVE
    return complete ? &library : nullptr;  // the handle stays open for the program's life
}

}  // namespace

const CupsLibrary* cupsLibrary()
{
    static CupsLibrary* const library = load();
    return library;
}

}  // namespace app
