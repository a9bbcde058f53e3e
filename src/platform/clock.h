#pragma once

#include <chrono>

namespace quipola {

class Clock {
  public:
    virtual ~Clock() = default;

    // Local time of day in hundredths of a second since midnight (0 to 8 639 999).
    virtual int hundredthsSinceMidnight() = 0;

    // A monotonic clock with an arbitrary origin.
    virtual std::chrono::nanoseconds now() = 0;

    // Sleeps in the kernel (never spins) for the given time.
    virtual void sleepFor(std::chrono::nanoseconds length) = 0;
};

}  // namespace quipola
