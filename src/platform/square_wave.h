#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace quipola {

// Mono signed 16-bit samples of a square wave at the given frequency, starting on the high half
// of its first period. The first and last rampSamples samples fade linearly from and to zero, so
// that a note neither starts nor stops with a click. A frequency that is not positive renders
// silence.
std::vector<std::int16_t> renderSquareWave(double hertz, std::size_t sampleCount, int sampleRate,
                                           std::int16_t amplitude, std::size_t rampSamples);

}  // namespace quipola
