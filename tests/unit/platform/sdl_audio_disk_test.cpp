// The real speaker on SDL's disk driver, which writes the stream to a file at roughly real-time
// pace: the only tests here that wait on the real clock, briefly.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>

#include "platform/sdl_audio_out.h"
#include "platform/stderr_parking.h"
#include "support/sound_file_analysis.h"

namespace quipola {
namespace {

using namespace std::chrono_literals;

constexpr int kRate = SdlAudioOut::kSampleRate;
constexpr std::chrono::duration<double> kFiveTicks{5.0 / 18.2};

// Sets an environment variable for one test and puts the old value back afterwards.
class ScopedEnv {
  public:
    ScopedEnv(const char* name, const std::string& value) : name_(name) {
        if (const char* old = std::getenv(name)) {
            old_ = old;
        }
        ::setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv() {
        if (old_) {
            ::setenv(name_, old_->c_str(), 1);
        } else {
            ::unsetenv(name_);
        }
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

  private:
    const char* name_;
    std::optional<std::string> old_;
};

// Everything written on file descriptor 2 while it lives, whoever writes it.
class StderrCapture {
  public:
    StderrCapture() {
        std::fflush(stderr);
        std::FILE* file = std::tmpfile();
        file_ = file;
        saved_ = ::dup(STDERR_FILENO);
        ::dup2(::fileno(file_), STDERR_FILENO);
    }
    ~StderrCapture() { stop(); }
    StderrCapture(const StderrCapture&) = delete;
    StderrCapture& operator=(const StderrCapture&) = delete;

    std::string stop() {
        if (saved_ >= 0) {
            std::fflush(stderr);
            ::dup2(saved_, STDERR_FILENO);
            ::close(saved_);
            saved_ = -1;
            std::rewind(file_);
            int c = 0;
            while ((c = std::fgetc(file_)) != EOF) {
                text_ += static_cast<char>(c);
            }
            std::fclose(file_);
        }
        return text_;
    }

  private:
    std::FILE* file_ = nullptr;
    int saved_ = -1;
    std::string text_;
};

void writeToFd2(const std::string& text) {
    ASSERT_EQ(::write(STDERR_FILENO, text.data(), text.size()), static_cast<ssize_t>(text.size()));
}

class SdlDiskAudio : public ::testing::Test {
  protected:
    const std::string path_ =
        ::testing::TempDir() + "quipola_disk_audio_" + std::to_string(::getpid()) + "_" +
        ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".raw";
    ScopedEnv driver_{"SDL_AUDIODRIVER", "disk"};
    ScopedEnv file_{"SDL_DISKAUDIOFILE", path_};

    ~SdlDiskAudio() override { std::remove(path_.c_str()); }

    // Waits until the stream holds the given number of sounds, the last followed by at least the
    // given silence, so that all of them have been written; gives up after two seconds.
    void waitForSoundsThenSilence(std::size_t count, std::chrono::duration<double> silence) {
        const auto deadline = std::chrono::steady_clock::now() + 2s;
        const auto silentSamples = static_cast<std::size_t>(silence.count() * kRate);
        while (std::chrono::steady_clock::now() < deadline) {
            const auto samples = test::readS16File(path_);
            const auto segments = test::soundSegments(samples, kRate);
            if (segments.size() >= count &&
                test::silenceAfter(samples, segments.back()) >= silentSamples) {
                return;
            }
            std::this_thread::sleep_for(20ms);
        }
    }
};

TEST_F(SdlDiskAudio, WritesATonesPitchAndLengthThenSilence) {
    SdlAudioOut audio;
    StderrParking parking;  // the disk driver announces itself on stderr
    parking.park();
    ASSERT_TRUE(audio.open());
    parking.release();

    audio.playSquare(880.0, std::chrono::duration_cast<std::chrono::nanoseconds>(kFiveTicks));
    waitForSoundsThenSilence(1, 50ms);
    audio.close();

    const auto samples = test::readS16File(path_);
    const auto start = test::firstNonZeroSample(samples);
    ASSERT_TRUE(start.has_value()) << "no sound in " << samples.size() << " samples";
    const auto segments = test::soundSegments(std::span(samples).subspan(*start), kRate);
    ASSERT_EQ(segments.size(), 1u);
    const test::SoundSegment& tone = segments.front();
    // Kept in the XML report (--gtest_output=xml) so the figures can be read without a debugger.
    RecordProperty("hertz", std::to_string(tone.hertz));
    RecordProperty("sound_samples", std::to_string(tone.sampleCount));
    EXPECT_EQ(tone.startSample, 0u);
    EXPECT_NEAR(tone.hertz, 880.0, 880.0 * 0.02);
    EXPECT_NEAR(test::samplesToSeconds(tone.sampleCount, kRate), kFiveTicks.count(), 0.005);
    const std::size_t silence = test::silenceAfter(std::span(samples).subspan(*start), tone);
    EXPECT_GE(test::samplesToSeconds(silence, kRate), 0.05);
    EXPECT_EQ(*start + tone.endSample() + silence, samples.size()) << "sound after the tone";
}

TEST_F(SdlDiskAudio, RestClosesTheDeviceAndDropsWhatIsStillQueued) {
    SdlAudioOut audio;
    StderrParking parking;
    parking.park();
    ASSERT_TRUE(audio.open());
    parking.release();
    EXPECT_FALSE(audio.deviceOpen()) << "no device thread before the first note";

    audio.playSquare(880.0, 400ms);
    EXPECT_TRUE(audio.deviceOpen());
    std::this_thread::sleep_for(100ms);
    audio.rest();
    EXPECT_FALSE(audio.deviceOpen()) << "a resting speaker has no thread waking for buffers";

    // Whatever was left of the long tone must not come back when the device plays again. (The
    // disk driver starts its file afresh whenever the device opens.)
    parking.park();
    audio.playSquare(1047.0, 50ms);
    parking.release();
    waitForSoundsThenSilence(1, 50ms);
    audio.close();

    const auto samples = test::readS16File(path_);
    const auto segments = test::soundSegments(samples, kRate);
    ASSERT_EQ(segments.size(), 1u);
    EXPECT_NEAR(segments[0].hertz, 1047.0, 1047.0 * 0.02);
    EXPECT_NEAR(test::samplesToSeconds(segments[0].sampleCount, kRate), 0.05, 0.005);
}

TEST_F(SdlDiskAudio, ParkedStderrKeepsTheDriversChatterOffTheTerminal) {
    StderrCapture capture;
    {
        StderrParking parking;
        parking.park();
        SdlAudioOut audio;
        ASSERT_TRUE(audio.open());
        writeToFd2("while parked\n");
        audio.close();
    }
    writeToFd2("released\n");
    EXPECT_EQ(capture.stop(), "released\n");
}

TEST(SdlAudioOut, WithoutADeviceStaysSilentAndSaysNothing) {
    ScopedEnv driver{"SDL_AUDIODRIVER", "nonexistent_driver"};
    StderrCapture capture;
    {
        SdlAudioOut audio;
        EXPECT_FALSE(audio.open());
        EXPECT_FALSE(audio.isOpen());
        audio.playSquare(880.0, 100ms);
        audio.rest();
        audio.playSquare(1047.0, 10ms);
        EXPECT_FALSE(audio.open()) << "a failed device is not retried";
    }
    EXPECT_EQ(capture.stop(), "");
}

}  // namespace
}  // namespace quipola
