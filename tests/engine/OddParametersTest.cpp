// Parameters a macro may hold by mistake (nan, inf, numbers beyond every range, huge
// counts and waits): every run ends, nothing crashes, and the command does what the
// lenient or strict reading makes of them.
#include "engine/MacroEngine.h"
#include "platform/keys/VirtualKeys.h"

#include "support/SimRun.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// A dry run as `tippomatic-cli run` makes it: virtual time, waits jump to their end.
struct DryRun : SimRun {
    DryRun()
    {
        engine.setIdleAdvance([this](int64_t untilMs) { desktop.advanceIdle(untilMs); });
    }
    int64_t elapsedMs() { return desktop.millisecondsSinceBoot() - platform::sim::SimDesktop::kStartMs; }
};

struct ClipCase {
    const char* macro;
    const char* clipboardBefore;
    const char* clipboardAfter;
};

}  // namespace

TEST(OddParameters, ClipboardCommandsKeepWithinTheirLimits)
{
    const ClipCase cases[] = {
        // The strict reading refuses what names no number: the command fails (ignored).
        {"{/STR.SET 1,X}{/STR.CLIP.REPLACE nan,a}", "aaa", "aaa"},
        {"{/STR.SET 1,X}{/STR.CLIP.REPLACE inf,a}", "aaa", "aaa"},
        {"{/STR.SET 1,X}{/STR.CLIP.REPLACE -inf,a}", "aaa", "aaa"},
        {"{/STR.SET 1,X}{/STR.CLIP.REPLACE 1e309,a}", "aaa", "aaa"},
        {"{/STR.SET 1,X}{/STR.CLIP.REPLACE 99999999999,a}", "aaa", "aaa"},
        {"{/STR.SET 1,X}{/STR.CLIP.REPLACE 1,a}", "aaa", "XXX"},
        // A blank count is checked after clamping, with or without tabs to replace.
        {"{/CLIP.TXT.TAB>SPC 99999999999}", "ab", "ab"},
        {"{/CLIP.TXT.TAB>SPC 99999999999}", "a\tb", "a\tb"},
        {"{/CLIP.TXT.TAB>SPC 1000000000}", "ab", "ab"},
        {"{/CLIP.TXT.TAB>SPC 1e309}", "a\tb", "ab"},  // no number: 0 blanks
        {"{/CLIP.TXT.TAB>SPC nan}", "a\tb", "ab"},
        {"{/CLIP.TXT.TAB>SPC -99999999999}", "a\tb", "ab"},
        {"{/CLIP.TXT.TAB>SPC 2}", "a\tb", "a  b"},
        {"{/CLIP.TXT.CUT.LEFT 99999999999}", "abc", ""},
        {"{/CLIP.TXT.CUT.RGHT -99999999999}", "abc", "abc"},
        {"{/CLIP.TXT.CONV 1e309}", "255", "FF"},  // no number: mode 0
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.macro);
        DryRun f;
        f.desktop.setClipboardText(QString::fromUtf8(c.clipboardBefore));
        const RunOutcome outcome = f.engine.run(QString::fromUtf8(c.macro), f.window);
        EXPECT_TRUE(outcome.errorText.isEmpty()) << outcome.errorText.toStdString();
        EXPECT_EQ(f.desktop.clipboardText().toStdString(), c.clipboardAfter);
    }
}

TEST(OddParameters, LongWaitsInADryRunEndAtOnce)
{
    struct Case {
        const char* macro;
        int64_t elapsedMs;
    };
    const Case cases[] = {
        {"{/BTCH.DELAY 99999999999}x", 99'999'999'999'000 + 50},  // + the pause before typing
        {"{/BTCH.WAIT.KEY 99999999999}x", 99'999'999'999'000 + 50},
        {"{/BTCH.WAIT.CLICK 99999999999}x", 99'999'999'999'000 + 50},
        {"{/BTCH.WAIT.TOP nowhere,99999999999}x", 99'999'999'999'000 + 50},
        {"{/BTCH.DELAY 1e300}x", 1'000'000'000'000'000 + 50},  // held at the longest wait
        {"{/BTCH.DELAY 2.5}x", 2500 + 50},
        {"{/BTCH.DELAY nan}x", 50},  // no number: variable 1, which is 0
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.macro);
        DryRun f;
        f.engine.run(QString::fromUtf8(c.macro), f.window);
        EXPECT_EQ(f.editor.text(), QStringLiteral("x"));
        EXPECT_EQ(f.elapsedMs(), c.elapsedMs);
    }
}

TEST(OddParameters, AJumpingWaitStillSeesWhatHappensMeanwhile)
{
    // A key pressed after 5 s ends the key wait there.
    DryRun keys;
    keys.desktop.schedule(5000, [&] { keys.desktop.pressPhysicalKey(platform::vk::Shift); });
    keys.desktop.schedule(5100, [&] { keys.desktop.releasePhysicalKey(platform::vk::Shift); });
    keys.engine.run(QStringLiteral("{/BTCH.WAIT.KEY 99999999999}"), keys.window);
    EXPECT_EQ(keys.elapsedMs(), 5000);

    // The three beeps (a second apart) sound during a long delay, as in real time.
    DryRun beeps;
    beeps.engine.run(QStringLiteral("{/BTCH.BEEP.THREE}{/BTCH.DELAY 99999999999}"), beeps.window);
    EXPECT_EQ(beeps.desktop.beeps(), 3);
    EXPECT_FALSE(beeps.engine.timersPending());
}

TEST(OddParameters, SentNumbersArriveAsTheirText)
{
    const std::pair<const char*, const char*> cases[] = {
        {"{/VAR.SET 16777220}{/VAR.SEND}", "1.677722E+07"},
        {"{/VAR.SET 16777220}{/VAR.SEND,}", "1,677722E+07"},
        {"{/VAR.SET -0.000001}{/VAR.SEND}", "-1E-06"},
        {"{/VAR.SET 1,5}{/VAR.SEND}", "1.5"},
    };
    for (const auto& [macro, typed] : cases) {
        DryRun f;
        f.engine.run(QString::fromUtf8(macro), f.window);
        EXPECT_EQ(f.editor.text().toStdString(), typed) << macro;
    }
}
