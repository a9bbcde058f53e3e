#include "platform/square_wave.h"

#include <algorithm>
#include <cmath>

namespace quipola {

namespace {

// How loud sample i may be: rising from zero at the first sample and falling to zero at the last.
double envelope(std::size_t i, std::size_t sampleCount, std::size_t rampSamples) {
    if (rampSamples == 0) {
        return 1.0;
    }
    const double ramp = static_cast<double>(rampSamples);
    const double fromStart = static_cast<double>(i) / ramp;
    const double toEnd = static_cast<double>(sampleCount - 1 - i) / ramp;
    return std::min({1.0, fromStart, toEnd});
}

}  // namespace

std::vector<std::int16_t> renderSquareWave(double hertz, std::size_t sampleCount, int sampleRate,
                                           std::int16_t amplitude, std::size_t rampSamples) {
    std::vector<std::int16_t> samples(sampleCount, 0);
    if (!(hertz > 0.0) || sampleRate <= 0) {
        return samples;
    }
    // Half-periods are counted from the start of the note rather than accumulated sample by
    // sample, so a long note keeps its pitch without rounding drift.
    const double halfPeriodsPerSample = 2.0 * hertz / sampleRate;
    for (std::size_t i = 0; i < sampleCount; ++i) {
        const auto halfPeriod =
            static_cast<std::uint64_t>(static_cast<double>(i) * halfPeriodsPerSample);
        const double level = (halfPeriod % 2 == 0) ? amplitude : -amplitude;
        samples[i] =
            static_cast<std::int16_t>(std::lround(level * envelope(i, sampleCount, rampSamples)));
    }
    return samples;
}

}  // namespace quipola
