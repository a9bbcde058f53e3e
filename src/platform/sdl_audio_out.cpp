#include "platform/sdl_audio_out.h"

#include <SDL.h>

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
    // Ctrl+C and the other terminating signals belong to the program, not to SDL's event queue.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        SDL_Quit();
        return false;
    }
    sdlStarted_ = true;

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
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device_ == 0) {
        close();
        return false;
    }
    return true;
}

void SdlAudioOut::close() {
    if (device_ != 0) {
        SDL_CloseAudioDevice(device_);
        device_ = 0;
    }
    if (sdlStarted_) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        SDL_Quit();
        sdlStarted_ = false;
    }
}

void SdlAudioOut::playSquare(double hertz, std::chrono::nanoseconds length) {
    if (device_ == 0) {
        return;
    }
    // A device that went away (unplugged, sound server gone) reports itself stopped.
    if (SDL_GetAudioDeviceStatus(device_) == SDL_AUDIO_STOPPED) {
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
    if (SDL_GetQueuedAudioSize(device_) > kMaxBacklogBytes) {
        SDL_ClearQueuedAudio(device_);
    }
    const auto bytes = static_cast<Uint32>(samples.size() * sizeof(std::int16_t));
    if (SDL_QueueAudio(device_, samples.data(), bytes) != 0) {
        close();
        return;
    }
    SDL_PauseAudioDevice(device_, 0);
}

void SdlAudioOut::rest() {
    if (device_ == 0) {
        return;
    }
    SDL_PauseAudioDevice(device_, 1);
    SDL_ClearQueuedAudio(device_);
}

}  // namespace quipola
