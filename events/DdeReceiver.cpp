#include "events/DdeReceiver.h"

#include <QHash>

namespace events {

std::optional<QString> DdeReceiverRules::due(const QString& received, int64_t nowMs, bool tick)
{
    if (tick)
        ranThisTick_.clear();
    if (received.isEmpty()) {
        lastRunMs_.reset();
        return std::nullopt;
    }
    if (received == lastReceived_ && lastRunMs_) {
        // The same text again: only the timer repeats it, once 5 s have passed.
        if (!tick || nowMs - *lastRunMs_ <= kRepeatMs)
            return std::nullopt;
    } else if (ranThisTick_.contains(qHash(received))) {
        return std::nullopt;
    }
    lastReceived_ = received;
    lastRunMs_ = nowMs;
    ranThisTick_.insert(qHash(received));
    return received;
}

}  // namespace events
