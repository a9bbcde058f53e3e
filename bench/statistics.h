/*
 * Two order statistics, each sorting its own copy of the samples so the caller's order is kept,
 * and each giving 0 when there are none.
 */
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace quipola::bench {

// The value below which `fraction` of the samples lie (nearest rank); 0 for no samples.
inline double percentile(std::vector<double> samples, double fraction) {
    if (samples.empty()) return 0;
    std::sort(samples.begin(), samples.end());
    const auto last = static_cast<double>(samples.size() - 1);
    // With 5 samples, 0.9 gives 0.9 * 4 + 0.5 = 4.1, index 4, the largest; 0.5 gives index 2. The
    // min below keeps fractions over 1 in range.
    const auto index = static_cast<std::size_t>(fraction * last + 0.5);
    return samples[std::min(index, samples.size() - 1)];
}

inline double median(const std::vector<double>& samples) {
    if (samples.empty()) return 0;
    std::vector<double> sorted = samples;
    std::sort(sorted.begin(), sorted.end());
    const std::size_t middle = sorted.size() / 2;
    if (sorted.size() % 2 == 1) return sorted[middle];
    // An even count averages the two middle values: {1, 2, 3, 4} gives 2.5.
    return (sorted[middle - 1] + sorted[middle]) / 2;
}

}  // namespace quipola::bench
