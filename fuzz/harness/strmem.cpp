// The string-memory file (picmem/str_<name>.dat, STR.LOAD) and the text file that
// CLIP.TXT.LOAD reads: the input is the file, read by the commands in a macro run.
#include "harness/MacroRun.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::initApplication(true);
    fuzz::loadedSession();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const fuzz::Split in = fuzz::splitFirstByte(data, size);
    const QByteArray bytes = fuzz::bytesOf(in.data, in.size);
    fuzz::MacroRun run(false);
    if (in.selector & 1) {
        fuzz::writeHomeFile(QStringLiteral("picmem/fuzz.txt"), bytes);
        run.run(QStringLiteral("{/CLIP.TXT.LOAD picmem/fuzz.txt}{/CLIP.TXT.COUNT}{/CLIP.TXT.SEND}"));
    } else {
        fuzz::writeHomeFile(QStringLiteral("picmem/str_1.dat"), bytes);
        run.run(QStringLiteral("{/STR.LOAD 1}{/STR.CALL 1}{/STR.CALL 5}{/STR.CALL 10}"));
    }
    return 0;
}
