#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string_view>

#include "display/input_queue.h"
#include "display/modal_box.h"
#include "display/random_generator.h"
#include "display/screen.h"
#include "display/surface.h"
#include "platform/audio_out.h"
#include "platform/clock.h"
#include "platform/terminal.h"

namespace quipola::display {

// The three surfaces the actions print into, in the order the display keeps them.
enum class SurfaceId { form, shome, pline };

using SurfaceLayouts = std::array<SurfaceLayout, 3>;

// Real time of one step of a pause: a count of 1000 lasts a quarter of a second.
inline constexpr std::chrono::microseconds kPauseStep{250};

// A clock tick of the tone generator: 1/18.2 s.
inline constexpr std::chrono::nanoseconds kToneTick{54945055};

// How long a PC's beep sounds; the program waited for it before going on.
inline constexpr std::chrono::milliseconds kBeepLength{250};

// A sound device plays a little behind the clock; resting it the moment a note ends by the clock
// would clip the note's tail.
inline constexpr std::chrono::milliseconds kSoundTail{200};

// The operations every action draws, sounds and waits through, and the one place the program
// waits for input.
class Display {
  public:
    Display(Screen& screen, InputQueue& input, Terminal& terminal, Clock& clock, AudioOut& audio,
            ModalBox& modalBox, const SurfaceLayouts& layouts);

    void clear(SurfaceId surface);
    void print(SurfaceId surface, std::string_view text);
    void printNumber(float value);
    void setFormTextColour(int colour);
    void setFormBackColour(int colour);

    int messageBox(std::string_view text, MessageBoxKind kind,
                   std::optional<std::string_view> title);

    void tone(int hertz, int ticks);
    void beep();
    void playMusic(std::string_view music);
    void pause(int count);

    double randomDraw();

    [[noreturn]] void end();

    // Shows the screen and waits for the next key or click, resting the speaker once its last
    // note has played; nothing when the wait ended only for that. Raises on Ctrl+Break and the end
    // of input. The event loop and every message box wait here.
    std::optional<InputEvent> nextInput();

    // Puts the screen, with the pointer where the mouse was last seen, on the terminal.
    void present();

    // When the speaker may rest, if it is still busy.
    std::optional<std::chrono::nanoseconds> soundRestsAt() const;

    const Surface& surface(SurfaceId id) const { return surfaces_[static_cast<std::size_t>(id)]; }

  private:
    Surface& surfaceFor(SurfaceId id) { return surfaces_[static_cast<std::size_t>(id)]; }
    void letSoundRest();

    // Looked at before every step of an action: Ctrl+Break and the end of input stop it here.
    void checkpoint();
    // Waits, keeping the screen up to date and the input queued; Ctrl+Break ends the wait only
    // where it may cut in.
    void waitUntil(std::chrono::nanoseconds deadline, bool breakable);

    Screen& screen_;
    InputQueue& input_;
    Terminal& terminal_;
    Clock& clock_;
    AudioOut& audio_;
    ModalBox& modalBox_;
    std::array<Surface, 3> surfaces_;
    RandomGenerator random_;
    std::chrono::nanoseconds soundEndsAt_{std::chrono::nanoseconds::min()};
    bool soundResting_ = true;
};

// Formats a number as printing shows it: a blank or a minus sign, at most 7 significant digits,
// a blank.
std::string formatNumber(float value);

}  // namespace quipola::display
