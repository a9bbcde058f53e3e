#pragma once

// Measures a raw stream of mono signed 16-bit samples, as SDL's disk audio driver writes it:
// where sound starts, how long each tone lasts, at what pitch, and the silence between tones.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace quipola::test {

// One stretch of sound: its first sample, its length in samples and its pitch.
struct SoundSegment {
    std::size_t startSample = 0;
    std::size_t sampleCount = 0;
    double hertz = 0.0;

    std::size_t endSample() const { return startSample + sampleCount; }
};

inline double samplesToSeconds(std::size_t samples, int sampleRate) {
    return static_cast<double>(samples) / sampleRate;
}

// The whole file as native-endian 16-bit samples; empty if it cannot be read. A trailing odd
// byte (a write caught halfway) is ignored.
inline std::vector<std::int16_t> readS16File(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)),
                                  std::istreambuf_iterator<char>());
    std::vector<std::int16_t> samples(bytes.size() / sizeof(std::int16_t));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        std::int16_t sample = 0;
        std::memcpy(&sample, bytes.data() + i * sizeof sample, sizeof sample);
        samples[i] = sample;
    }
    return samples;
}

// SDL may start the stream with a buffer of silence, so measurements start here.
inline std::optional<std::size_t> firstNonZeroSample(std::span<const std::int16_t> samples) {
    for (std::size_t i = 0; i < samples.size(); ++i) {
        if (samples[i] != 0) {
            return i;
        }
    }
    return std::nullopt;
}

// Pitch from the sign changes between non-zero samples: half a period between neighbouring
// crossings, measured from the first crossing to the last so that partial periods at the edges
// do not count. Zero when there are fewer than two crossings.
inline double zeroCrossingHertz(std::span<const std::int16_t> samples, int sampleRate) {
    std::size_t crossings = 0;
    std::size_t firstCrossing = 0;
    std::size_t lastCrossing = 0;
    int previousSign = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const int sign = (samples[i] > 0) - (samples[i] < 0);
        if (sign == 0) {
            continue;
        }
        if (previousSign != 0 && sign != previousSign) {
            if (crossings == 0) {
                firstCrossing = i;
            }
            lastCrossing = i;
            ++crossings;
        }
        previousSign = sign;
    }
    if (crossings < 2) {
        return 0.0;
    }
    const double halfPeriods = static_cast<double>(crossings - 1);
    return halfPeriods / 2.0 / samplesToSeconds(lastCrossing - firstCrossing, sampleRate);
}

// The stretches of non-zero samples, each with its pitch. A run of zeros shorter than
// bridgedGapSeconds does not split a stretch: a note's own fade-out and the next one's fade-in
// touch zero for a sample or two, and a queue running dry for a moment is not a new note.
inline std::vector<SoundSegment> soundSegments(std::span<const std::int16_t> samples,
                                               int sampleRate, double bridgedGapSeconds = 0.005) {
    const auto bridgedGap = static_cast<std::size_t>(bridgedGapSeconds * sampleRate);
    std::vector<SoundSegment> segments;
    std::size_t i = 0;
    while (i < samples.size()) {
        if (samples[i] == 0) {
            ++i;
            continue;
        }
        const std::size_t start = i;
        std::size_t end = i;  // one past the last non-zero sample seen so far
        while (i < samples.size()) {
            if (samples[i] != 0) {
                end = ++i;
                continue;
            }
            std::size_t gapEnd = i;
            while (gapEnd < samples.size() && samples[gapEnd] == 0) {
                ++gapEnd;
            }
            if (gapEnd == samples.size() || gapEnd - i >= bridgedGap) {
                break;
            }
            i = gapEnd;
        }
        const auto sound = samples.subspan(start, end - start);
        segments.push_back({start, end - start, zeroCrossingHertz(sound, sampleRate)});
        i = end;
    }
    return segments;
}

// The silence that follows a segment: up to the next sound, or to the end of the stream.
inline std::size_t silenceAfter(std::span<const std::int16_t> samples,
                                const SoundSegment& segment) {
    std::size_t i = segment.endSample();
    while (i < samples.size() && samples[i] == 0) {
        ++i;
    }
    return i - segment.endSample();
}

}  // namespace quipola::test
