#pragma once

#include <chrono>
#include <vector>

#include "platform/clock.h"

namespace quipola::testing {

// Time that passes only when something sleeps on it, so tests never wait.
class VirtualClock : public Clock {
  public:
    explicit VirtualClock(int hundredthsSinceMidnight = 12 * 360000)
        : startOfDay_(hundredthsSinceMidnight) {}

    int hundredthsSinceMidnight() override;
    std::chrono::nanoseconds now() override { return now_; }
    void sleepFor(std::chrono::nanoseconds length) override;

    // Sets the time of day the next draws read; the monotonic clock is untouched.
    void setTimeOfDay(int hundredthsSinceMidnight);
    void advance(std::chrono::nanoseconds length) { sleepFor(length); }

    std::chrono::nanoseconds slept() const { return slept_; }

    // Every sleep in order, as (start, length).
    struct Sleep {
        std::chrono::nanoseconds start;
        std::chrono::nanoseconds length;
    };
    const std::vector<Sleep>& sleeps() const { return sleeps_; }

  private:
    int startOfDay_;
    std::chrono::nanoseconds dayOrigin_{};  // monotonic time at which the time of day was set
    std::chrono::nanoseconds now_{};
    std::chrono::nanoseconds slept_{};
    std::vector<Sleep> sleeps_;
};

}  // namespace quipola::testing
