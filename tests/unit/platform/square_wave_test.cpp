/*
 * Tests renderSquareWave(hertz, sampleCount, sampleRate, amplitude, rampSamples), which returns
 * exactly sampleCount 16-bit samples. Pitch is measured from zero crossings to within 0.5%.
 * Between the two ramps every sample is at plus or minus the amplitude. Each ramp rises from 0, or
 * falls to 0, monotonically and passes about half the amplitude at its midpoint. A frequency of
 * zero or below gives silence.
 */
#include "platform/square_wave.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "support/sound_file_analysis.h"

namespace quipola {
namespace {

// In the cases, 12115 samples is 5/18.2 s at 44100 Hz (12115.4, cut down to a whole sample). A
// 44-sample ramp is about 1 ms, as is 22 samples at 22050 Hz.
struct WaveCase {
    std::string name;
    double hertz;
    std::size_t sampleCount;
    int sampleRate;
    std::int16_t amplitude;
    std::size_t rampSamples;
};

// Notes the program plays (a tone of 5 ticks, the two music notes) and a few edges around them.
const WaveCase kWaveCases[] = {
    {"tone 880 Hz, 5 ticks", 880.0, 12115, 44100, 8192, 44},
    {"music C, 7/8 of a beat", 1047.0, 36176, 44100, 8192, 44},
    {"music F, 7/8 of a beat", 1397.0, 36176, 44100, 8192, 44},
    {"low 37 Hz", 37.0, 44100, 44100, 8192, 44},
    {"high 4 kHz without ramp", 4000.0, 4410, 44100, 1000, 0},
    {"other sample rate", 440.0, 22050, 22050, 8192, 22},
};

TEST(SquareWave, HasThePitchLengthAndLoudnessAskedFor) {
    for (const WaveCase& c : kWaveCases) {
        SCOPED_TRACE(c.name);
        const auto samples =
            renderSquareWave(c.hertz, c.sampleCount, c.sampleRate, c.amplitude, c.rampSamples);
        ASSERT_EQ(samples.size(), c.sampleCount);
        // The measured pitch may be off by at most 0.5%, for example ±4.4 Hz at 880 Hz.
        EXPECT_NEAR(test::zeroCrossingHertz(samples, c.sampleRate), c.hertz, c.hertz * 0.005);
        // Between the ramps every sample is at full amplitude, one sign or the other.
        for (std::size_t i = c.rampSamples; i + c.rampSamples < samples.size(); ++i) {
            ASSERT_EQ(std::abs(samples[i]), c.amplitude) << "sample " << i;
        }
    }
}

TEST(SquareWave, FadesInAndOutOverTheRamp) {
    for (const WaveCase& c : kWaveCases) {
        if (c.rampSamples == 0) {
            continue;
        }
        SCOPED_TRACE(c.name);
        const auto samples =
            renderSquareWave(c.hertz, c.sampleCount, c.sampleRate, c.amplitude, c.rampSamples);
        EXPECT_EQ(samples.front(), 0);
        EXPECT_EQ(samples.back(), 0);
        const std::size_t last = samples.size() - 1;
        // Compares neighbours in absolute value, so the sign of the square wave does not matter;
        // the fade-in must never shrink and the fade-out must never grow.
        for (std::size_t i = 1; i < c.rampSamples; ++i) {
            ASSERT_LE(std::abs(samples[i - 1]), std::abs(samples[i])) << "rising at " << i;
            ASSERT_LE(std::abs(samples[last - i + 1]), std::abs(samples[last - i]))
                << "falling at " << last - i;
        }
        // Half of 8192 is 4096, with a tolerance of 5% of 8192 (about 410), checked at sample 22
        // of a 44-sample ramp.
        EXPECT_NEAR(std::abs(samples[c.rampSamples / 2]), c.amplitude / 2, c.amplitude * 0.05);
        EXPECT_NEAR(std::abs(samples[last - c.rampSamples / 2]), c.amplitude / 2,
                    c.amplitude * 0.05);
    }
}

TEST(SquareWave, WithoutRampStartsAtFullAmplitudeOnTheHighHalf) {
    const auto samples = renderSquareWave(4000.0, 100, 44100, 1000, 0);
    // With no ramp, the first sample is the positive full amplitude.
    EXPECT_EQ(samples.front(), 1000);
}

TEST(SquareWave, ANoteShorterThanBothRampsStillStartsAndEndsAtZero) {
    // 50 samples are fewer than the 88 that two 44-sample ramps would take.
    const auto samples = renderSquareWave(880.0, 50, 44100, 8192, 44);
    ASSERT_EQ(samples.size(), 50u);
    EXPECT_EQ(samples.front(), 0);
    EXPECT_EQ(samples.back(), 0);
    // The fade-in meets the fade-out before full amplitude is reached.
    for (const std::int16_t sample : samples) {
        // The ramps overlap, so every sample stays below three quarters of the amplitude, 6144.
        EXPECT_LT(std::abs(sample), 8192 * 3 / 4);
    }
}

TEST(SquareWave, NoPositiveFrequencyIsSilence) {
    for (const double hertz : {0.0, -440.0}) {
        SCOPED_TRACE(hertz);
        // The length is kept even when the output is silent.
        const auto samples = renderSquareWave(hertz, 441, 44100, 8192, 44);
        ASSERT_EQ(samples.size(), 441u);
        EXPECT_FALSE(test::firstNonZeroSample(samples).has_value());
    }
}

}  // namespace
}  // namespace quipola
