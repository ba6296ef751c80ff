#include "platform/media/audio/SoundOutput.h"

#include <pulse/pulseaudio.h>

#include <algorithm>
#include <mutex>
#include <vector>

namespace platform::media::audio {

namespace {

// How long a connection attempt may take before the sound counts as unheard.
constexpr pa_usec_t kConnectTimeoutUs = 2 * PA_USEC_PER_SEC;
// What the server buffers ahead: short enough to stop at once, long enough to be cheap.
constexpr pa_usec_t kBufferUs = 100 * PA_USEC_PER_MSEC;
constexpr size_t kChunkFrames = 2048;

std::mutex observerMutex;
ArrivalObserver arrivalObserver;

void signalLoop(pa_threaded_mainloop* loop) { pa_threaded_mainloop_signal(loop, 0); }

}  // namespace

void setArrivalObserver(ArrivalObserver observer)
{
    const std::lock_guard lock(observerMutex);
    arrivalObserver = std::move(observer);
}

namespace {

// With an observer: asks the server for the stream's timing right behind the first
// samples; its answer comes once the server has taken them.
void reportArrival(pa_stream* stream, const char* name)
{
    {
        const std::lock_guard lock(observerMutex);
        if (!arrivalObserver)
            return;
    }
    const auto arrived = [](pa_stream*, int success, void* streamName) {
        const std::lock_guard lock(observerMutex);
        if (success && arrivalObserver)
            arrivalObserver(static_cast<const char*>(streamName));
    };
    if (pa_operation* operation = pa_stream_update_timing_info(stream, arrived, const_cast<char*>(name)))
        pa_operation_unref(operation);
}

}  // namespace

// The process's one connection to the sound server: a main loop thread of its own,
// which sleeps while nothing plays, and a context made when a playback first needs it
// (and again after the server went away). ready() runs with the loop locked.
class PulseConnection {
public:
    // Made by the first sound and kept until the program ends.
    static std::shared_ptr<PulseConnection> shared()
    {
        static const std::shared_ptr<PulseConnection> connection = std::make_shared<PulseConnection>();
        return connection;
    }

    PulseConnection() : loop_(pa_threaded_mainloop_new())
    {
        if (loop_ && pa_threaded_mainloop_start(loop_) < 0) {
            pa_threaded_mainloop_free(loop_);
            loop_ = nullptr;
        }
    }

    ~PulseConnection()
    {
        if (!loop_)
            return;
        pa_threaded_mainloop_lock(loop_);
        dropContext();
        pa_threaded_mainloop_unlock(loop_);
        pa_threaded_mainloop_stop(loop_);
        pa_threaded_mainloop_free(loop_);
    }

    pa_threaded_mainloop* loop() const { return loop_; }

    // The connected context; null when no server answers in time or `stop` is set.
    pa_context* ready(const std::atomic<bool>& stop)
    {
        if (context_ && pa_context_get_state(context_) == PA_CONTEXT_READY)
            return context_;
        dropContext();
        pa_mainloop_api* api = pa_threaded_mainloop_get_api(loop_);
        context_ = pa_context_new(api, "Tippomatic");
        if (!context_)
            return nullptr;
        pa_context_set_state_callback(context_, [](pa_context*, void* loop) { signalLoop(static_cast<pa_threaded_mainloop*>(loop)); }, loop_);
        // Never start a sound server of our own: the desktop has one, or there is no sound.
        if (pa_context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) {
            dropContext();
            return nullptr;
        }
        const pa_usec_t deadline = pa_rtclock_now() + kConnectTimeoutUs;
        pa_context_state_t state;
        while ((state = pa_context_get_state(context_)) != PA_CONTEXT_READY && PA_CONTEXT_IS_GOOD(state) &&
               pa_rtclock_now() < deadline && !stop)
            waitBriefly();
        if (state != PA_CONTEXT_READY) {
            dropContext();
            return nullptr;
        }
        return context_;
    }

private:
    // Waits for the next callback, or a few milliseconds: the deadline needs looking at.
    void waitBriefly()
    {
        pa_mainloop_api* api = pa_threaded_mainloop_get_api(loop_);
        timeval at{};
        pa_timeval_add(pa_gettimeofday(&at), 5 * PA_USEC_PER_MSEC);
        pa_time_event* tick = api->time_new(api, &at,
                                            [](pa_mainloop_api*, pa_time_event*, const timeval*, void* loop) {
                                                signalLoop(static_cast<pa_threaded_mainloop*>(loop));
                                            },
                                            loop_);
        pa_threaded_mainloop_wait(loop_);
        api->time_free(tick);
    }

    void dropContext()
    {
        if (!context_)
            return;
        pa_context_set_state_callback(context_, nullptr, nullptr);
        pa_context_disconnect(context_);
        pa_context_unref(context_);
        context_ = nullptr;
    }

