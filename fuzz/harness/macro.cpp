// A whole macro run on the simulated desktop: the input is the macro text. The first
// byte chooses the key sender (classic or Vista). Texts are capped at 4 KB and runs at a
// step budget (MacroRun.h), so the fuzzer's time goes into many short runs.
#include "harness/MacroRun.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::initApplication(true);
    fuzz::loadedSession();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    constexpr size_t kMaxText = 4096;
    if (size > kMaxText + 1)
        return -1;  // not added to the corpus
    const fuzz::Split in = fuzz::splitFirstByte(data, size);
    fuzz::MacroRun run(in.selector & 1);
    run.run(QString::fromUtf8(reinterpret_cast<const char*>(in.data), static_cast<qsizetype>(in.size)));
    return 0;
}
