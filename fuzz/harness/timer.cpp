// The timer memories (Profiles/Timer.dat) from their text, and back.
#include "harness/FuzzSupport.h"

#include "events/TimerFile.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::initApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    bool recognised = false;
    // The first parse reads the fuzzed text.
    const events::TimerEvents read = events::parseTimerEvents(fuzz::textOf(data, size), &recognised);
    // The text written from what was read is parsed again, so the writer's output goes back
    // through the reader. The second result is not compared.
    events::parseTimerEvents(events::timerEventsText(read));
    return 0;
}
