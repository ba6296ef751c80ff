// The profile file (.tpp): the reader takes a path, so the input is written to a file of
// the fuzz home first. The first byte chooses the slot (1..10).
#include "harness/FuzzSupport.h"

#include "core/ProfileFile.h"
#include "core/ProfileStore.h"
#include "core/Session.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::initApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const fuzz::Split in = fuzz::splitFirstByte(data, size);
    const QString path = fuzz::writeHomeFile(QStringLiteral("Profiles/fuzz.tpp"), fuzz::bytesOf(in.data, in.size));
    static core::Session session(fuzz::home());
    const int profile = 1 + in.selector % core::kProfileCount;
    QString error;
    if (core::ReadProfileFile(session, profile, path, &error))
        core::serializeProfileFile(session.store.profiles[static_cast<size_t>(profile - 1)]);
    return 0;
}
