// When the DDE receiver runs what its link holds, on a fake clock.
#include "events/DdeReceiver.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Step {
    const char* received;
    int64_t ms;
    bool tick;
    const char* runs;  // nullptr: nothing runs
};

void play(const std::vector<Step>& steps)
{
    events::DdeReceiverRules rules;
    for (size_t i = 0; i < steps.size(); ++i) {
        const Step& s = steps[i];
        const auto run = rules.due(QString::fromUtf8(s.received), s.ms, s.tick);
        if (s.runs)
            EXPECT_EQ(run.value_or(QStringLiteral("(nothing)")).toStdString(), s.runs) << "step " << i;
        else
            EXPECT_FALSE(run.has_value()) << "step " << i << " ran " << run->toStdString();
    }
}

}  // namespace

TEST(DdeReceiverRules, NewTextAtOnceUnchangedTextEveryFiveSeconds)
{
    play({
        {"", 0, true, nullptr},       // an empty link runs nothing
        {"a", 300, false, "a"},       // a new text runs when it arrives
        {"a", 400, false, nullptr},   // the same text again: not at once
        {"a", 1000, true, nullptr},
        {"a", 5300, true, nullptr},   // exactly 5 s: not yet
        {"a", 6000, true, "a"},       // more than 5 s: again
        {"a", 7000, true, nullptr},
        {"b", 7100, false, "b"},      // a changed text at once
        {"", 7200, false, nullptr},   // emptied: the next text runs whatever it is
        {"b", 7300, false, nullptr},  // ... but "b" ran in this tick already
        {"b", 8000, true, "b"},       // so it runs at the next tick
    });
}

TEST(DdeReceiverRules, EachTextRunsAtMostOncePerTick)
{
    play({
        {"a", 0, false, "a"},
        {"b", 10, false, "b"},
        {"a", 20, false, nullptr},  // back to a text that ran in this tick
        {"c", 30, false, "c"},
        {"a", 1000, true, "a"},     // the tick runs the text the link holds
    });
}

TEST(DdeReceiverRules, AFloodRunsEachDistinctTextOnce)
{
    events::DdeReceiverRules rules;
    int runs = 0;
    for (int i = 0; i < 1000; ++i)
        if (rules.due(QStringLiteral("text %1").arg(i % 3), i, false))
            ++runs;
    EXPECT_EQ(runs, 3);
}
