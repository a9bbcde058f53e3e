// The one loaded SDL that the speaker and the window share, on SDL's dummy drivers: nothing is
// drawn or heard.

#include "platform/sdl_library.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/sdl_audio_out.h"

namespace quipola {
namespace {

// Points SDL at one of its drivers for the length of a test.
class DummyDriver {
  public:
    explicit DummyDriver(const char* variable) : variable_(variable) {
        if (const char* old = std::getenv(variable)) old_ = old;
        ::setenv(variable, "dummy", 1);
    }
    ~DummyDriver() {
        if (old_) {
            ::setenv(variable_, old_->c_str(), 1);
        } else {
            ::unsetenv(variable_);
        }
    }
    DummyDriver(const DummyDriver&) = delete;
    DummyDriver& operator=(const DummyDriver&) = delete;

  private:
    const char* variable_;
    std::optional<std::string> old_;
};

TEST(SdlLibrary, IsLoadedOnceForEveryone) {
    const SdlLibrary* first = SdlLibrary::shared();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(SdlLibrary::shared(), first);
}

// The speaker closing must not take the window's video away with SDL as a whole; the last one to
// stop quits SDL.
TEST(SdlLibrary, TheSpeakerClosingLeavesTheVideoRunning) {
    DummyDriver video("SDL_VIDEODRIVER");
    DummyDriver audioDriver("SDL_AUDIODRIVER");
    const SdlLibrary* sdl = SdlLibrary::shared();
    ASSERT_NE(sdl, nullptr);
    ASSERT_EQ(sdl->initSubSystem(SDL_INIT_VIDEO), 0) << sdl->getError();
    {
        SdlAudioOut audio;
        ASSERT_TRUE(audio.open());
        EXPECT_NE(sdl->wasInit(SDL_INIT_AUDIO), 0u);
        audio.close();
    }
    EXPECT_EQ(sdl->wasInit(SDL_INIT_AUDIO), 0u);
    EXPECT_NE(sdl->wasInit(SDL_INIT_VIDEO), 0u);
    sdl->stop(SDL_INIT_VIDEO);
    EXPECT_EQ(sdl->wasInit(0), 0u);
}

TEST(SdlLibrary, TheSpeakerAloneQuitsSdlOnClosing) {
    DummyDriver audioDriver("SDL_AUDIODRIVER");
    const SdlLibrary* sdl = SdlLibrary::shared();
    ASSERT_NE(sdl, nullptr);
    SdlAudioOut audio;
    ASSERT_TRUE(audio.open());
    audio.close();
    EXPECT_EQ(sdl->wasInit(0), 0u);
}

}  // namespace
}  // namespace quipola
