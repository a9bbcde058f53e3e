// The window backend on SDL's dummy video driver: a real SDL window that nothing shows, fed with
// events pushed into SDL's queue as the display server would send them.

#include "platform/window/sdl_window.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "fakes/recording_audio.h"
#include "fakes/virtual_clock.h"
#include "platform/sdl_library.h"

namespace quipola {
namespace {

using namespace std::chrono_literals;

// Each test gets its own window. SetUp opens it after the constructor has chosen the dummy driver
// and reset the relayed signals, and the destructor closes it before putting the environment and
// the signal actions back.
class WindowOnDummyVideo : public ::testing::Test {
  protected:
    WindowOnDummyVideo() {
        if (const char* old = std::getenv("SDL_VIDEODRIVER")) oldDriver_ = old;
        ::setenv("SDL_VIDEODRIVER", "dummy", 1);
        // The relayed signals as a program started in the foreground has them, whatever the
        // test runner was started with, so that the window takes them over.
        for (std::size_t i = 0; i < std::size(kRelayed); ++i) {
            struct sigaction fallback {};
            fallback.sa_handler = SIG_DFL;
            sigemptyset(&fallback.sa_mask);
            // The action in force is saved per signal, so the destructor can put it back.
            sigaction(kRelayed[i], &fallback, &oldActions_[i]);
        }
    }
    ~WindowOnDummyVideo() override {
        // The window goes first, so the saved signal actions are restored after whatever closing
        // the window does to them.
        window.reset();
        for (std::size_t i = 0; i < std::size(kRelayed); ++i)
            sigaction(kRelayed[i], &oldActions_[i], nullptr);
        // A driver that was set before the test is put back; if none was set, the variable is
        // removed rather than left as dummy.
        if (oldDriver_) {
            ::setenv("SDL_VIDEODRIVER", oldDriver_->c_str(), 1);
        } else {
            ::unsetenv("SDL_VIDEODRIVER");
        }
    }

    void SetUp() override {
        std::string error;
        window = SdlWindow::open(speaker, error);
        // A failed open stops the test here with the error text open reported, since every test
        // uses the window.
        ASSERT_TRUE(window) << error;
        sdl = SdlLibrary::shared();
    }

    // pushEvent returns 1 when the event was queued; anything else fails the test with the
    // library's error.
    void push(SDL_Event event) { ASSERT_EQ(sdl->pushEvent(&event), 1) << sdl->getError(); }
    void pushKey(Uint32 type, SDL_Keycode key, Uint16 modifiers = KMOD_NONE) {
        SDL_Event event{};
        event.type = type;
        event.key.keysym.sym = key;
        event.key.keysym.mod = modifiers;
        push(event);
    }
    void pushText(const char* text) {
        SDL_Event event{};
        event.type = SDL_TEXTINPUT;
        std::strcpy(event.text.text, text);
        push(event);
    }
    void pushWindowEvent(Uint8 what) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = what;
        push(event);
    }

    // Everything already waiting, without waiting for more.
    std::vector<InputEvent> waiting() {
        std::vector<InputEvent> events;
        // A zero timeout only polls, and the loop stops at the first EndOfInput, so a finished
        // window adds it to the list once.
        while (const auto event = window->nextEvent(0ns)) {
            events.push_back(*event);
            if (std::holds_alternative<EndOfInput>(*event)) break;
        }
        return events;
    }

    testing::VirtualClock clock;
    testing::RecordingAudio speaker{clock};
    std::unique_ptr<SdlWindow> window;
    const SdlLibrary* sdl = nullptr;

