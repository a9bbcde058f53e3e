// The program's sound, written to a file by SDL's disk driver and measured there, and the
// terminal kept clear of whatever the sound libraries say on stderr.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "app_screen.h"
#include "support/sound_file_analysis.h"

namespace quipola::e2e::app {
namespace {

using namespace std::chrono_literals;

constexpr int kRate = 44100;
constexpr double kFiveTicks = 5.0 / 18.2;           // an Exit tone
constexpr double kNoteSounding = 0.9375 * 7.0 / 8;  // a dotted-dotted-dotted quarter, 7/8 of it
constexpr double kNoteSilence = 0.9375 / 8;
constexpr double kPauseBetweenNotes = 9000 * 0.00025;  // About's pause after the first note

// The farewell and About sit through their own pauses, some seconds long.
constexpr std::chrono::milliseconds kLongAction{30'000};

// A sound file of the test's own, removed afterwards.
class AppSound : public ::testing::Test {
  protected:
    ~AppSound() override { std::filesystem::remove(path_); }

    SessionOptions diskSession() const {
        SessionOptions options = quipolaSession();
        options.set("SDL_AUDIODRIVER", "disk").set("SDL_DISKAUDIOFILE", path_);
        return options;
    }

    // The stream from its first sound on, cut where any sample is zero: the tones are square
    // waves that only touch zero at their faded edges, so two tones played back to back, with no
    // silence between them, still come out as two.
    struct Stream {
        std::vector<std::int16_t> samples;
        std::span<const std::int16_t> sounding;
        std::vector<test::SoundSegment> tones;
    };
    Stream measure() const {
        Stream stream;
        stream.samples = test::readS16File(path_);
        const auto first = test::firstNonZeroSample(stream.samples);
        if (!first) return stream;
        stream.sounding = std::span<const std::int16_t>(stream.samples).subspan(*first);
        stream.tones = test::soundSegments(stream.sounding, kRate, 0.0);
        return stream;
    }

    static double seconds(std::size_t samples) { return test::samplesToSeconds(samples, kRate); }

    // Every stretch of sound with its silence after it, for failure messages.
    static std::string describe(const Stream& stream) {
        std::string text = std::to_string(stream.samples.size()) + " samples, " +
                           std::to_string(stream.samples.size() - stream.sounding.size()) +
                           " of them silent before the first sound:\n";
        for (const test::SoundSegment& tone : stream.tones) {
            char line[160];
            std::snprintf(line, sizeof line,
                          "  at %.4f s: %.1f Hz for %.4f s, then %.4f s silent\n",
                          seconds(tone.startSample), tone.hertz, seconds(tone.sampleCount),
                          seconds(test::silenceAfter(stream.sounding, tone)));
            text += line;
        }
        return text;
    }

    // Parameterised tests have a slash in their names.
    static std::string fileName() {
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(name.begin(), name.end(), '/', '_');
        return "quipola_app_sound_" + std::to_string(getpid()) + "_" + name + ".raw";
    }

    const std::string path_ = ::testing::TempDir() + fileName();
};

TEST_F(AppSound, ExitThenYesPlaysTenTonesOf880HertzAndEndsTheRun) {
    PtySession session(diskSession());
    ASSERT_TRUE(waitForFirstFrame(session));
    click(session, {75, kGogo.area.row});
    ASSERT_TRUE(session.waitForText("DO YOU WANT TO EXIT?")) << session.screenDump();
    session.sendCharacter(U'y');
    // The farewell flashes ten times with a tone each, then the last box waits for OK.
    ASSERT_TRUE(session.waitForText("SHIPPING CHARGES AND TAXES INCLUDED.", kLongAction))
        << session.screenDump();
    session.sendKey(VTERM_KEY_ENTER);
    const std::optional<ExitStatus> status = session.waitExit();
    ASSERT_TRUE(status);
    EXPECT_TRUE(status->exitedWith(0)) << status->describe();
    expectTerminalGivenBack(session);

    const Stream stream = measure();
    SCOPED_TRACE(describe(stream));
    ASSERT_EQ(stream.tones.size(), 10u);
    std::size_t sounding = 0;
    for (std::size_t i = 0; i < stream.tones.size(); ++i) {
        const test::SoundSegment& tone = stream.tones[i];
        SCOPED_TRACE("tone " + std::to_string(i + 1));
        RecordProperty("tone" + std::to_string(i + 1),
                       std::to_string(tone.hertz) + " Hz, " +
                           std::to_string(seconds(tone.sampleCount)) + " s");
        EXPECT_NEAR(tone.hertz, 880.0, 880.0 * 0.01);
        EXPECT_NEAR(seconds(tone.sampleCount), kFiveTicks, 0.002);
        sounding += tone.sampleCount;
    }
    EXPECT_NEAR(seconds(sounding), 10 * kFiveTicks, 0.01);
}

TEST_F(AppSound, AboutPlaysCThenFEachSevenEighthsOfItsNote) {
    PtySession session(diskSession());
    ASSERT_TRUE(waitForFirstFrame(session));
    click(session, {40, kMe.area.row});
    ASSERT_TRUE(session.waitForText("Press EXIT for ordering information.", kLongAction))
        << session.screenDump();
    // About ends by clearing what it wrote.
    ASSERT_TRUE(session.waitFor(
        [](const PtySession& s) {
            return !s.screenContains("Press EXIT") && !s.screenContains("WHAT'S THERE TO SAY?");
        },
        kLongAction))
        << session.screenDump();
    EXPECT_EQ(session.bells(), 3) << "the heading flashes three times, with a beep each";
    session.sendFunctionKey(4, VTERM_MOD_ALT);
    const std::optional<ExitStatus> status = session.waitExit();
    ASSERT_TRUE(status);
    EXPECT_TRUE(status->exitedWith(0)) << status->describe();

    const Stream stream = measure();
    SCOPED_TRACE(describe(stream));
    ASSERT_EQ(stream.tones.size(), 2u);
    const double expectedHertz[] = {1047.0, 1397.0};
    for (std::size_t i = 0; i < 2; ++i) {
        const test::SoundSegment& note = stream.tones[i];
        SCOPED_TRACE("note " + std::to_string(i + 1));
        const std::size_t silence = test::silenceAfter(stream.sounding, note);
        RecordProperty("note" + std::to_string(i + 1),
                       std::to_string(note.hertz) + " Hz, " +
                           std::to_string(seconds(note.sampleCount)) + " s, then " +
                           std::to_string(seconds(silence)) + " s of silence");
        EXPECT_NEAR(note.hertz, expectedHertz[i], expectedHertz[i] * 0.01);
        EXPECT_NEAR(seconds(note.sampleCount), kNoteSounding, 0.002);
        EXPECT_GE(seconds(silence), kNoteSilence);
    }
    // The first note's silent eighth, then About's own pause. The disk driver writes at only
    // roughly real-time pace, so stretches of silence are measured loosely.
    const std::size_t onsetToOnset = stream.tones[1].startSample - stream.tones[0].startSample;
    EXPECT_NEAR(seconds(onsetToOnset), kNoteSounding + kNoteSilence + kPauseBetweenNotes,
                0.1 * (kNoteSounding + kNoteSilence + kPauseBetweenNotes));
}

// --- nothing but the drawing -------------------------------------------------------------------

struct DriverCase {
    const char* name;
    bool disk;  // otherwise SDL picks its own driver: ALSA with no card on a machine without one
};

void PrintTo(const DriverCase& c, std::ostream* out) {
    *out << c.name;
}

class AppQuietTerminal : public AppSound, public ::testing::WithParamInterface<DriverCase> {};

TEST_P(AppQuietTerminal, NoLibraryMessageReachesTheScreen) {
    SessionOptions options = GetParam().disk ? diskSession() : quipolaSession();
    if (!GetParam().disk) options.unset("SDL_AUDIODRIVER").unset("SDL_DISKAUDIOFILE");
    PtySession session(options);
    ASSERT_TRUE(waitForFirstFrame(session));
    // The sound device opens after the first frame and before the first key is read: once Tab,
    // Tab has focused Exit, the drivers have had their say.
    session.sendKey(VTERM_KEY_TAB);
    session.sendKey(VTERM_KEY_TAB);
    ASSERT_TRUE(session.waitFor([](const PtySession& s) { return showsFirstFrame(s, kOnGogo); }))
        << showsFirstFrame(session, kOnGogo).message();
    if (GetParam().disk) {
        EXPECT_TRUE(std::filesystem::exists(path_)) << "the device never opened";
    }

    session.sendFunctionKey(4, VTERM_MOD_ALT);
    const std::optional<ExitStatus> status = session.waitExit();
    ASSERT_TRUE(status);
    EXPECT_TRUE(status->exitedWith(0)) << status->describe();

    std::string output = session.output();
    std::transform(output.begin(), output.end(), output.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const char* word : {"alsa", "sdl", "disk", "error", "critical", "warning", "cannot"}) {
        EXPECT_EQ(output.find(word), std::string::npos) << "\"" << word << "\" in the output";
    }
}

INSTANTIATE_TEST_SUITE_P(AppDrivers, AppQuietTerminal,
                         ::testing::Values(DriverCase{"Disk", true}, DriverCase{"Default", false}),
                         [](const ::testing::TestParamInfo<DriverCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace quipola::e2e::app
