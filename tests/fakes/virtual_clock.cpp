/*
 * Keeps a monotonic time that moves only by sleeps, and derives the time of day from it.
 */
#include "fakes/virtual_clock.h"

namespace quipola::testing {

namespace {
constexpr int kHundredthsPerDay = 24 * 60 * 60 * 100;
}

int VirtualClock::hundredthsSinceMidnight() {
    // The time of day is the start value plus the hundredths elapsed since it was set, wrapped at
    // midnight: a start of 8639990 plus 20 hundredths gives 10.
    const auto elapsed =
        std::chrono::duration_cast<std::chrono::milliseconds>(now_ - dayOrigin_).count() / 10;
    return static_cast<int>((startOfDay_ + elapsed) % kHundredthsPerDay);
}

void VirtualClock::sleepFor(std::chrono::nanoseconds length) {
    // A sleep of zero or less is neither recorded nor counted.
    if (length <= std::chrono::nanoseconds::zero()) return;
    sleeps_.push_back({now_, length});
    now_ += length;
    slept_ += length;
}

void VirtualClock::setTimeOfDay(int hundredthsSinceMidnight) {
    startOfDay_ = hundredthsSinceMidnight;
    dayOrigin_ = now_;
}

}  // namespace quipola::testing
