#pragma once
// When the DDE receiver runs the text on its link: a new text at once (or, when that very
// text already ran since the last tick, at the next tick), a text that stays on the link
// again every 5 s, an empty link never. The owner asks only while none of its runs is
// going, so runs never nest and a flood of changes runs the newest text when it is free.
#include <QSet>
#include <QString>
#include <cstdint>
#include <optional>

namespace events {

class DdeReceiverRules {
public:
    static constexpr int kTickMs = 1000;
    static constexpr int64_t kRepeatMs = 5000;

    // The link's text changed (tick false) or the receiver's 1 s timer fired (tick true):
    // the text to run now, if any. A returned text counts as run at `nowMs`.
    std::optional<QString> due(const QString& received, int64_t nowMs, bool tick);

private:
    QString lastReceived_;
    std::optional<int64_t> lastRunMs_;  // none: the next text runs whatever it is
    QSet<size_t> ranThisTick_;          // hashes of the texts run since the last tick
};

}  // namespace events