  private:
    // The signals the window relays; the fixture sets each one to its default action and later
    // puts it back.
    static constexpr int kRelayed[] = {SIGINT, SIGTERM, SIGHUP};
    std::optional<std::string> oldDriver_;
    struct sigaction oldActions_[std::size(kRelayed)]{};
};

// The y key down, its text and its up make one character. Shift+Tab is BackTab, a lone Alt press
// and release is F10, and the window's close event arrives as AltF4.
TEST_F(WindowOnDummyVideo, DeliversKeysOnceEachAndTheCloseButtonAsAltF4) {
    window->show(CellGrid{});
    pushKey(SDL_KEYDOWN, SDLK_y);
    pushText("y");
    pushKey(SDL_KEYUP, SDLK_y);
    pushKey(SDL_KEYDOWN, SDLK_TAB, KMOD_LSHIFT);
    pushKey(SDL_KEYDOWN, SDLK_LALT, KMOD_LALT);
    pushKey(SDL_KEYUP, SDLK_LALT);
    pushWindowEvent(SDL_WINDOWEVENT_CLOSE);
    const std::vector<InputEvent> expected = {KeyPress{Key::Character, U'y'},
                                              KeyPress{Key::BackTab, 0}, KeyPress{Key::F10, 0},
                                              KeyPress{Key::AltF4, 0}};
    EXPECT_EQ(waiting(), expected);
}

TEST_F(WindowOnDummyVideo, DiscardsWhatIsWaiting) {
    pushText("abc");
    pushKey(SDL_KEYDOWN, SDLK_RETURN);
    window->discardPendingInput();
    EXPECT_EQ(waiting(), std::vector<InputEvent>{});
}

// Full screen can be asked for through carryOut, or toggled by the window's own keys, F11 and
// Alt+Enter, which leave no input behind.
TEST_F(WindowOnDummyVideo, CanBeMadeAnIconAndFillTheScreen) {
    EXPECT_EQ(window->windowAbilities(),
              (WindowAbilities{.minimize = true, .fullScreen = true, .isFullScreen = false}));
    window->carryOut(WindowRequest::FullScreen);
    EXPECT_TRUE(window->windowAbilities().isFullScreen);
    window->carryOut(WindowRequest::Windowed);
    EXPECT_FALSE(window->windowAbilities().isFullScreen);
    pushKey(SDL_KEYDOWN, SDLK_F11);
    EXPECT_EQ(waiting(), std::vector<InputEvent>{});  // the window's own key
    EXPECT_TRUE(window->windowAbilities().isFullScreen);
    pushKey(SDL_KEYDOWN, SDLK_RETURN, KMOD_LALT);
    waiting();
    EXPECT_FALSE(window->windowAbilities().isFullScreen);
}

TEST_F(WindowOnDummyVideo, TheBellIsAShortBeepOnTheSpeaker) {
    window->bell();
    ASSERT_EQ(speaker.notes().size(), 1u);
    EXPECT_EQ(speaker.notes()[0].hertz, 800.0);
    EXPECT_EQ(speaker.notes()[0].length, std::chrono::nanoseconds(125ms));
}

// An interrupt becomes a Break key and leaves no ending signal; a termination ends the input and
// is kept as the ending signal.
TEST_F(WindowOnDummyVideo, SigintIsCtrlBreakAndSigtermEndsTheInput) {
    std::raise(SIGINT);
    EXPECT_EQ(waiting(), (std::vector<InputEvent>{KeyPress{Key::Break, 0}}));
    EXPECT_EQ(window->endingSignal(), std::nullopt);
    std::raise(SIGTERM);
    EXPECT_EQ(waiting(), std::vector<InputEvent>{EndOfInput{}});
    EXPECT_EQ(window->endingSignal(), SIGTERM);
}

// After restore, SDL's video subsystem is shut down and the input ends. Further restore, show and
// bell calls do nothing, and no abilities are reported. A new window can then be opened.
TEST_F(WindowOnDummyVideo, ClosingEndsTheInputAndLeavesSdlsVideo) {
    window->restore();
    EXPECT_EQ(sdl->wasInit(SDL_INIT_VIDEO), 0u);
    EXPECT_EQ(waiting(), std::vector<InputEvent>{EndOfInput{}});
    window->restore();
    window->show(CellGrid{});
    window->bell();
    EXPECT_TRUE(speaker.notes().empty());
    EXPECT_EQ(window->windowAbilities(), WindowAbilities{});
    std::string error;
    EXPECT_TRUE(SdlWindow::open(speaker, error)) << "one at a time, and again once closed";
}

}  // namespace
}  // namespace quipola
