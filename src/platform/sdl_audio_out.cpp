#include "platform/sdl_audio_out.h"

#include <cmath>
#include <vector>

#include "platform/square_wave.h"

namespace quipola {

namespace {

// The clock above decides when notes start; if a device drains its queue slower than that clock,
// sound would fall ever further behind the screen. Past this much backlog it is dropped instead.
constexpr Uint32 kMaxBacklogBytes = SdlAudioOut::kSampleRate * sizeof(std::int16_t) / 2;

}  // namespace

SdlAudioOut::~SdlAudioOut() {
    close();
}

bool SdlAudioOut::open() {
    // A device that failed stays failed: the run is silent from then on, not intermittently.
    if (openTried_) {
        return isOpen();
    }
    openTried_ = true;
    sdl_ = SdlLibrary::shared();
    if (!sdl_) {
        return false;
    }
    // Ctrl+C and the other terminating signals belong to the program, not to SDL's event queue.
    sdl_->setHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (sdl_->initSubSystem(SDL_INIT_AUDIO) != 0) {
        sdl_->stop(0);
        return false;
    }
    sdlStarted_ = true;
    // Tried once now, so that a missing device is found before any note; then closed until a
    // note needs it, since an open device's thread wakes every buffer even while paused.
    if (!openDevice()) {
        close();
        return false;
    }
    closeDevice();
    available_ = true;
    return true;
}

bool SdlAudioOut::openDevice() {
    SDL_AudioSpec want{};
    want.freq = kSampleRate;
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    // About 12 ms per buffer: short enough that a note starts promptly after it is queued.
    want.samples = 512;
    want.callback = nullptr;  // queued audio: SDL_QueueAudio feeds the device
    SDL_AudioSpec have{};
    // No changes allowed: SDL converts if the hardware differs, so samples are always rendered
    // in the one format above.
    device_ = sdl_->openAudioDevice(nullptr, 0, &want, &have, 0);
    return device_ != 0;
}

void SdlAudioOut::closeDevice() {
    if (device_ != 0) {
        sdl_->closeAudioDevice(device_);
        device_ = 0;
    }
}

void SdlAudioOut::close() {
    available_ = false;
    if (!sdl_) {
        return;
    }
    closeDevice();
    if (sdlStarted_) {
        // The window may still be using SDL: only the audio is quit then.
        sdl_->stop(SDL_INIT_AUDIO);
        sdlStarted_ = false;
    }
}

void SdlAudioOut::playSquare(double hertz, std::chrono::nanoseconds length) {
    if (!available_) {
        return;
    }
    if (device_ == 0 && !openDevice()) {
        close();
        return;
    }
    // A device that went away (unplugged, sound server gone) reports itself stopped.
    if (sdl_->getAudioDeviceStatus(device_) == SDL_AUDIO_STOPPED) {
        close();
        return;
    }
    const double seconds = std::chrono::duration<double>(length).count();
    const auto sampleCount =
        seconds > 0.0 ? static_cast<std::size_t>(std::llround(seconds * kSampleRate)) : 0;
    if (sampleCount == 0) {
        return;
    }
    const std::vector<std::int16_t> samples =
        renderSquareWave(hertz, sampleCount, kSampleRate, kAmplitude, kRampSamples);
    if (sdl_->getQueuedAudioSize(device_) > kMaxBacklogBytes) {
        sdl_->clearQueuedAudio(device_);
    }
    const auto bytes = static_cast<Uint32>(samples.size() * sizeof(std::int16_t));
    if (sdl_->queueAudio(device_, samples.data(), bytes) != 0) {
        close();
        return;
    }
    sdl_->pauseAudioDevice(device_, 0);
}

void SdlAudioOut::rest() {
    // Closed, not paused: a paused device's thread still wakes for every buffer.
    closeDevice();
}

}  // namespace quipola
