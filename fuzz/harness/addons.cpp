// The readers of the add-ons: the user application list as the application browser
// edits it (read, written back, read by the program again), desktop entries, a manual
// page as HTML with its links, clipboard texts as the monitor shows them, and a
// clipboard text as the file duplicator's path. The first byte chooses.
#include "harness/FuzzSupport.h"

#include "core/SideFiles.h"
#include "exepicker/InstalledApplications.h"
#include "exepicker/UserAppList.h"
#include "handbook/Manual.h"
#include "twinfile/TwinCopy.h"
#include "watchlet/ClipHistory.h"

#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::initApplication();
    return 0;
}

namespace {

// Written back, the list must read as the same entries, and the program must accept it
// whenever it accepted the file before.
void userAppRoundTrip(const QString& text)
{
    const exepicker::UserAppList list = exepicker::UserAppList::fromText(text);
    const QString written = list.toText();
    const exepicker::UserAppList again = exepicker::UserAppList::fromText(written);
    if (again.applications() != list.applications())
        std::abort();
    core::UserAppContent before, after;
    core::FileError error;
    if (core::parseUserApplications(text, before, &error) && !core::parseUserApplications(written, after, &error))
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 64 * 1024)
        return -1;
    const fuzz::Split split = fuzz::splitFirstByte(data, size);
    const QString text = fuzz::textOf(split.data, split.size);
    switch (split.selector % 5) {
    case 0:
        userAppRoundTrip(text);
        break;
    case 1:
        exepicker::applicationOfDesktopFile(text, QStringLiteral("de"));
        break;
    case 2: {
        const QHash<QString, QString> pages{{QStringLiteral("index.txt"), QStringLiteral("index.txt")},
                                            {QStringLiteral("macros.txt"), QStringLiteral("Macros.txt")}};
        handbook::pageHtml(text, pages);
        handbook::titleOf(text);
        break;
    }
    case 3:
        watchlet::looksBinary(text);
        watchlet::summaryOf(text, 120);
        watchlet::codesOf(text, watchlet::Codes::Hexadecimal, 500);
        break;
    case 4:
        twinfile::pathFromClipboardText(text);
        break;
    }
    return 0;
}
