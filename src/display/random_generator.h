#pragma once

#include <cstdint>

namespace quipola::display {

// The 24-bit linear congruential generator behind every random draw, reseeded from the time of
// day before each draw.
class RandomGenerator {
  public:
    static constexpr std::uint32_t kStartState = 327680;

    // Mixes the time of day (hundredths of a second since midnight) into bits 8 to 23 of the state:
    // the time as a 32-bit float, widened to a double, upper two 16-bit words exclusive-ored.
    void reseed(int hundredthsSinceMidnight);

    // Steps the generator and returns the new state as a fraction, 0 <= r < 1.
    double next();

    std::uint32_t state() const { return state_; }

  private:
    std::uint32_t state_ = kStartState;
};

// The nearest whole number to value; a value exactly halfway goes to the even neighbour.
int roundHalfToEven(double value);

}  // namespace quipola::display
