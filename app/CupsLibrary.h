#pragma once
// libcups, loaded on the first print rather than at start: linked, it and the twenty
// libraries it pulls in (TLS, Kerberos, service discovery) cost every start of the panel
// more than its whole own set-up.
#include <cups/cups.h>

namespace app {

#define TIPPO_CUPS_FUNCTIONS(X) \
    X(cupsCopyDestInfo)         \
    X(cupsEncryption)           \
    X(cupsFindDestDefault)      \
    X(cupsFreeDestInfo)         \
    X(cupsFreeDests)            \
    X(cupsGetDestMediaByName)   \
    X(cupsGetDestMediaDefault)  \
    X(cupsGetNamedDest)         \
    X(cupsGetOption)            \
    X(cupsLastErrorString)      \
    X(cupsPrintFile2)           \
    X(cupsServer)               \
    X(httpClose)                \
    X(httpConnect2)             \
    X(ippFindAttribute)         \
    X(ippGetCollection)         \
    X(ippGetInteger)            \
    X(ippPort)

struct CupsLibrary {
#define TIPPO_CUPS_MEMBER(name) decltype(&::name) name = nullptr;
    TIPPO_CUPS_FUNCTIONS(TIPPO_CUPS_MEMBER)
#undef TIPPO_CUPS_MEMBER
};

// The loaded library, or nullptr when it is not installed (or lacks a function).
// Loaded once; safe from any thread.
const CupsLibrary* cupsLibrary();

}  // namespace app
