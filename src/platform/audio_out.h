#pragma once

#include <chrono>

namespace quipola {

// The speaker. It only renders samples: when a note starts and how long callers wait for it is
// decided above it, by the clock, so that timing is the same with or without a sound device.
class AudioOut {
  public:
    virtual ~AudioOut() = default;

    // Starts a square wave of the given frequency, lasting the given time, at once.
    virtual void playSquare(double hertz, std::chrono::nanoseconds length) = 0;

    // Nothing is sounding any more: the device may rest.
    virtual void rest() = 0;
};

}  // namespace quipola
