/*
 * Talks to the PulseAudio server on a threaded main loop. The constructor creates the loop and a
 * context that waits for a server, then starts the loop thread. Once the context is ready, it
 * subscribes to sink and server events, and each event asks for the server info, then for the
 * default sink's info. That sink's volume, mute state and description reach the GUI thread as
 * changed through queued calls. A lost server emits unavailable and a new context is made.
 * setPercent and setMuted lock the loop and send requests to the default sink only while
 * connected.
 */
#include "loudness/OutputVolume.h"

#include <pulse/pulseaudio.h>

#include <algorithm>
#include <cmath>

namespace loudness {

namespace {

// The server's name for whatever sink is currently its default.
const char* const kDefaultOutput = "@DEFAULT_SINK@";

// Runs `action` with the loop locked, when the context is connected.
template <typename Action>
void whenReady(pa_threaded_mainloop* loop, pa_context* const& context, Action action)
{
    if (!loop)
        return;
    pa_threaded_mainloop_lock(loop);
    if (context && pa_context_get_state(context) == PA_CONTEXT_READY)
        if (pa_operation* operation = action(context))
            pa_operation_unref(operation);
    pa_threaded_mainloop_unlock(loop);
}

}  // namespace

OutputVolume::OutputVolume(QObject* parent) : QObject(parent), loop_(pa_threaded_mainloop_new())
{
    if (!loop_)
        return;
    pa_threaded_mainloop_lock(loop_);
    connectToServer();
    pa_threaded_mainloop_unlock(loop_);
    // If the thread cannot start, loop_ becomes null, and whenReady and the destructor then do
    // nothing.
    if (pa_threaded_mainloop_start(loop_) < 0) {
        pa_threaded_mainloop_free(loop_);
        loop_ = nullptr;
        context_ = nullptr;
    }
}

OutputVolume::~OutputVolume()
{
    if (!loop_)
        return;
    pa_threaded_mainloop_lock(loop_);
    if (context_) {
        // The callbacks are cleared before disconnecting, so the move to the terminated state does
        // not reach onContextState and schedule a reconnect on an object being destroyed.
        pa_context_set_state_callback(context_, nullptr, nullptr);
        pa_context_set_subscribe_callback(context_, nullptr, nullptr);
        pa_context_disconnect(context_);
        pa_context_unref(context_);
        context_ = nullptr;
    }
    pa_threaded_mainloop_unlock(loop_);
    // The loop is unlocked before stop, which PulseAudio requires.
    pa_threaded_mainloop_stop(loop_);
    pa_threaded_mainloop_free(loop_);
}

// With the loop locked (or before it runs): a new context that waits for a server.
void OutputVolume::connectToServer()
{
    // On failure context_ stays null, and whenReady then does nothing.
    context_ = pa_context_new(pa_threaded_mainloop_get_api(loop_), "Tippomatic volume");
    if (!context_)
        return;
    // Captureless lambdas convert to C function pointers; this object travels as the userdata.
    pa_context_set_state_callback(context_, [](pa_context*, void* self) { static_cast<OutputVolume*>(self)->onContextState(); }, this);
    pa_context_set_subscribe_callback(context_, [](pa_context*, pa_subscription_event_type_t, uint32_t, void* self) {
        static_cast<OutputVolume*>(self)->askServer();
    }, this);
    // Never start a server; wait for one instead of failing.
    pa_context_connect(context_, nullptr, static_cast<pa_context_flags_t>(PA_CONTEXT_NOAUTOSPAWN | PA_CONTEXT_NOFAIL), nullptr);
}

void OutputVolume::onContextState()
{
    // Runs on the loop thread with the loop locked.
    switch (pa_context_get_state(context_)) {
    case PA_CONTEXT_READY:
        // Sink events cover a volume or mute change; server events cover a change of default sink.
        // Both lead to askServer.
        if (pa_operation* operation = pa_context_subscribe(
                context_, static_cast<pa_subscription_mask_t>(PA_SUBSCRIPTION_MASK_SINK | PA_SUBSCRIPTION_MASK_SERVER), nullptr, nullptr))
            pa_operation_unref(operation);
        askServer();
        break;
    case PA_CONTEXT_FAILED:
    case PA_CONTEXT_TERMINATED:
        // The signal is queued, so it is emitted on this object's thread, not on the loop thread.
        QMetaObject::invokeMethod(this, [this] { emit unavailable(); }, Qt::QueuedConnection);
        // The server went away: wait for the next one, outside this context's callback.
        pa_mainloop_api_once(pa_threaded_mainloop_get_api(loop_), [](pa_mainloop_api*, void* self) {
            // Runs at a later loop iteration, where releasing the failed context no longer happens
            // inside its own state callback.
            auto* volume = static_cast<OutputVolume*>(self);
            pa_context_set_state_callback(volume->context_, nullptr, nullptr);
            pa_context_set_subscribe_callback(volume->context_, nullptr, nullptr);
            pa_context_unref(volume->context_);
            volume->connectToServer();
        }, this);
        break;
    default: break;
    }
}

void OutputVolume::askServer()
{
    // Two steps: the server info names the default sink, and askOutput then fetches that sink, so
    // a new default output is picked up.
    if (pa_operation* operation = pa_context_get_server_info(context_, [](pa_context*, const pa_server_info* info, void* self) {
            if (info && info->default_sink_name)
                static_cast<OutputVolume*>(self)->askOutput(info->default_sink_name);
        }, this))
        pa_operation_unref(operation);
}

void OutputVolume::askOutput(const char* name)
{
    const auto got = [](pa_context*, const pa_sink_info* info, int eol, void* data) {
        // A call with eol set only marks the end of the reply and carries no sink.
        if (eol || !info)
            return;
        auto* self = static_cast<OutputVolume*>(data);
        // The channel count is kept so setPercent sets the same number of channels.
        self->channels_ = info->volume.channels;
        // The average over the channels as per cent of PA_VOLUME_NORM: an average of 32768 against
        // 65536 gives 50.
        const int percent = static_cast<int>(std::lround(pa_cvolume_avg(&info->volume) * 100.0 / PA_VOLUME_NORM));
        const bool muted = info->mute != 0;
        // The description is shown when there is one, else the sink's name.
        const QString output = QString::fromUtf8(info->description ? info->description : info->name);
        QMetaObject::invokeMethod(self, [self, output, percent, muted] { emit self->changed(output, percent, muted); },
                                  Qt::QueuedConnection);
    };
    if (pa_operation* operation = pa_context_get_sink_info_by_name(context_, name, got, this))
        pa_operation_unref(operation);
}

void OutputVolume::setPercent(int percent)
{
    whenReady(loop_, context_, [this, percent](pa_context* context) {
        pa_cvolume volume;
        // Every channel gets the same value: 50 per cent gives 32768 of 65536.
        pa_cvolume_set(&volume, static_cast<unsigned>(channels_),
                       static_cast<pa_volume_t>(std::clamp(percent, 0, kMaxPercent) * static_cast<double>(PA_VOLUME_NORM) / 100));
        return pa_context_set_sink_volume_by_name(context, kDefaultOutput, &volume, nullptr, nullptr);
    });
}

void OutputVolume::setMuted(bool muted)
{
    whenReady(loop_, context_, [muted](pa_context* context) {
        // The mute request goes to whatever sink is the default at that moment.
        return pa_context_set_sink_mute_by_name(context, kDefaultOutput, muted ? 1 : 0, nullptr, nullptr);
    });
}

}  // namespace loudness
