// The send-syntax parser: the key sender types the input into a window of the simulated
// desktop. The first byte chooses the sender kind and whether it waits.
#include "harness/FuzzSupport.h"

#include "engine/KeySender.h"
#include "platform/sim/SimDesktop.h"
#include "platform/sim/SimEditor.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::initApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 4097)
        return -1;
    const fuzz::Split in = fuzz::splitFirstByte(data, size);
    platform::sim::SimDesktop desktop;
    const platform::WindowId window = desktop.addWindow(QStringLiteral("Editor"));
    platform::sim::SimEditor editor(desktop, window);
    desktop.ForceFore(window);
    desktop.setSpareKeyCount(in.selector >> 2 & 7);
    engine::KeySender sender(desktop, in.selector & 1 ? engine::SenderKind::Classic : engine::SenderKind::Vista);
    // A user stops a text that types for minutes: "{TAB 999999999}" ends here.
    sender.setStopCheck([&desktop] { return desktop.events().size() > 100000; });
    sender.SendKeyText(QString::fromUtf8(reinterpret_cast<const char*>(in.data), static_cast<qsizetype>(in.size)), in.selector & 2);
    return 0;
}
