#include "display/random_generator.h"

#include <bit>
#include <cmath>

namespace quipola::display {

namespace {
constexpr std::uint32_t kMultiplier = 16598013;
constexpr std::uint32_t kIncrement = 12820163;
constexpr std::uint32_t kStateMask = 0xFFFFFF;
constexpr double kStateRange = 16777216.0;  // 2^24
}  // namespace

void RandomGenerator::reseed(int hundredthsSinceMidnight) {
    // The count of hundredths is below 2^24, so the float conversion is exact and the one
    // division rounds to the nearest float.
    const float seconds = static_cast<float>(hundredthsSinceMidnight) / 100.0F;
    const auto bits = std::bit_cast<std::uint64_t>(static_cast<double>(seconds));
    const auto mixed = static_cast<std::uint32_t>(((bits >> 32) ^ (bits >> 48)) & 0xFFFF);
    state_ = (state_ & 0xFF) | (mixed << 8);
}

double RandomGenerator::next() {
    state_ = (state_ * kMultiplier + kIncrement) & kStateMask;
    return static_cast<double>(state_) / kStateRange;
}

int roundHalfToEven(double value) {
    const double below = std::floor(value);
    const double fraction = value - below;
    auto whole = static_cast<int>(below);
    if (fraction > 0.5 || (fraction == 0.5 && whole % 2 != 0)) ++whole;
    return whole;
}

}  // namespace quipola::display
