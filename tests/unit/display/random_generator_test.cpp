/*
 * Checks RandomGenerator's sequence from its start state, how reseed sets the state from
 * hundredths of a second since midnight, and roundHalfToEven, which turns a draw times a top
 * number into a whole number.
 */
#include "display/random_generator.h"

#include <gtest/gtest.h>

namespace quipola::display {
namespace {

// Without reseed the generator steps from a fixed start state, so these three draws are the same
// on every run.
TEST(RandomGenerator, StepsFromItsStartStateWithoutReseed) {
    RandomGenerator generator;
    const double expected[] = {0.7055475115776062, 0.5334240198135376, 0.5795186161994934};
    for (double r : expected) EXPECT_DOUBLE_EQ(generator.next(), r);
}

struct ReseedCase {
    int hundredths;  // since midnight
    std::uint32_t seededState;
    double draw;
};

// Each case starts from a fresh generator. Every seeded state ends in byte 00, the low byte reseed
// keeps from the start state.
TEST(RandomGenerator, ReseedsFromTheTimeOfDay) {
    const ReseedCase cases[] = {
        {0, 0x000000, 0.7641412615776062},        // midnight: the float 0 has no bits at all
        {100, 0x3FF000, 0.7648736834526062},      // 00:00:01.00
        {4529678, 0x5EFF00, 0.3852807879447937},  // 12:34:56.78
        {4323456, 0x5CB400, 0.4902765154838562},  // 12:00:34.56
        {8639999, 0x570A00, 0.4004022479057312},  // 23:59:59.99
    };
    for (const auto& c : cases) {
        RandomGenerator generator;
        generator.reseed(c.hundredths);
        EXPECT_EQ(generator.state(), c.seededState) << c.hundredths;
        EXPECT_DOUBLE_EQ(generator.next(), c.draw) << c.hundredths;
    }
}

// Reseeding replaces only the upper 16 of the 24 state bits. After one step the state is 0x62A1C3,
// and reseeding with the same time gives 0x5EFF with C3 kept, so the draw differs from the fresh
// case's 0.38528.... Draws are multiples of 1/16777216, which is 1/2^24.
TEST(RandomGenerator, ReseedKeepsTheLowByteOfTheState) {
    RandomGenerator generator;
    generator.reseed(4529678);
    generator.next();  // state 6463939 = 0x62A1C3
    generator.reseed(4529678);
    EXPECT_EQ(generator.state(), 0x5EFFC3u);
    EXPECT_DOUBLE_EQ(generator.next(), 5073786.0 / 16777216.0);
}

// Exact halves go to the even neighbour, so 0.5, 2.5 and 10.5 go down while 1.5, 3.5 and 9.5 go
// up. Anything off the half rounds to the nearest whole number.
TEST(RoundHalfToEven, RoundsToNearestAndHalvesToTheEvenNeighbour) {
    const std::pair<double, int> cases[] = {
        {0.0, 0}, {0.49, 0}, {0.5, 0},  {0.51, 1},   {1.5, 2},   {2.5, 2},    {3.5, 4},
        {4.5, 4}, {8.5, 8},  {9.5, 10}, {10.49, 10}, {10.5, 10}, {10.51, 11},
    };
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(roundHalfToEven(value), expected) << value;
}

TEST(RoundHalfToEven, ExactDrawsTimesTopNumbers) {
    // r = 0.5 is a possible draw (state 2^23): 4.5 for N = 9 goes to 4, 1.5 for N = 3 goes to 2.
    EXPECT_EQ(roundHalfToEven(0.5 * 9), 4);
    EXPECT_EQ(roundHalfToEven(0.5 * 3), 2);
    EXPECT_EQ(roundHalfToEven(0.5 * 11), 6);
    // r = 1/18 with N = 9 is exactly 0.5: it goes to 0.
    EXPECT_EQ(roundHalfToEven((1.0 / 18.0) * 9), 0);
}

}  // namespace
}  // namespace quipola::display
