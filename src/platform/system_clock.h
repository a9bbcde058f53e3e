#pragma once

#include "platform/clock.h"

namespace quipola {

// The machine's clocks. The time of day comes from the wall clock in the local time zone, so TZ
// and faketime apply; durations come from the monotonic clock, so changing the date mid-run
// does not stretch or cut a pause.
class SystemClock : public Clock {
  public:
    int hundredthsSinceMidnight() override;
    std::chrono::nanoseconds now() override;
    void sleepFor(std::chrono::nanoseconds length) override;
};

}  // namespace quipola
