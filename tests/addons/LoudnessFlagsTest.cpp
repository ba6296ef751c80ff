// The volume control's start flags: "P/" and four digits, anything else the standard window.
#include "loudness/StartFlags.h"

#include <gtest/gtest.h>

namespace {

TEST(LoudnessFlags, ReadsTheFourFlags)
{
    struct Case {
        const char* parameter;
        bool trayIcon, startInTray, small, onTop;
    };
    const Case cases[] = {
        {"P/1111", true, true, true, true},     // MCI.VOL.SYSTRAY: in the tray
        {"P/0011", false, false, true, true},   // MCI.VOL.TP: small, on top
        {"", false, false, false, false},       // MCI.VOL.STANDARD
        {"p/1000", true, false, false, false},  // a tray icon beside the window
        {"P/0100", false, false, false, false}, // in the tray needs the icon
        {"P/0012", false, false, false, false}, // not a flag: the standard window
        {"P/001", false, false, false, false},
        {"X/1111", false, false, false, false},
    };
    for (const Case& c : cases) {
        const loudness::StartFlags flags = loudness::parseStartFlags(QString::fromLatin1(c.parameter));
        EXPECT_EQ(flags.trayIcon, c.trayIcon) << c.parameter;
        EXPECT_EQ(flags.startInTray, c.startInTray) << c.parameter;
        EXPECT_EQ(flags.small, c.small) << c.parameter;
        EXPECT_EQ(flags.onTop, c.onTop) << c.parameter;
    }
}

}  // namespace
