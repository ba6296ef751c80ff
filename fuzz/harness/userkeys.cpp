// The function-key table (Profiles/userkeys.dat) from its text, and its lookups.
#include "harness/FuzzSupport.h"

#include "core/FunctionKeys.h"
#include "core/ProfileStore.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::initApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Every key's name is asked for.
    core::UserKeys keys = core::parseUserKeys(fuzz::textOf(data, size));
    // A default-constructed store, built once and kept across runs, is searched for the buttons
    // that assignments name.
    static const core::Store store;
    for (int key = 0; key < core::kUserKeyCount; ++key) {
        keys.name(key);
        // Levels from 1 up to below kUserKeyLevels are asked. A lookup that returns an assignment
        // is then searched for in the store.
        for (int level = 1; level < core::kUserKeyLevels; ++level)
            if (const auto assignment = keys.assignment(key, level))
                core::findAssignedButton(store, *assignment);
    }
    // The table is written back to text and read again, so the writer's output reaches the parser.
    core::parseUserKeys(core::userKeysText(keys));
    return 0;
}
