#include "display/display.h"

#include <cmath>
#include <cstdio>
#include <deque>
#include <string>

#include "display/music.h"
#include "display/run_end.h"

namespace quipola::display {

Display::Display(Screen& screen, InputQueue& input, Terminal& terminal, Clock& clock,
                 AudioOut& audio, ModalBox& modalBox, const SurfaceLayouts& layouts)
    : screen_(screen),
      input_(input),
      terminal_(terminal),
      clock_(clock),
      audio_(audio),
      modalBox_(modalBox),
      surfaces_{Surface(screen.base(), layouts[0]), Surface(screen.base(), layouts[1]),
                Surface(screen.base(), layouts[2])} {}

void Display::checkpoint() {
    input_.takeArrived();
    input_.raiseIfEnded();
}

void Display::present() {
    if (const auto pointer = input_.pointer()) screen_.movePointer(*pointer);
    screen_.present();
}

void Display::waitUntil(std::chrono::nanoseconds deadline, bool breakable) {
    present();
    // The pointer follows the mouse through the wait; keys and clicks wait their turn.
    while (input_.readUntil(deadline, false, breakable) == InputQueue::Woke::PointerMoved)
        present();
}

std::optional<InputEvent> Display::nextInput() {
    present();
    for (;;) {
        input_.raiseIfEnded();
        if (auto event = input_.pop()) return event;
        switch (input_.readUntil(soundRestsAt(), true, true)) {
            case InputQueue::Woke::PointerMoved:
                present();
                break;
            case InputQueue::Woke::InputWaiting:
                break;
            case InputQueue::Woke::Deadline:
                letSoundRest();
                return std::nullopt;
        }
    }
}

void Display::clear(SurfaceId surface) {
    checkpoint();
    surfaceFor(surface).clear();
}

void Display::print(SurfaceId surface, std::string_view text) {
    checkpoint();
    surfaceFor(surface).printLine(text);
}

std::string formatNumber(float value) {
    std::string digits;
    const double magnitude = std::fabs(static_cast<double>(value));
    char buffer[32];
    if (magnitude == std::floor(magnitude) && magnitude < 1e7) {
        std::snprintf(buffer, sizeof buffer, "%.0f", magnitude);
        digits = buffer;
    } else {
        std::snprintf(buffer, sizeof buffer, "%.7G", magnitude);
        digits = buffer;
        if (digits.rfind("0.", 0) == 0) digits.erase(0, 1);  // .5, as the old screens show it
    }
    return (value < 0 ? "-" : " ") + digits + " ";
}

void Display::printNumber(float value) {
    print(SurfaceId::form, formatNumber(value));
}

void Display::setFormTextColour(int colour) {
    checkpoint();
    surfaceFor(SurfaceId::form).setTextColour(static_cast<std::uint8_t>(colour & 15));
}

void Display::setFormBackColour(int colour) {
    checkpoint();
    surfaceFor(SurfaceId::form).setBackColour(static_cast<std::uint8_t>(colour & 15));
}

int Display::messageBox(std::string_view text, MessageBoxKind kind,
                        std::optional<std::string_view> title) {
    // Whatever the terminal delivered before the box is drawn was not meant for it. Taken in
    // before the drawing, not after: an answer typed the moment the box shows must reach it.
    checkpoint();
    std::deque<InputEvent> typedAhead = input_.setAside();
    modalBox_.open(MessageBoxRequest{text, kind, title});
    std::optional<int> answer;
    try {
        while (!answer) {
            if (const auto event = nextInput()) answer = modalBox_.deliver(*event);
        }
    } catch (...) {
        modalBox_.close();
        throw;
    }
    input_.putBack(std::move(typedAhead));
    const Rect covered = modalBox_.close();
    // The form and the boxes keep no copy of their text: what the box lay over comes back blank.
    for (auto& surface : surfaces_) surface.blankWithin(covered);
    present();
    return *answer;
}

void Display::tone(int hertz, int ticks) {
    checkpoint();
    waitUntil(soundEndsAt_, false);
    const auto length = kToneTick * ticks;
    audio_.playSquare(hertz, length);
    soundResting_ = false;
    soundEndsAt_ = clock_.now() + length;
}

void Display::beep() {
    checkpoint();
    waitUntil(soundEndsAt_, true);
    terminal_.bell();
    // The terminal's bell returns at once, but what comes after a beep was drawn to follow it: a
    // heading cleared before a beep shows blank for as long as the beep sounds. So the action
    // waits a beep's length, with a sound device or without one.
    waitUntil(clock_.now() + kBeepLength, true);
}

void Display::playMusic(std::string_view music) {
    checkpoint();
    const auto note = parseMusic(music);
    if (!note) return;
    waitUntil(soundEndsAt_, true);
    const auto start = clock_.now();
    audio_.playSquare(note->hertz, note->sounding);
    soundResting_ = false;
    soundEndsAt_ = start + note->sounding;
    waitUntil(start + note->length, true);
}

void Display::pause(int count) {
    checkpoint();
    // A pause under way runs to its end; Ctrl+Break is looked at before the next step.
    waitUntil(clock_.now() + kPauseStep * count, false);
}

double Display::randomDraw() {
    checkpoint();
    random_.reseed(clock_.hundredthsSinceMidnight());
    return random_.next();
}

void Display::end() {
    throw RunEnded{RunEndCause::Finished};
}

std::optional<std::chrono::nanoseconds> Display::soundRestsAt() const {
    if (soundResting_) return std::nullopt;
    return soundEndsAt_ + kSoundTail;
}

void Display::letSoundRest() {
    if (clock_.now() < soundEndsAt_ + kSoundTail) return;
    audio_.rest();
    soundResting_ = true;
}

}  // namespace quipola::display
