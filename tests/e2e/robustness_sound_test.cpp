// About with every kind of sound device there can be: none at all, a driver that does not exist,
// one that plays into nothing, one that breaks in the middle of the music, one that cannot take a
// single sample. The program is the same for all of them: About keeps its time, and nothing but
// the program's own drawing reaches the screen, whatever the sound libraries have to say.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "pty_session.h"
#include "robustness_support.h"

namespace quipola::e2e::robust {
namespace {

struct SoundCase {
    const char* name;
    std::function<void(SessionOptions&)> device;
    std::optional<SpeakerTap::AfterFirstSound> tap;  // a device this side listens to
};

void PrintTo(const SoundCase& c, std::ostream* out) {
    *out << c.name;
}

class RobustSound : public ::testing::TestWithParam<SoundCase> {};

TEST_P(RobustSound, AboutKeepsItsTimeAndNothingReachesTheScreen) {
    const SoundCase& c = GetParam();
    SessionOptions options = quipolaSession();
    std::optional<SpeakerTap> speaker;
    if (c.tap) {
        speaker.emplace(*c.tap);
        ASSERT_TRUE(speaker->ready());
        speaker->configure(options);
    } else {
        c.device(options);
    }
    PtySession session(options);
    ASSERT_TRUE(waitForForm(session));

    // The form as it is before About, with the focus already on About's button; About leaves it
    // the same.
    for (int stop = 0; stop < 4; ++stop) session.sendKey(VTERM_KEY_TAB);
    ASSERT_TRUE(session.waitFor([](const PtySession& s) {
        // About's brown and black, swapped for the focus.
        return s.cellAt(40, 22).fg == 130 && s.cellAt(40, 22).bg == 16;
    })) << "the focus did not reach About";
    const std::vector<std::string> before = screenRows(session);

    session.sendKey(VTERM_KEY_ENTER);
    ASSERT_TRUE(waitForText(session, kAboutHeading));
    const auto started = SteadyClock::now();
    ASSERT_TRUE(waitForText(session, kPointToExit, kAboutDeadline));
    ASSERT_TRUE(waitForTextGone(session, kPointToExit, kAboutDeadline));
    const auto lasted = SteadyClock::now() - started;
    RecordProperty(
        "about_lasted_ms",
        std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(lasted).count()));
    EXPECT_GE(lasted, kAboutLength - 300ms);
    EXPECT_LE(lasted, kAboutLength + 2'500ms);
    if (c.tap) {
        EXPECT_TRUE(speaker->waitForSound(0ms)) << "the device never played";
    }

    EXPECT_EQ(screenRows(session), before) << "About left something behind";
    for (std::string_view chatter : {"ALSA", "SDL", "WARNING", "audio"}) {
        EXPECT_EQ(session.output().find(chatter), std::string::npos)
            << "\"" << chatter << "\" reached the terminal";
    }

    session.sendFunctionKey(4, VTERM_MOD_ALT);
    const std::optional<ExitStatus> status = session.waitExit(kPromptly);
    ASSERT_TRUE(status) << "no answer to Alt+F4; the screen:\n" << session.screenDump();
    EXPECT_TRUE(status->exitedWith(0)) << status->describe();
    expectTerminalGivenBack(session);
    EXPECT_EQ(textOnScreen(session), std::vector<std::string>{}) << "said on the way out";
}

INSTANTIATE_TEST_SUITE_P(
    Robust, RobustSound,
    ::testing::Values(
        // Whatever the system offers; a test machine has no sound card, and ALSA says so on
        // stderr.
        SoundCase{"SystemDefault", [](SessionOptions& o) { o.unset("SDL_AUDIODRIVER"); },
                  std::nullopt},
        SoundCase{"DummyDriver", [](SessionOptions& o) { o.set("SDL_AUDIODRIVER", "dummy"); },
                  std::nullopt},
        SoundCase{"NoSuchDriver",
                  [](SessionOptions& o) { o.set("SDL_AUDIODRIVER", "no-such-driver"); },
                  std::nullopt},
        SoundCase{"DeviceFullFromTheStart",
                  [](SessionOptions& o) {
                      o.set("SDL_AUDIODRIVER", "disk").set("SDL_DISKAUDIOFILE", "/dev/full");
                  },
                  std::nullopt},
        SoundCase{"DeviceFailsDuringTheMusic", nullptr, SpeakerTap::AfterFirstSound::Fail},
        SoundCase{"DeviceThatWorks", nullptr, SpeakerTap::AfterFirstSound::KeepListening}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quipola::e2e::robust
