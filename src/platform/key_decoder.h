#pragma once

#include <optional>
#include <variant>
#include <vector>

#include "platform/input_event.h"

namespace quipola {

// Keys the terminal library has already recognised from their escape sequences.
enum class NamedKey {
    Up,
    Down,
    Left,
    Right,
    BackTab,
    Enter,  // the keypad's Enter
    F4,
    F10,
    AltF4,  // xterm's modifier form of Alt+F4
    Other,  // any key the program has no use for
};

// One unit of keyboard input: a character (control characters included) or a recognised key.
using KeyToken = std::variant<char32_t, NamedKey>;

// Ctrl+Z: raw mode keeps the terminal from turning it into a signal, so the program suspends
// itself.
struct SuspendRequest {
    friend bool operator==(const SuspendRequest&, const SuspendRequest&) = default;
};

using DecodedKey = std::variant<KeyPress, SuspendRequest>;

// Turns keyboard tokens into the program's keys. A terminal sends Alt+key as Esc followed at once
// by the key, so an Esc is held back until the next token shows what it was, or until the caller
// finds nothing more waiting and calls endOfBurst().
class KeyDecoder {
  public:
    // The keys this token completes: none, one, or two (a held-back Esc and this token's own).
    std::vector<DecodedKey> feed(KeyToken token);

    // Nothing followed at once: a held-back Esc was Esc on its own.
    std::optional<DecodedKey> endOfBurst();

    bool holdsEscape() const { return escapeHeld_; }
    void reset() { escapeHeld_ = false; }

  private:
    bool escapeHeld_ = false;
};

// A mouse report as the terminal library gives it, in terminal cells.
struct MouseReport {
    bool pressed = false;   // left button down
    bool released = false;  // left button up
    bool clicked = false;   // left button down and up in one report
    int x = 0;
    int y = 0;
    bool moved = false;  // the pointer moved (a drag may also name the button held)
};

// The report seen from the 80 x 25 screen whose top-left corner is at (originX, originY);
// nothing for reports outside it. Movement wins over the button it is made with, and any report
// that is not about the left button just moves the pointer.
std::optional<MouseEvent> mouseEventFrom(const MouseReport& report, int originX, int originY);

}  // namespace quipola
