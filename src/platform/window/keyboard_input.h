#pragma once

#include <SDL.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/input_event.h"

namespace quipola::window {

// A keyboard event of the window as far as the program reads it: the fields of SDL's key, text
// and focus events, apart from SDL_Event so that the mapping can be tried without a display.
struct KeyboardEvent {
    enum class Kind { KeyDown, KeyUp, Text, FocusLost };
    Kind kind = Kind::KeyDown;
    SDL_Keycode key = SDLK_UNKNOWN;
    std::uint16_t modifiers = KMOD_NONE;
    bool repeat = false;
    std::string text;  // Text: what was typed, UTF-8

    friend bool operator==(const KeyboardEvent&, const KeyboardEvent&) = default;
};

// The keyboard event an SDL event carries, if it carries one.
std::optional<KeyboardEvent> keyboardEventFrom(const SDL_Event& event);

struct KeyboardOutcome {
    std::vector<KeyPress> keys;     // for the program
    bool toggleFullScreen = false;  // Alt+Enter or F11, which the window handles itself

    friend bool operator==(const KeyboardOutcome&, const KeyboardOutcome&) = default;
};

// Turns the window's keyboard events into the keys a terminal delivers. Printable characters come
// from the text events, which know the keyboard layout, dead keys and input methods; every other
// key, and a character typed with Alt, from the key events. A key read from its key event is not
// read again from the text event SDL sends right after it. Alt pressed and let go with nothing in
// between is F10, which makes the menu bar active as on the PC.
class KeyboardInput {
  public:
    KeyboardOutcome take(const KeyboardEvent& event);

    // Something other than the keyboard happened (a mouse button went down, say): a lone Alt
    // is lone no more.
    void interrupt();

  private:
    KeyboardOutcome keyDown(const KeyboardEvent& event);
    KeyboardOutcome keyUp(const KeyboardEvent& event);
    KeyboardOutcome text(const KeyboardEvent& event);

    bool altAlone_ = false;    // Alt is down and nothing else has happened since
    bool textIsRead_ = false;  // the last key event was read whole: its text event is not a key
};

}  // namespace quipola::window