    pa_threaded_mainloop* loop_;
    pa_context* context_ = nullptr;
};

Playback::Playback(const char* name, SampleSource& source)
    : name_(name), source_(source), connection_(PulseConnection::shared())
{
    thread_ = std::thread([this] { run(); });
}

Playback::~Playback() { stop(); }

void Playback::stop()
{
    stopRequest_ = true;
    if (pa_threaded_mainloop* loop = connection_->loop()) {
        pa_threaded_mainloop_lock(loop);
        signalLoop(loop);
        pa_threaded_mainloop_unlock(loop);
    }
    if (thread_.joinable())
        thread_.join();
}

void Playback::run()
{
    pa_threaded_mainloop* loop = connection_->loop();
    pa_context* context = nullptr;
    if (loop) {
        pa_threaded_mainloop_lock(loop);
        context = connection_->ready(stopRequest_);
    }
    if (!context) {
        if (loop)
            pa_threaded_mainloop_unlock(loop);
        active_ = false;
        return;
    }
    const SampleFormat format = source_.format();
    pa_sample_spec samples{format.kind == SampleFormat::Kind::Float32 ? PA_SAMPLE_FLOAT32LE : PA_SAMPLE_S16LE,
                           static_cast<uint32_t>(format.rate), static_cast<uint8_t>(format.channels)};
    pa_stream* stream = pa_sample_spec_valid(&samples) ? pa_stream_new(context, name_, &samples, nullptr) : nullptr;
    if (!stream) {
        pa_threaded_mainloop_unlock(loop);
        active_ = false;
        return;
    }
    const auto wake = [](pa_stream*, void* l) { signalLoop(static_cast<pa_threaded_mainloop*>(l)); };
    pa_stream_set_state_callback(stream, wake, loop);
    pa_stream_set_write_callback(stream, [](pa_stream*, size_t, void* l) { signalLoop(static_cast<pa_threaded_mainloop*>(l)); }, loop);
    pa_buffer_attr buffer{};
    buffer.maxlength = static_cast<uint32_t>(-1);
    buffer.tlength = static_cast<uint32_t>(pa_usec_to_bytes(kBufferUs, &samples));
    buffer.prebuf = static_cast<uint32_t>(-1);
    buffer.minreq = static_cast<uint32_t>(-1);
    buffer.fragsize = static_cast<uint32_t>(-1);
    if (pa_stream_connect_playback(stream, nullptr, &buffer, PA_STREAM_ADJUST_LATENCY, nullptr, nullptr) == 0) {
        while (pa_stream_get_state(stream) == PA_STREAM_CREATING && !stopRequest_)
            pa_threaded_mainloop_wait(loop);
        std::vector<char> samples;
        bool ended = false;
        while (!stopRequest_ && pa_stream_get_state(stream) == PA_STREAM_READY) {
            const size_t writable = pa_stream_writable_size(stream);
            if (writable == static_cast<size_t>(-1))
                break;
            const size_t frames = std::min(writable / format.frameBytes(), kChunkFrames);
            if (frames == 0) {
                pa_threaded_mainloop_wait(loop);
                continue;
            }
            samples.resize(frames * format.frameBytes());
            // The source may take its time (a drive spinning up): the loop runs meanwhile.
            pa_threaded_mainloop_unlock(loop);
            const size_t got = stopRequest_ ? 0 : source_.read(samples.data(), frames);
            pa_threaded_mainloop_lock(loop);
            if (got == 0) {
                ended = !stopRequest_;
                break;
            }
            pa_stream_write(stream, samples.data(), got * format.frameBytes(), nullptr, 0, PA_SEEK_RELATIVE);
            if (framesRead_ == 0)
                reportArrival(stream, name_);
            framesRead_ += static_cast<int64_t>(got);
        }
        if (ended && pa_stream_get_state(stream) == PA_STREAM_READY) {
            // A sound shorter than the buffer must start too; then play it out.
            if (pa_operation* trigger = pa_stream_trigger(stream, nullptr, nullptr))
                pa_operation_unref(trigger);
            pa_operation* drain = pa_stream_drain(stream, [](pa_stream*, int, void* l) { signalLoop(static_cast<pa_threaded_mainloop*>(l)); }, loop);
            while (drain && pa_operation_get_state(drain) == PA_OPERATION_RUNNING && !stopRequest_ &&
                   pa_stream_get_state(stream) == PA_STREAM_READY)
                pa_threaded_mainloop_wait(loop);
            if (drain) {
                if (pa_operation_get_state(drain) == PA_OPERATION_RUNNING)
                    pa_operation_cancel(drain);
                pa_operation_unref(drain);
            }
        }
        pa_stream_disconnect(stream);
    }
    pa_stream_set_state_callback(stream, nullptr, nullptr);
    pa_stream_set_write_callback(stream, nullptr, nullptr);
    pa_stream_unref(stream);
    pa_threaded_mainloop_unlock(loop);
    active_ = false;
}

}  // namespace platform::media::audio
