#pragma once
// The media family's state, which outlives runs: the media control the program making
// the engine hands over (the sound system, or the dry run's simulated devices), the
// files last played, and the CD display in the panel caption.
#include "platform/MediaControl.h"

#include <QString>
#include <functional>
#include <memory>

namespace engine {

struct MediaState {
    std::shared_ptr<platform::MediaControl> device;  // none: every string fails unheard
    QString midiFile;
    QString waveFile;
    int counterRequest = 0;  // toggled by MCI.CD.COUNTER
    bool cdDisplay = false;  // the panel caption shows the CD's track and time
    // Told when the counter request changed, so the panel watches the CD while it is 1.
    std::function<void()> counterChanged;
};

}  // namespace engine
