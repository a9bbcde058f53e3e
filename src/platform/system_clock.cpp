#include "platform/system_clock.h"

#include <cerrno>
#include <ctime>

namespace quipola {
namespace {

constexpr long kNanosecondsPerHundredth = 10'000'000;

}  // namespace

int SystemClock::hundredthsSinceMidnight() {
    timespec wall{};
    clock_gettime(CLOCK_REALTIME, &wall);
    std::tm local{};
    localtime_r(&wall.tv_sec, &local);
    // A leap second (tm_sec 60) must not run past the last hundredth of the day.
    const int seconds =
        local.tm_hour * 3600 + local.tm_min * 60 + (local.tm_sec > 59 ? 59 : local.tm_sec);
    return seconds * 100 + static_cast<int>(wall.tv_nsec / kNanosecondsPerHundredth);
}

std::chrono::nanoseconds SystemClock::now() {
    timespec monotonic{};
    clock_gettime(CLOCK_MONOTONIC, &monotonic);
    return std::chrono::seconds(monotonic.tv_sec) + std::chrono::nanoseconds(monotonic.tv_nsec);
}

void SystemClock::sleepFor(std::chrono::nanoseconds length) {
    if (length <= std::chrono::nanoseconds::zero()) return;
    // An absolute deadline keeps signals (a resize, a resume after Ctrl+Z) from lengthening the
    // pause as a relative sleep restarted with its remainder would by a little each time.
    const std::chrono::nanoseconds deadline = now() + length;
    timespec until{};
    until.tv_sec = static_cast<time_t>(deadline.count() / 1'000'000'000);
    until.tv_nsec = static_cast<long>(deadline.count() % 1'000'000'000);
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &until, nullptr) == EINTR) {
    }
}

}  // namespace quipola
