#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>

#include "platform/audio_out.h"
#include "platform/sdl_library.h"

namespace quipola {

// The speaker through SDL2's audio subsystem: one queued mono 16-bit device at 44.1 kHz, opened
// on whatever driver SDL picks (SDL_AUDIODRIVER chooses another, such as disk or dummy). Without
// a device, or once the device has failed, it stays silent for the rest of the run and says
// nothing: the run goes on with the same timing either way.
class SdlAudioOut : public AudioOut {
  public:
    static constexpr int kSampleRate = 44100;
    // A quarter of full scale: loud enough to hear, far from clipping.
    static constexpr std::int16_t kAmplitude = 8192;
    // A millisecond of fade at each end of a note keeps the square wave from clicking.
    static constexpr std::size_t kRampSamples = kSampleRate / 1000;

    SdlAudioOut() = default;
    ~SdlAudioOut() override;

    SdlAudioOut(const SdlAudioOut&) = delete;
    SdlAudioOut& operator=(const SdlAudioOut&) = delete;

    // Loads SDL and tries the device. Call once, after the first frame is on the screen, since a
    // sound server can take its time to answer; later calls only report the first one's outcome.
    // Returns whether there is a device to play on. The device itself is open only while notes
    // are sounding.
    bool open();

    // Closes the device and SDL's audio. Silent from then on.
    void close();

    bool isOpen() const { return available_; }
    bool deviceOpen() const { return device_ != 0; }

    void playSquare(double hertz, std::chrono::nanoseconds length) override;
    void rest() override;

  private:
    bool openDevice();
    void closeDevice();

    const SdlLibrary* sdl_ = nullptr;
    std::uint32_t device_ = 0;
    bool openTried_ = false;
    bool sdlStarted_ = false;
    bool available_ = false;
};

}  // namespace quipola
